/*
 * Runs the presentation of a reward from the box to the flights. HandleArguments prepares the box
 * and starts Present, which leads either through OpenBox or straight to the row, and both ways end
 * in CreateRewardImage. From then on a tap starts RewardItemAnimation, which brings up the panels,
 * sends the items off and hides the window. Flags carry the state between these routines:
 * _hasStarted, _boxOpened and _isClick decide what a tap means, and _statuesOnSale holds taps back
 * while a statue is turning into its price.
 */
#include "meta/economy/rewards/reward_window_controller.h"

#include "core/sound/sound_manager.h"
#include "engine/clips/clip_player.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/present_presenter.h"
#include "meta/economy/rewards/reward_flight.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "meta/economy/rewards/special_reward_item_presenter.h"
#include "model/config/reward_items.h"
#include "services/statistics/statistic_controller.h"
#include "world/atmosphere/particle_system_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr std::string_view RewardTextAnimation = "reward4_ok";

constexpr float FadeSeconds = 0.3f;
constexpr float SoundDelaySeconds = 0.2f;
constexpr float AutomaticTapSeconds = 1;
constexpr float BoxOpeningSeconds = 1;
constexpr float OpeningEffectSeconds = 0.5f;
constexpr float RowWithoutBoxSeconds = 0.4f;
constexpr float StatueOnShowSeconds = 2;
constexpr float PanelsArriveSeconds = 0.4f;
constexpr float LingerSeconds = 1;

void Report(std::string_view action)
{
    Statistics().SendActionsEvent("reward", action);
}

} // namespace

REGISTER_COMPONENT(RewardWindowController);

void RewardWindowController::Describe(Fields<RewardWindowController>& fields)
{
    fields.Required("rewardItemPresenter", &RewardWindowController::_rewardItemPresenter);
    fields.Required("particleConfeti", &RewardWindowController::_particleConfeti);
    fields.Required("particleReward", &RewardWindowController::_particleReward);
    fields.Required("present", &RewardWindowController::_present);
    fields.Required("rewardTextAnimation", &RewardWindowController::_rewardTextAnimation);
    fields.Required("tapToContiniumText", &RewardWindowController::_tapToContiniumText);
    fields.Required("panelForSortingRewardImage", &RewardWindowController::_panelForSortingRewardImage);
    fields.Required("panelForParticle", &RewardWindowController::_panelForParticle);
    fields.Required("backgroundImage", &RewardWindowController::_backgroundImage);
    fields.Required("twoPointsForBezier", &RewardWindowController::_twoPointsForBezier);
    fields.Required("supportPoints", &RewardWindowController::_supportPoints);
}

void RewardWindowController::HandleArguments(RewardWindowParameter argument)
{
    _parameter = std::move(argument);
    PrepareBox();
    StartRoutine(Present());
}

Task<> RewardWindowController::Hide()
{
    // The opener's callback runs first, then the receiver is told, and both come before the panels
    // are reloaded.
    if (_parameter.CloseCallback)
        _parameter.CloseCallback();
    Receiver().OnWindowClosed(Window::Reward, true);
    Views().ReloadPanels();
    Report("hide");
    return BaseUIController::Hide();
}

// The box

void RewardWindowController::PrepareBox()
{
    if (_parameter.CustomPresent) {
        _present->SetActive(false);
        _present->DestroyNode();
        _present = _parameter.CustomPresent;
        // Keeping the world position stops the opener's box from jumping as it changes parents.
        // The early return leaves its look, alpha and position as the opener set them.
        _present->GetNode().SetParent(GetNode(), engine::Keep::World);
        return;
    }

    _present->Init(_parameter.PresentType);
    // The window's own box starts out invisible; Present activates it and PresentAnimation fades
    // it in.
    _present->Group().SetAlpha(0);
    _present->SetActive(false);
    if (_parameter.CustomPresentStartPosition)
        _present->GetNode().SetAnchoredPosition(*_parameter.CustomPresentStartPosition);
}

