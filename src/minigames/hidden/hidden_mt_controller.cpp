/*
 * Plays the result of a finished game as a chain of tween sequences and then pays it out.
 * ShowStart puts the views into their hidden starting state, ShowProcess builds the sequences, and
 * the first of these starts the other two, which pop the secrets and count the coins side by side.
 * Hide handles the taps: before _mtEnd it sets the final state by hand, after it collects. _count
 * ties display and payout together, because GetReward pays the number on the counter. _allItems,
 * worked out in ShowStart, decides on the prizes in layout, animation and payment alike.
 */
#include "minigames/hidden/hidden_mt_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "meta/story/scenario_controller.h"
#include "minigames/hidden/hidden_items.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "model/config/reward_items.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

namespace tween = engine::tween;

// BackgroundAlpha and TapCaptionAlpha serve both the fades and the skip in Hide, so a skipped show
// ends on the same look as one that plays out.
constexpr float BackgroundAlpha = 0.7f;
constexpr float CaptionSeconds = 0.5f, CaptionDelay = 0.25f;
constexpr float PopSeconds = 0.4f, PrizeSeconds = 0.5f;
// One pulse is 0.2 s up and 0.2 s down, together as long as PopSeconds. This keeps the counter in
// step with the secrets; changing one without the other makes them drift apart.
constexpr float PulseScale = 1.5f, PulseSeconds = 0.2f;
constexpr float TapCaptionAlpha = 0.6f;
constexpr float CollectFadeSeconds = 0.5f;

void Play(AudioClipType clip, int copies)
{
    SoundManager::Play(clip, {.maxSameClip = copies});
}

} // namespace

REGISTER_COMPONENT(HiddenMTController);

void HiddenMTController::Describe(Fields<HiddenMTController>& fields)
{
    fields.Required("hiddenStoryItems", &HiddenMTController::_hiddenStoryItems);
    fields.Required("hiddenBonusItems", &HiddenMTController::_hiddenBonusItems);
    fields.Required("moneyCounter", &HiddenMTController::_moneyCounter);
    fields.Required("moneyReward", &HiddenMTController::_moneyReward);
    fields.Required("moneyGlow", &HiddenMTController::_moneyGlow);
    fields.Required("prizeTemplate", &HiddenMTController::_prizeTemplate);
    fields.Required("secretGameObject", &HiddenMTController::_secretGameObject);
    fields.Required("secretRewardsContainer", &HiddenMTController::_secretRewardsContainer);
    fields.Required("tapToContinueButton", &HiddenMTController::_tapToContinueButton);
    fields.Required("background", &HiddenMTController::_background);
    fields.Required("title", &HiddenMTController::_title);
    fields.Required("storyItemsTitle", &HiddenMTController::_storyItemsTitle);
    fields.Required("secretItemsTitle", &HiddenMTController::_secretItemsTitle);
    fields.Required("storyRewardTitle", &HiddenMTController::_storyRewardTitle);
    fields.Required("secretRewardTitle", &HiddenMTController::_secretRewardTitle);
    fields.Required("tapToContinueText", &HiddenMTController::_tapToContinueText);
    fields.Required("canvasGroup", &HiddenMTController::_canvasGroup);
    fields.Required("card", &HiddenMTController::_card);
    fields.Required("compactCardHeight", &HiddenMTController::_compactCardHeight);
}

void HiddenMTController::OnCreated()
{
    _tapToContinueButton->Clicked.Connect(this, &HiddenMTController::Hide);
}

void HiddenMTController::Show(HiddenWindowController& window, HiddenMTModel model)
{
    _hiddenWindowController = window;
    _hiddenMTModel = std::move(model);
    // ShowStart goes first, as ShowProcess reads the slot lists, the prizes and _allItems that it
    // fills.
    ShowStart();
    ShowProcess();
}

int HiddenMTController::SecretCount() const
{
    return int(std::ranges::count(_hiddenMTModel.Items, HiddenItemType::Bonus,
                                  [](const HiddenMTItemModel& entry) { return entry.Item.Type; }));
}

