/*
 * Shows the statues of a ruler event's collection, how many the player owns, and the collection's
 * reward. Show takes the controller of a finished event if one is kept in the shared state, else
 * the one the events controller shares, and builds items and progress from it. It then either
 * plays the completion animation, which leads to the reward window, or connects the buttons. Close
 * and Play drop the finished event; Preview, Help and the reward window leave it for the next
 * Show.
 */
#include "meta/economy/events/ruler/collection_window_controller.h"

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/events/event_windows.h"
#include "meta/economy/events/ruler/collection_item_presenter.h"
#include "meta/economy/events/ruler/ruler_event_controller.h"
#include "meta/economy/events/ruler/ruler_reward_presenter.h"
#include "meta/economy/rewards/reward_window_parameter.h"
#include "model/world/key_object_model.h"
#include "model/world/world_model.h"
#include "world/constructions/building.h"
#include "world/constructions/pre_watch_controller.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr Window ThisWindow = Window::RulerCollection;
constexpr float BubbleSeconds = 0.4f;
constexpr float CompleteDelaySeconds = 0.5f;
constexpr float PresentFlightSeconds = 1.f / 3;

// Lives in the events controller, not in the window, so it lasts from one opening to the next.
RulerCollectionState& State()
{
    return Game().EventsController().RulerCollection;
}

/// The number of the statue among the looks of its place in the world.
int VisualIndexOf(const CollectionItemModel& item)
{
    // Each lookup depends on the one before and may find nothing: without a world scene, or for an
    // unknown place, upgrade or look, the answer falls back to 0.
    auto* world = Views().GetSceneController<WorldController>();
    const Building* place = world ? world->MapController().GetConstructionById(item.KO_ID) : nullptr;
    const auto upgrade = place ? place->KeyObjectModel().GetUpgradeByName(item.Upgrade_ID) : nullptr;
    const auto visual = upgrade ? upgrade->GetVisualByName(item.Id) : nullptr;
    return visual ? upgrade->GetVisualIndex(*visual) : 0;
}

void ShowCollectionReward(std::shared_ptr<RewardModel> reward)
{
    // The closing callback opens this window again. A kept finished event is not dropped here and
    // the animation flag is already cleared, so that second Show finds the same event and connects
    // the buttons.
    Views().Hide(ThisWindow);
    Views().Show(Window::Reward, RewardWindowParameter{.RewardModel = std::move(reward),
                                                       .WithoutBox = true,
                                                       .RewardType = RewardType::RULER_REWARD,
                                                       .CloseCallback = [] { Views().Show(ThisWindow); }});
}

} // namespace

REGISTER_COMPONENT(CollectionWindowController);

void CollectionWindowController::Describe(Fields<CollectionWindowController>& fields)
{
    fields.Required("playButton", &CollectionWindowController::_playButton);
    fields.Required("closeButton", &CollectionWindowController::_closeButton);
    fields.Required("hintButton", &CollectionWindowController::_hintButton);
    fields.Required("previewButton", &CollectionWindowController::_previewButton);
    fields.Required("presentButton", &CollectionWindowController::_presentButton);
    fields.Required("presentBubble", &CollectionWindowController::_presentBubble);
    fields.Required("rewards", &CollectionWindowController::_rewards);
    fields.Required("scrollRect", &CollectionWindowController::_scrollRect);
    fields.Required("collectionItemPresenter", &CollectionWindowController::_collectionItemPresenter);
    fields.Required("timerText", &CollectionWindowController::_timerText);
    fields.Required("fillImage", &CollectionWindowController::_fillImage);
    fields.Add("fillMax", &CollectionWindowController::_fillMax);
    fields.Add("fillMin", &CollectionWindowController::_fillMin);
}

Task<> CollectionWindowController::Show()
{
    _rulerEventController = State().finishedEvent
                                ? State().finishedEvent
                                : Game().EventsController().ShareEventController<RulerEventController>();
    Report("show");
    FillProgress(SetupItems());
    _rewards->Show(_rulerEventController->GetCollection().Reward.get());
    _presentBubble->SetActive(false);

    // The reward is credited as the event ends, which may be a little after its last statue is won.
    const bool isComplete = _rulerEventController->OwnsLastStatue() && !_rulerEventController->IsRunning();
    // The order matters: the flag is taken, and cleared, only once the collection is complete, so
    // an earlier opening does not use it up. During the animation the buttons stay unconnected, so
    // a tap on them can't leave halfway.
    if (isComplete && std::exchange(State().needShowCompleteAnimation, false))
        PlayCompleteAnimation();
    else
        ConnectButtons();

    Views().WindowShown.Connect(this, [this] { _scrollRect->SetNormalizedPosition({0, 1}); });
    // Fills in the time label before the window appears; the null check in Update covers calls
    // that come before Show.
    Update();
    return BaseUIController::Show();
}