Routine RewardWindowController::Present()
{
    if (_parameter.StartDelay > 0)
        co_await Wait(_parameter.StartDelay);
    // Set after the delay, so that a tap during it cannot open a box that is not yet on screen.
    _hasStarted = true;

    const std::vector<Vec2>& points = _parameter.CustomPresentBezierPoints;
    // Only as many points are moved as both lists have. With one custom point the second node
    // keeps its place from the template, and points beyond the nodes are ignored.
    for (std::size_t i = 0; i < std::min(points.size(), _twoPointsForBezier.size()); ++i)
        _twoPointsForBezier[i]->SetAnchoredPosition(points[i]);

    _present->SetActive(!_parameter.WithoutBox);
    if (_parameter.WithoutBox) {
        ShowHeadline();
        StartRoutine(CreateRewardsFromPresenters());
    } else {
        PresentAnimation();
    }

    if (_parameter.CloseWithoutClick)
        StartRoutine(CloseDelay());
    StartRoutine(PlaySound());
    Report("show");
}

Routine RewardWindowController::PlaySound()
{
    co_await Wait(SoundDelaySeconds);
    SoundManager::Play(AudioClipType::reward_music, {.maxSameClip = 1});
}

Routine RewardWindowController::CloseDelay()
{
    // This is a single tap, under the same conditions as the player's. Without a box the row
    // stands after 0.4 seconds, so with no statue on sale the tap at 1 second sends it off.
    co_await Wait(AutomaticTapSeconds);
    Tap();
}

void RewardWindowController::PresentAnimation()
{
    if (!_parameter.CustomPresent) {
        tween::Fade(_present->Group(), 1, FadeSeconds);
        // Two control points and then the goal. The template must supply at least two nodes, since
        // at() throws otherwise.
        _present->SetBezierPoints({_twoPointsForBezier.at(0)->Position(), _twoPointsForBezier.at(1)->Position(),
                                   _panelForParticle->Position()});
        if (!_parameter.NeedAnimateBox)
            tween::Scale(_present->GetNode(), 1, FadeSeconds);
    }

    if (_parameter.NeedAnimateBox) {
        _present->MoveToPos([this] {
            // A box that waits for a tap just lands here; Tap opens it later.
            if (!OpensByTap())
                OpenBox();
        });
    }
    if (!_parameter.OpenPresentByTap)
        tween::Fade(_tapToContiniumText, 1, FadeSeconds);
}

bool RewardWindowController::OpensByTap() const
{
    // A box that does not fly has no landing to open it.
    return !_parameter.WithoutBox && (_parameter.OpenPresentByTap || !_parameter.NeedAnimateBox);
}

void RewardWindowController::OpenBox()
{
    // Opening a second time would build a second row, so later calls end here.
    if (std::exchange(_boxOpened, true))
        return;
    ShowHeadline();
    _present->Open(true);
    StartRoutine(CreateRewardsFromBox());
}

void RewardWindowController::ShowHeadline()
{
    if (!_parameter.NeedText)
        return;
    _rewardTextAnimation->SetActive(true);
    _rewardTextAnimation->Play(RewardTextAnimation);
}

// The row

Routine RewardWindowController::CreateRewardsFromBox()
{
    co_await Wait(BoxOpeningSeconds);
    _particleConfeti->SetActive(true);
    _particleReward->SetActive(_parameter.NeedGlow);
    CreateRewardImage();
}

Routine RewardWindowController::CreateRewardsFromPresenters()
{
    for (const Ref<RewardItemPresenter>& item : _parameter.Presenters) {
        if (!item)
            continue;
        item->GetNode().SetParent(GetNode(), engine::Keep::World);
        // With the default duration of 0.4 seconds the views arrive, and are destroyed, at about
        // the time the wait below ends and the row takes their place.
        tween::Move(item->GetNode(), _panelForSortingRewardImage->Position(), _parameter.PresentersMoveDuration)
            .OnComplete([item] { item->DestroyNode(); });
    }
    co_await Wait(RowWithoutBoxSeconds);
    CreateRewardImage();
}