int HiddenMTController::FoundSecretCount() const
{
    return int(std::ranges::count_if(_hiddenMTModel.Items, [](const HiddenMTItemModel& entry) {
        return entry.Item.Type == HiddenItemType::Bonus && entry.IsOpen;
    }));
}

// Story coins count for each item that is not a secret, open or not. With 8 items, 3 of them
// secrets, and a TargetReward of 10 this gives (8 - 3) * 10 = 50.
int HiddenMTController::CountStoryReward() const
{
    return (int(_hiddenMTModel.Items.size()) - SecretCount()) * _hiddenMTModel.RewardModel.TargetReward;
}

// Unlike the story coins this depends on IsOpen: 2 secrets found at a BonusReward of 5 give 10.
int HiddenMTController::CountBonusReward() const
{
    return FoundSecretCount() * _hiddenMTModel.RewardModel.BonusReward;
}

// Counts the secrets whether found or not, so Hide uses it only when _allItems holds. With 50
// story coins and 3 secrets at 5 it gives 65.
int HiddenMTController::CountFullReward() const
{
    return CountStoryReward() + SecretCount() * _hiddenMTModel.RewardModel.BonusReward;
}

// Keeps the number and its label equal. _count is also the sum that gets paid, so a change to the
// counter has to go through here.
void HiddenMTController::SetCount(int count)
{
    _count = count;
    ShowAmount(*_moneyCounter, count);
}

void HiddenMTController::ShowStart()
{
    for (const Ref<Label>& caption :
         {_title, _storyItemsTitle, _secretItemsTitle, _storyRewardTitle, _secretRewardTitle, _tapToContinueText})
        caption->SetAlpha(0);
    _background->SetAlpha(0);
    _canvasGroup->SetAlpha(1);
    // The slots are filled before _allItems is worked out, since that asks the views and not the
    // model.
    SetupItems();
    _moneyReward->SetLocalScale(0);
    _moneyGlow->SetLocalScale(0);
    SetCount(CountStoryReward());
    // all_of is true for an empty list, so with no secrets in use the prize block is on and the
    // card keeps its full height.
    _allItems = std::ranges::all_of(_usedBonusItems, [](const Ref<HiddenBonusItem>& view) { return view->IsOpen(); });
    _secretItemsTitle->GetNode().SetActive(!_usedBonusItems.empty());
    _secretGameObject->SetActive(_allItems);
    // Without the prizes for every secret the card ends below the secrets, rather than on an empty band. Its full
    // height is the template's, read before the first change.
    if (_fullCardHeight == 0)
        _fullCardHeight = _card->Size().y;
    _card->SetSize({_card->Size().x, _allItems ? _fullCardHeight : _compactCardHeight});
    if (_allItems)
        SetupRewards();
    GetNode().SetActive(true);
}

void HiddenMTController::SetupItems()
{
    ResetSlots(_hiddenStoryItems, _usedStoryItems);
    ResetSlots(_hiddenBonusItems, _usedBonusItems);

    // The secrets found come first, each kind in its order.
    std::vector<HiddenMTItemModel> secrets;
    for (const bool found : {true, false})
        for (const HiddenMTItemModel& entry : _hiddenMTModel.Items)
            if (entry.Item.Type == HiddenItemType::Bonus && entry.IsOpen == found)
                secrets.push_back(entry);

    for (const HiddenMTItemModel& entry : _hiddenMTModel.Items) {
        // The size of the used list is also the index of the next slot, so this bounds check has
        // to come before the access below. Story items past the last slot get no view.
        if (entry.Item.Type != HiddenItemType::Story || _usedStoryItems.size() == _hiddenStoryItems.size())
            continue;
        const Ref<HiddenStoryItem>& view = _hiddenStoryItems[_usedStoryItems.size()];
        view->GetNode().SetLocalScale(0);
        view->Init(entry.Item);
        if (entry.IsOpen)
            view->Open();
        _usedStoryItems.push_back(view);
    }
    for (const HiddenMTItemModel& entry : secrets) {
        if (_usedBonusItems.size() == _hiddenBonusItems.size())
            break;
        const Ref<HiddenBonusItem>& view = _hiddenBonusItems[_usedBonusItems.size()];
        view->GetNode().SetLocalScale(0);
        view->Init(entry.Item);
        if (entry.IsOpen)
            view->Open();
        else
            view->Defeat();
        _usedBonusItems.push_back(view);
    }
}