Task<> CollectionWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void CollectionWindowController::Update()
{
    if (_rulerEventController)
        ShowTimeLeft(*_timerText, _rulerEventController->GetRemainingServerTime());
    // Any left press counts, one on the present too. The bubble stays active for the 0.4 s of its
    // hiding, so if the click comes within that time ShowBubble only reports it and the tap closes
    // the bubble.
    if (engine::Input::Current().WasPressed(engine::MouseButton::Left))
        HideBubble();
}

int CollectionWindowController::SetupItems()
{
    int owned = 0;
    for (const CollectionItemModel& item : _rulerEventController->GetCollection().CollectionItems) {
        const bool isOpen = User().userWorld.HasUnlockVisual(item.Id);
        // Init moves each owned item to the front, so among owned ones the later come first: with
        // A and B owned and C not, the list reads B, A, C.
        _collectionItemPresenter.Instantiate<CollectionItemPresenter>(_scrollRect->Content()).Init(item, isOpen);
        owned += isOpen;
    }
    return owned;
}

void CollectionWindowController::FillProgress(int owned)
{
    // With nothing owned the minimum size would still show a piece of the bar. The return also
    // keeps an empty collection from reaching the division.
    _fillImage->SetActive(owned > 0);
    if (owned == 0)
        return;
    const float share = float(owned) / float(_rulerEventController->GetCollection().CollectionItems.size());
    // With a _fillMax of 400 and a _fillMin of 60, 2 of 8 statues give 100, and 1 of 8 gives 60 in
    // place of 50.
    _fillImage->SetSize({_fillImage->Size().x, std::max(_fillMin, share * _fillMax)});
}

void CollectionWindowController::ConnectButtons()
{
    _closeButton->Clicked.Connect(this, &CollectionWindowController::Close);
    _playButton->Clicked.Connect(this, &CollectionWindowController::Play);
    _previewButton->Clicked.Connect(this, &CollectionWindowController::Preview);
    _hintButton->Clicked.Connect(this, &CollectionWindowController::Help);
    _presentButton->Clicked.Connect(this, &CollectionWindowController::ShowBubble);
}

void CollectionWindowController::Close()
{
    Report("close");
    // The window holds its own pointer to the controller, so the lines below can still use it.
    State().finishedEvent.reset();
    Views().Hide(ThisWindow);
    if (_rulerEventController->IsRunning())
        Views().Show(_rulerEventController->GetMainWindow());
}

void CollectionWindowController::Play()
{
    Report("play");
    State().finishedEvent.reset();
    CloseToStart(ThisWindow);
}

void CollectionWindowController::Preview()
{
    Report("view");
    Views().Hide(ThisWindow);

    std::vector<PreWatchKo> statues;
    for (const CollectionItemModel& item : _rulerEventController->GetCollection().CollectionItems)
        statues.push_back({.KoId = item.KO_ID, .KoUpgrade = item.Upgrade_ID, .KoVisual = VisualIndexOf(item)});
    Game().PreWatchController().ShowPreWatch("Collection1", ThisWindow, statues);
}

void CollectionWindowController::Help()
{
    Report("help");
    OpenHelpFrom(ThisWindow, _rulerEventController->GetHelpWindow());
}

void CollectionWindowController::ShowBubble()
{
    Report("reward");
    if (_presentBubble->IsActiveSelf())
        return;
    _presentBubble->SetActive(true);
    tween::Scale(_presentBubble, 1.f, BubbleSeconds).From(Vec3(0)).Eased(engine::Ease::OutBack);
}

void CollectionWindowController::HideBubble()
{
    // A bubble already on its way out is left alone; otherwise every press would start the
    // shrinking anew.
    if (!_presentBubble->IsActiveSelf() || _bubbleHiding.IsAlive())
        return;
    // Stops an opening that is still running, which would pull on the same scale.
    tween::Kill(_presentBubble);
    _bubbleHiding = tween::Scale(_presentBubble, 0.f, BubbleSeconds).Eased(engine::Ease::InBack).OnComplete([this] {
        _presentBubble->SetActive(false);
    });
}

void CollectionWindowController::PlayCompleteAnimation()
{
    // Waits 0.5 s, squashes and stretches the present for 0.4 s, pauses 0.25 s, then grows it
    // while Join moves it to the window's position at the same time: about 1.5 s in all before the
    // reward window.
    Node& present = _presentButton->GetNode();
    engine::Sequence(this)
        .AppendInterval(CompleteDelaySeconds)
        .Append(tween::Scale(present, {1.2f, 0.8f, 1}, 0.1f))
        .Append(tween::Scale(present, {0.95f, 1.05f, 1}, 0.2f))
        .Append(tween::Scale(present, 1.f, 0.1f))
        .AppendInterval(0.25f)
        .Append(tween::Scale(present, 2.f, PresentFlightSeconds))
        .Join(tween::Move(present, GetNode().Position(), PresentFlightSeconds))
        .OnComplete([this] { ShowCollectionReward(_rulerEventController->GetCollection().Reward); });
}

void CollectionWindowController::Report(std::string_view action) const
{
    _rulerEventController->SendStatistic("ruler_collection", action);
}

} // namespace game