void RewardWindowController::CreateRewardImage()
{
    if (Node* effect = Hub().Get<ParticleSystemController>().Play(
            _parameter.CustomPresentPosition, OpeningEffectSeconds, ParticleSystemType::TreasureBox_IntFX,
            ParticleMovementType::Move, _panelForParticle, {}, SpriteForParticleType::Non, true))
        effect->SetParent(*_panelForParticle, engine::Keep::World);

    // Without a model the span stays empty, both loops below do nothing, and the row consists of
    // the statues alone.
    std::span<const std::shared_ptr<IReward>> rewards;
    if (_parameter.RewardModel)
        rewards = _parameter.RewardModel->rewards;

    // Rounds down: of five rewards two stand before the statues and three after; a single reward
    // stands after them.
    const std::size_t middle = rewards.size() / 2;
    for (const auto& reward : rewards.first(middle))
        AddItem(reward);
    CreateSpecialRewards();
    for (const auto& reward : rewards.subspan(middle))
        AddItem(reward);

    tween::Fade(_tapToContiniumText, 1, FadeSeconds);
    // Comes last, since from here on a tap may send the row away.
    _isClick = true;
}

void RewardWindowController::CreateSpecialRewards()
{
    for (const Ref<SpecialRewardItemPresenter>& statue : _parameter.SpecialRewards) {
        if (!statue)
            continue;
        statue->GetNode().SetParent(*_panelForSortingRewardImage);
        statue->GetNode().SetLocalScale(1);
        statue->SetActive(true);
        if (statue->IsForSale()) {
            // Counted before the routine starts, so that no tap can send the row off during the
            // wait in Sell.
            ++_statuesOnSale;
            StartRoutine(Sell(statue));
        }
    }
}

Routine RewardWindowController::Sell(Ref<SpecialRewardItemPresenter> statue)
{
    co_await Wait(StatueOnShowSeconds);
    statue->PlayForSaleAnimation([this, statue] {
        // Read before items are added and the statue goes, so that its price appears where it
        // stood. A statue without a price simply vanishes.
        const int place = statue->GetNode().SiblingIndex();
        if (const auto& price = statue->ForSaleRewardModel())
            for (const auto& reward : price->rewards)
                AddItem(reward).GetNode().SetSiblingIndex(place);
        statue->SetActive(false);
        statue->DestroyNode();
        --_statuesOnSale;
    });
}

RewardItemPresenter& RewardWindowController::AddItem(std::shared_ptr<IReward> reward)
{
    // Each view is also recorded in _itemPresenters, so items that come from a sold statue fly
    // along with the rest.
    return *_itemPresenters.emplace_back(_rewardItemPresenter->Clone(*_panelForSortingRewardImage, std::move(reward)));
}

// The flights

void RewardWindowController::Tap()
{
    // The tap that opens the box does nothing more. Taps between the opening and the finished row
    // fall through to the check below and are ignored.
    if (_hasStarted && OpensByTap() && !_boxOpened)
        return OpenBox();
    if (!_isClick || _statuesOnSale > 0)
        return;

    // Cleared at once, so a second tap cannot start the flights again.
    _isClick = false;
    Report("click");
    tween::Kill(_tapToContiniumText);
    tween::Fade(_tapToContiniumText, 0, FadeSeconds);
    StartRoutine(RewardItemAnimation());
}

Routine RewardWindowController::RewardItemAnimation()
{
    tween::Fade(_backgroundImage, 0, FadeSeconds);
    tween::Scale(_particleReward, 0, FadeSeconds);
    _rewardTextAnimation->SetActive(false);
    for (const auto& item : _itemPresenters) {
        item->PlayAnimation();
        RewardFlight::ShowPanel(RewardFlight::PanelOf(*item));
    }
    // Each flight reads its icon's position once, at its start, so the panels need to have arrived
    // by then.
    co_await Wait(PanelsArriveSeconds);

    // The row would pull the items back into line.
    _panelForSortingRewardImage->Require<engine::LinearLayout>().SetEnabled(false);
    for (const auto& item : _itemPresenters)
        Fly(*item);
    // All flights start together, so one wait of 0.9 + 1 = 1.9 seconds covers them all. With no
    // items there is nothing to wait for.
    if (!_itemPresenters.empty())
        co_await Wait(RewardFlight::FlightSeconds + LingerSeconds);
    Views().Hide(Window::Reward);
}

void RewardWindowController::Fly(RewardItemPresenter& item)
{
    const bool isBooster = RewardFlight::PanelOf(item) == UiPanel::PlayButton;
    // Point 1 is for boosters and point 0 for the rest. All items share one reward type, so the
    // first to land releases the amounts held under it.
    RewardFlight::Fly(item, _supportPoints.at(isBooster ? 1 : 0)->Position(), _parameter.RewardType);
}

} // namespace game