void HiddenMTController::SetupRewards()
{
    // The member is emptied before the old nodes are destroyed, so _rewards holds only the prizes
    // of the current model.
    for (const Ref<RewardItemPresenter>& prize : std::exchange(_rewards, {}))
        if (prize)
            prize->GetNode().Destroy();
    _prizeTemplate->GetNode().SetActive(false);
    const auto& prizes = _hiddenMTModel.RewardModel.AllItemReward;
    if (!prizes)
        return;
    for (const std::shared_ptr<IReward>& reward : prizes->rewards) {
        // GetReward applies the same filter, so the prizes shown are the prizes paid.
        if (!IsHiddenPrize(*reward))
            continue;
        RewardItemPresenter& view = _prizeTemplate->Clone(*_secretRewardsContainer, reward);
        view.GetNode().SetLocalScale(0);
        _rewards.emplace_back(view);
    }
}

void HiddenMTController::ShowProcess()
{
    Play(AudioClipType::win, 1);
    // Both follow-up sequences are created paused: they are filled now but may run only once the
    // story items and the coins are on screen. The last callback of _showSequence starts them
    // together.
    _secretSequence = engine::Sequence(this);
    _secretSequence.Pause();
    _textSequence = engine::Sequence(this);
    _textSequence.Pause();
    // Joined captions fade alongside the title, 0.25 s behind it, while an appended step waits for
    // those before it. That is why the story items pop one after the other.
    _showSequence = engine::Sequence(this)
                        .Append(tween::Fade(_background, BackgroundAlpha, 0.2f))
                        .Append(tween::Fade(_title, 1, CaptionSeconds))
                        .Join(tween::Fade(_storyItemsTitle, 1, CaptionSeconds).After(CaptionDelay))
                        .Join(tween::Fade(_secretItemsTitle, 1, CaptionSeconds).After(CaptionDelay))
                        .Join(tween::Fade(_storyRewardTitle, 1, CaptionSeconds).After(CaptionDelay));
    for (const Ref<HiddenStoryItem>& view : _usedStoryItems)
        _showSequence = _showSequence.AppendCallback([] { Play(AudioClipType::automatch_1, 5); })
                            .Append(tween::Scale(Ref<Node>(view->GetNode()), 1.f, PopSeconds));
    // Appends to the two paused sequences, so it has to come after they are created.
    SecretItemsSequence();
    _showSequence = _showSequence.AppendCallback([] { Play(AudioClipType::hidden_coin, 1); })
                        .Append(tween::Scale(_moneyReward, 1.f, PrizeSeconds))
                        .Append(tween::Scale(_moneyGlow, 1.f, PrizeSeconds))
                        .AppendCallback([this] {
                            _secretSequence.Play();
                            _textSequence.Play();
                        });
}

void HiddenMTController::SecretItemsSequence()
{
    const int bonus = _hiddenMTModel.RewardModel.BonusReward;
    for (const Ref<HiddenBonusItem>& view : _usedBonusItems) {
        _secretSequence = _secretSequence.AppendCallback([] { Play(AudioClipType::automatch_2, 5); })
                              .Append(tween::Scale(Ref<Node>(view->GetNode()), 1.f, PopSeconds));
        const Ref<Node> text = _moneyCounter->GetNode();
        _textSequence = _textSequence.Append(tween::Scale(text, PulseScale, PulseSeconds));
        // A missed secret gets the same pulse without coins, which keeps the rounds of both
        // sequences equally long.
        if (view->IsOpen())
            _textSequence = _textSequence.AppendCallback([this, bonus] {
                Play(AudioClipType::hidden_coin, 5);
                SetCount(_count + bonus);
            });
        _textSequence = _textSequence.Append(tween::Scale(text, 1.f, PulseSeconds));
    }
    if (_allItems) {
        _secretSequence = _secretSequence.Append(tween::Fade(_secretRewardTitle, 1, CaptionSeconds));
        for (const Ref<RewardItemPresenter>& prize : _rewards)
            _secretSequence = _secretSequence.AppendCallback([] { Play(AudioClipType::hidden_booster, 5); })
                                  .Append(tween::Scale(Ref<Node>(prize->GetNode()), 1.f, PrizeSeconds));
    }
    _secretSequence =
        _secretSequence.Append(tween::Fade(_tapToContinueText, TapCaptionAlpha, 1)).AppendCallback([this] { Shown(); });
}

// Reached from the end of _secretSequence or from a tap that skips the show. The flag lets only
// the first of them start the caption loop.
void HiddenMTController::Shown()
{
    if (_mtEnd)
        return;
    _mtEnd = true;
    ButtonFade();
}

// One round is 2 s of rest, 1 s out and 1 s back. It starts and ends at TapCaptionAlpha, so the
// endless loop has no jump.
void HiddenMTController::ButtonFade()
{
    _fadeSequence = engine::Sequence(this)
                        .AppendInterval(2)
                        .Append(tween::Fade(_tapToContinueText, 0, 1))
                        .Append(tween::Fade(_tapToContinueText, TapCaptionAlpha, 1));
    _fadeSequence.Loops(engine::Tween::Forever);
}

void HiddenMTController::Hide()
{
    if (_collected)
        return;
    if (!_mtEnd) {
        // The rest of the show at once, without its sounds and counting steps.
        for (const engine::Sequence& sequence : {_showSequence, _secretSequence, _textSequence})
            sequence.Kill();
        _background->SetAlpha(BackgroundAlpha);
        for (const Ref<Label>& caption : {_title, _storyItemsTitle, _secretItemsTitle, _storyRewardTitle})
            caption->SetAlpha(1);
        _secretRewardTitle->SetAlpha(_allItems ? 1 : 0);
        _tapToContinueText->SetAlpha(TapCaptionAlpha);
        for (const Ref<HiddenStoryItem>& view : _usedStoryItems)
            view->GetNode().SetLocalScale(1);
        for (const Ref<HiddenBonusItem>& view : _usedBonusItems)
            view->GetNode().SetLocalScale(1);
        for (const Ref<RewardItemPresenter>& prize : _rewards)
            prize->GetNode().SetLocalScale(1);
        _moneyReward->SetLocalScale(1);
        _moneyGlow->SetLocalScale(1);
        _moneyCounter->GetNode().SetLocalScale(1);
        // Set outright rather than added to, so it does not matter how many counting steps had
        // run. With 50 story coins and a bonus of 5, finding 2 of 3 secrets gives 60, finding all
        // 3 gives 65.
        SetCount(_allItems ? CountFullReward() : CountStoryReward() + CountBonusReward());
        Shown();
        return;
    }
    // Paid once: the tap area takes no more taps from the first collect on.
    _collected = true;
    _tapToContinueButton->SetInteractable(false);
    _fadeSequence.Kill();
    tween::Fade(_canvasGroup, 0, CollectFadeSeconds);
    GetReward();
}

void HiddenMTController::GetReward()
{
    auto model = std::make_shared<RewardModel>();
    model->id = RewardId;
    // _count is final here, because Hide gets this far only after _mtEnd is set.
    model->rewards.push_back(std::make_shared<MoneyRewardItem>(_count));
    if (_allItems && _hiddenMTModel.RewardModel.AllItemReward)
        for (const std::shared_ptr<IReward>& reward : _hiddenMTModel.RewardModel.AllItemReward->rewards)
            if (IsHiddenPrize(*reward))
                model->rewards.push_back(reward);
    const std::string gameId = _hiddenWindowController ? _hiddenWindowController->GameId() : std::string();
    // The callback holds the local variables by reference and moves the model out, so it relies on
    // running before GetReward returns and no more than once.
    Game().ScenarioController().PayMiniGame(gameId, [&] {
        Game().RewardController().ApplyReward({.StartDelay = 0.5f,
                                               .RewardModel = std::move(model),
                                               .RewardType = RewardType::MINIGAME_REWARD,
                                               .CustomPresentStartPosition = Vec2(0, 140),
                                               .CustomPresentBezierPoints = {Vec2(0, 400), Vec2(0, 200)}},
                                              true, true, _hiddenWindowController.Get());
    });
}

} // namespace game
