/*
 * Plays one investigation: areas of a picture open slots, each slot takes answers, and once all
 * are completed a summing up, the solved pictures and the reward follow. Slots report through
 * signals joined in SpawnSlot, and the handlers lead from the area to the activated slot, through
 * its dialogue if it has one, to the expanded slot, its answers and the toast. `_stage` guards the
 * steps of play, so late taps and callbacks fall away once it ends. `_dialogHidden` holds back
 * speech while a dialogue is up. The ways out meet in HideWithPreloader.
 */
#include "minigames/investigation/investigation_window_controller.h"

#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/story/characters_dialog_parameters.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "minigames/investigation/investigation_rewards.h"
#include "minigames/investigation/slot_presenter.h"
#include "minigames/investigation/speech_bubble.h"
#include "minigames/leave_to_world.h"
#include "minigames/tutorial/tutorial_window.h"
#include "model/config/system_model.h"
#include "services/statistics/statistic_controller.h"

#include <algorithm>
#include <charconv>

namespace game::investigation {
namespace {

namespace tween = engine::tween;

/// The picture's own size: areas and pictures are placed on it, and keep their share of it on any screen.
constexpr Vec2 ReferenceScreen{1920, 1080};
/// How far apart the markers of one area stand.
constexpr float MarkerSpacing = 190;

// An empty text counts as blank, as all_of holds for no characters. The parameter is unsigned char
// because std::isspace is not defined for negative values other than EOF.
bool IsBlank(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

// Reads the leading number: "2" and "2x" give 2. Text without a leading number, or with one too
// large for int, leaves the 0 in place, so the caller cannot tell it from a real 0.
int ReadIndex(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

REGISTER_COMPONENT(InvestigationWindowController);

void InvestigationWindowController::Describe(Fields<InvestigationWindowController>& fields)
{
    fields.Required("background", &InvestigationWindowController::_background);
    fields.Required("backdrop", &InvestigationWindowController::_backdrop);
    fields.Required("skipButton", &InvestigationWindowController::_skipButton);
    fields.Required("rewardPanel", &InvestigationWindowController::_rewardPanel);
    fields.Required("completionPanel", &InvestigationWindowController::_completionPanel);
    fields.Required("speechBubble", &InvestigationWindowController::_speechBubble);
    fields.Required("areaOfInterestPrefab", &InvestigationWindowController::_areaOfInterestPrefab);
    fields.Required("slotPrefab", &InvestigationWindowController::_slotPrefab);
    fields.Required("areasParent", &InvestigationWindowController::_areasParent);
    fields.Required("slotsParent", &InvestigationWindowController::_slotsParent);
    fields.Add("tutorialPage", &InvestigationWindowController::_tutorialPage);
}

void InvestigationWindowController::HandleArguments(std::string id)
{
    _gameId = std::move(id);
    Statistics().SendActionsEvent("minigame", "show", _gameId);
    _stage = Stage::Playing;
    _rewarded = false;

    _rewardPanel->GetNode().SetActive(false);
    _completionPanel->GetNode().SetActive(false);
    _areasParent->DestroyChildren();
    _slotsParent->DestroyChildren();
    // Snapshots hang under the parent of `_areasParent`, not under it, so the DestroyChildren
    // calls above do not reach them.
    for (const auto& snapshot : _snapshots)
        if (snapshot)
            snapshot->GetNode().Destroy();
    _areas.clear();
    _slots.clear();
    _snapshots.clear();
    // The keys are slot addresses, so the entries must go with the old slots; otherwise an earlier
    // game's wrong answers would count in IsPerfect.
    _slotAnswers.clear();

    const auto& cases = Config().Investigations;
    const auto found = std::ranges::find(cases, _gameId, &InvestigationModel::Id);
    if (found == cases.end()) {
        Log::Error("There is no investigation {}; the window leaves without it.", _gameId);
        StartRoutine(HideWithPreloader());
        return;
    }
    _investigation = *found;
    _areas.reserve(_investigation.AreasOfInterest.size());
    for (const auto& area : _investigation.AreasOfInterest)
        SpawnArea(area);
    ShowSlotBubbles(true, false, false);
    for (const auto& snapshot : _investigation.AfterCompletionSnapshots)
        SpawnSnapshot(snapshot);
    _background->GetNode().Require<Image>().SetSprite(_investigation.BackgroundId);
    _backdrop->SetSprite(_investigation.BackgroundId);

    _background->Clicked.Disconnect(this);
    _background->Clicked.Connect(this, [this] { OnBackgroundClicked(); });
    _skipButton->Clicked.Disconnect(this);
    _skipButton->Clicked.Connect(this, [this] { Skip(); });
    _skipButton->GetNode().SetActive(true);
    _completionPanel->Closed.Disconnect(this);
    _completionPanel->Closed.Connect(this, [this] { StartRoutine(HideWithPreloader()); });

    // Each call moves its node above its siblings, so the order of the list is the order of the
    // layers: the completion panel ends above the speech bubble, and that above the toast.
    for (Node* top :
         {&_skipButton->GetNode(), &_rewardPanel->GetNode(), &_speechBubble->GetNode(), &_completionPanel->GetNode()})
        top->SetAsLastSibling();
    // How to play covers all of it, until the player has read it.
    if (_tutorialPage)
        _tutorialPage->GetNode().SetAsLastSibling();
    _speechBubble->GetNode().SetActive(false);
    if (Hub().LoaderController().IsShowed())
        Hub().LoaderController().EndLoad(Scene::World);
}

void InvestigationWindowController::SpawnArea(const InvestigationModel::AreaOfInterest& area)
{
    Button& button = _areaOfInterestPrefab.Instantiate<Button>(*_areasParent);
    Image& image = button.GetNode().Require<Image>();
    image.SetSprite(area.ImageId);
    image.SetNativeSize();
    // The area keeps the share of the picture that it has of the reference screen.
    const Vec2 centre = ReferenceScreen / 2.f + area.Position;
    // A picture 192 by 108 placed at (96, 54) has its centre at (1056, 594), so its anchors run
    // from (0.5, 0.5) to (0.6, 0.6). The native size has to be set before this, since the half
    // size is read from it; the zero offset and size delta below leave the rectangle exactly on
    // its anchors.
    const Vec2 half = button.GetNode().Size() / 2.f;
    button.GetNode().SetAnchors((centre - half) / ReferenceScreen, (centre + half) / ReferenceScreen);
    button.GetNode().SetAnchoredPosition({0, 0});
    button.GetNode().SetSizeDelta({0, 0});
    _areas.emplace_back(button);

    // The markers of one area stand side by side, so that each answered one stays in sight.
    SlotPresenter* next = nullptr;
    const auto count = static_cast<int>(area.Slots.size());
    // Built from the last to the first, because each slot is given the one after it as `next`. So
    // `_slots` holds an area's slots in reverse, and its indices, used in event names and by
    // GetTutorialElement, follow that order: of two slots in the first area, the second has index
    // 0.
    for (int i = count - 1; i >= 0; --i) {
        const auto* slot = &area.Slots[i];
        // The row is centred on the area: three markers stand at -190, 0 and 190 from its centre,
        // two at -95 and 95, and a single one at the centre itself.
        const Vec2 marker = centre + Vec2((i - (count - 1) / 2.f) * MarkerSpacing, 0);
        SlotPresenter& spawned = SpawnSlot(marker / ReferenceScreen, *slot, next);
        spawned.GetNode().SetAsFirstSibling();
        spawned.AreaButton = button;
        _slots.emplace_back(spawned);
        next = &spawned;
    }
    // After the loop `next` is the area's first slot, the one that a tap on the area opens. An
    // area without slots gets no handler.
    if (next)
        button.Clicked.Connect(this, [this, area = Ref(&button), first = Ref(next)] {
            if (area && first)
                OnAreaClicked(*area, *first);
        });
}

// Both anchors are the same point, so the marker keeps its place on the picture at any size. Right
// and wrong answers share one handler and differ by the flag.
SlotPresenter& InvestigationWindowController::SpawnSlot(Vec2 anchor, const InvestigationModel::Slot& slot,
                                                        SlotPresenter* next)
{
    SlotPresenter& created = _slotPrefab.Instantiate<SlotPresenter>(*_slotsParent);
    created.GetNode().SetAnchors(anchor, anchor);
    created.GetNode().SetAnchoredPosition({0, 0});
    created.Init(slot, next);
    created.Activated.Connect(this, [this](SlotPresenter& s) { OnSlotActivated(s); });
    created.Clicked.Connect(this, [this](SlotPresenter& s) { OnSlotClicked(s, true, true); });
    created.TextBubbleClicked.Connect(this, [this](SlotPresenter& s) { OnBubbleClicked(s); });
    created.Completed.Connect(this, [this](SlotPresenter& s) { OnSlotCompleted(s); });
    created.AnswerClicked.Connect(this, [this](SlotPresenter& s, AnswerPresenter& a) { OnAnswerClicked(s, a); });
    created.AnsweredRight.Connect(this, [this](SlotPresenter& s, AnswerPresenter& a, bool r) { OnAnswer(s, a, r); });
    created.AnsweredWrong.Connect(this, [this](SlotPresenter& s, AnswerPresenter& a, bool r) { OnAnswer(s, a, r); });
    return created;
}

void InvestigationWindowController::SpawnSnapshot(const InvestigationModel::Snapshot& snapshot)
{
    Node& node = GetNode().AddChild(snapshot.ImageId, false);
    Image& image = node.Add<Image>();
    image.SetSprite(snapshot.ImageId);
    image.SetNativeSize();
    image.SetRaycastTarget(false);
    node.SetParent(*_areasParent->Parent());
    const Vec2 at = ReferenceScreen / 2.f + snapshot.Position;
    node.SetAnchors(at / ReferenceScreen, at / ReferenceScreen);
    node.SetAnchoredPosition({0, 0});
    // Takes the place of `_areasParent`, which moves up by one: the pictures lie beneath the
    // areas, and a later one above an earlier one.
    node.SetSiblingIndex(_areasParent->SiblingIndex());
    _snapshots.emplace_back(image);
}

int InvestigationWindowController::IndexOf(const SlotPresenter& slot) const
{
    const auto found = std::ranges::find(_slots, &slot, [](const Ref<SlotPresenter>& each) { return each.Get(); });
    return static_cast<int>(found - _slots.begin());
}

bool InvestigationWindowController::AnyRightAnswerPlaying() const
{
    return std::ranges::any_of(_slots, [](const auto& slot) { return slot && slot->CompleteAnimationInProcess; });
}

// The event goes out before the tests, so it is raised for a tap that is then ignored, too. An
// accepted tap closes what is open, hides the area's button and activates the slot; the way goes
// on in OnSlotActivated.
void InvestigationWindowController::OnAreaClicked(Button& area, SlotPresenter& slot)
{
    TriggerCustomEvent(fmt::format("slot_{}_area_clicked", IndexOf(slot)));
    if (_stage != Stage::Playing || AnyRightAnswerPlaying())
        return;
    ShowSlotBubbles(false, true, false);
    CollapseAll(true);
    area.GetNode().SetActive(false);
    slot.SetActive();
}

void InvestigationWindowController::OnSlotActivated(SlotPresenter& slot)
{
    if (_stage != Stage::Playing)
        return;
    ShowSlotBubbles(false, false, true);
    if (IsBlank(slot.DialogId())) {
        OnSlotClicked(slot, true, true);
        return;
    }
    // The slot waits here while its dialogue plays, and OnDialogHidden opens it. A slot with a
    // blank dialogue id takes the short way above and opens at once.
    _activatedSlot = slot;
    _speechBubble->Hide();
    ShowDialog(slot.DialogId());
}

void InvestigationWindowController::OnSlotClicked(SlotPresenter& slot, bool showWithDelay, bool checkAnimations)
{
    if (_stage != Stage::Playing)
        return;
    // Taps come with the check on. OnDialogHidden turns it off, so that a slot already marked
    // Active or still moving opens after its dialogue all the same.
    if (checkAnimations && (slot.AnyTweenInProcess() || slot.Active || AnyRightAnswerPlaying()))
        return;
    CollapseAll(false);
    for (const auto& area : _areas)
        area->GetNode().SetAsFirstSibling();
    // Tested after CollapseAll, so a tap on a completed slot still closes the others but opens
    // nothing.
    if (slot.IsCompleted)
        return;

    int top = 0;
    for (const auto& each : _slots)
        top = std::max(top, each->GetNode().SiblingIndex());
    slot.GetNode().SetSiblingIndex(top);
    slot.Expand(showWithDelay);
    ShowSlotBubbles(false, false, true);
    if (!IsBlank(slot.Phrase().Id))
        ShowBubble(slot.Phrase().Id, slot.Phrase().Side,
                   [this, index = IndexOf(slot)] { TriggerCustomEvent(fmt::format("slot_{}_clicked", index)); });
}

// A slot that is not yet Founded is opened as if its area had been tapped, so that its activation
// and dialogue are not passed over.
void InvestigationWindowController::OnBubbleClicked(SlotPresenter& slot)
{
    if (slot.Founded)
        OnSlotClicked(slot, true, true);
    else if (slot.AreaButton)
        OnAreaClicked(*slot.AreaButton, slot);
}

void InvestigationWindowController::OnBackgroundClicked()
{
    if (_stage != Stage::Playing ||
        std::ranges::any_of(_slots, [](const auto& slot) { return slot->AnyTweenInProcess(); }))
        return;
    // While a right answer plays, the bubbles stay away, but the slots are collapsed all the same.
    if (!AnyRightAnswerPlaying())
        ShowSlotBubbles(true, false, true);
    CollapseAll(false);
}

void InvestigationWindowController::CollapseAll(bool force)
{
    for (const auto& slot : _slots) {
        if (slot->GetNode().IsActiveSelf())
            slot->Collapse(force);
        slot->GetNode().SetAsFirstSibling();
    }
    _speechBubble->Hide();
}

// Every call also restacks the slots, whether it shows or hides the bubbles. With A and C open and
// B completed, A, then C, then B go first, which leaves the order B, C, A.
void InvestigationWindowController::ShowSlotBubbles(bool show, bool force, bool withDelay)
{
    // Solved slots sink beneath the others.
    for (const bool completed : {false, true})
        for (const auto& slot : _slots)
            if (slot->IsCompleted == completed)
                slot->GetNode().SetAsFirstSibling();
    for (const auto& slot : _slots)
        slot->EnableTextBubble(show, force, withDelay);
}

void InvestigationWindowController::OnAnswerClicked(SlotPresenter& slot, AnswerPresenter& answer)
{
    TriggerCustomEvent(fmt::format("slot_{}_answer_{}_clicked", IndexOf(slot), slot.IndexOf(answer)));
    ShowBubble(answer.Phrase().Id, answer.Phrase().Side);
}

void InvestigationWindowController::OnAnswer(SlotPresenter& slot, AnswerPresenter& answer, bool isRight)
{
    auto& answers = _slotAnswers[&slot];
    TriggerCustomEvent(fmt::format("slot_{}_complete_clicked", IndexOf(slot)));
    Statistics().SendActionsEvent("investigation", "choice", _gameId, slot.DialogId(), answer.Phrase().Id);
    // Right and wrong answers are both kept, in the order given: a slot answered wrong and then
    // right holds false, true. IsPerfect reads this at the end.
    answers.push_back(isRight);
    ShowBubble(answer.Phrase().Id + "_select", answer.Phrase().Side);
    // With every slot completed the reward is earned, though play ends only after the toast; a
    // skip confirmed in between would end the game without it.
    if (std::ranges::all_of(_slots, [](const auto& each) { return each->IsCompleted; }))
        _skipButton->GetNode().SetActive(false);
}

void InvestigationWindowController::OnSlotCompleted(SlotPresenter& slot)
{
    if (_stage != Stage::Playing)
        return;
    _rewardPanel->Show(slot.Attempts, slot.Reward().value_or(MoneyRewardItem(0)), [this, index = IndexOf(slot)] {
        // Tested again because the toast takes seconds, and a confirmed skip may have ended play
        // meanwhile.
        if (_stage != Stage::Playing)
            return;
        if (std::ranges::any_of(_slots, [](const auto& each) { return !each->IsCompleted; })) {
            ShowSlotBubbles(true, false, true);
            TriggerCustomEvent(fmt::format("slot_{}_complete", index));
        } else {
            _speechBubble->Hide();
            CompleteMiniGame(true);
        }
    });
}

void InvestigationWindowController::ShowBubble(const std::string& term, InvestigationModel::Phrase::Position side,
                                               std::function<void()> onShown)
{
    if (!_dialogHidden) {
        // A phrase asked for during a dialogue waits its turn; OnDialogHidden then calls
        // ShowBubble again with the same arguments, which the request holds by value.
        _dialogHiddenCallback.push_back(
            [this, term, side, onShown = std::move(onShown)] { ShowBubble(term, side, onShown); });
        return;
    }
    if (term.empty())
        _speechBubble->Show(std::move(onShown));
    else
        _speechBubble->Show(term, side, std::move(onShown));
}

void InvestigationWindowController::ShowDialog(const std::string& dialogId)
{
    // Once the game is over, nothing in its dialogues can be skipped: not the dialogue, nor the scene around it.
    Views().Show(Window::CharactersDialog,
                 CharacterDialogParameters{.dialogId = dialogId,
                                           .simpleSkipButton = true,
                                           .skipAction =
                                               [button = _skipButton] {
                                                   // Raising the button's own signal leads to Skip,
                                                   // with its tests and its question, rather than
                                                   // ending the game from inside the dialogue.
                                                   if (button)
                                                       button->Clicked.Raise();
                                               },
                                           .disableSkipButton = _stage != Stage::Playing},
                 this);
    _dialogHidden = false;
    Views().WindowHidden.Connect(this, [this](Window window) {
        if (window == Window::CharactersDialog)
            OnDialogHidden();
    });
}

/// The dialogue has gone, whether its hiding or its report comes first: the waiting phrases are spoken, then the
/// slot it led into opens, or the solved picture follows the summing up.
void InvestigationWindowController::OnDialogHidden()
{
    if (_dialogHidden)
        return;
    Views().WindowHidden.Disconnect(this);
    // Set before the waiting requests run, or ShowBubble would queue them once more. The exchange
    // empties the list first, so the loop runs over a list that no request can change.
    _dialogHidden = true;
    for (auto& request : std::exchange(_dialogHiddenCallback, {}))
        request();
    if (_stage == Stage::Playing) {
        if (_activatedSlot)
            OnSlotClicked(*_activatedSlot, false, false);
    } else if (_stage == Stage::Ending) {
        ShowImagesSequence([this] { ShowFinalReward(); }, 1, 1);
    }
}

void InvestigationWindowController::OnWindowClosed(Window window, bool wasWindowActionSuccessful)
{
    if (window == Window::SkipMiniGame) {
        if (wasWindowActionSuccessful && _stage == Stage::Playing) {
            _skipButton->GetNode().SetActive(false);
            CompleteMiniGame(false);
        }
        return;
    }
    if (window == Window::CharactersDialog)
        OnDialogHidden();
}

void InvestigationWindowController::Skip()
{
    if (_stage != Stage::Playing || Game().TutorialController().IsTutorialActive())
        return;
    Statistics().SendActionsEvent("minigame", "skip", _gameId);
    Views().Show(Window::SkipMiniGame, _gameId, this);
}

void InvestigationWindowController::CompleteMiniGame(bool withReward)
{
    if (_stage != Stage::Playing)
        return;
    // The first call decides both the end and the pay: a finish and a confirmed skip cannot both
    // pass the test above. `_rewarded` is read much later, in ShowFinalReward.
    _stage = Stage::Ending;
    _rewarded = withReward;
    for (const auto& slot : _slots) {
        slot->Finish();
        slot->GetNode().SetActive(false);
    }
    for (const auto& area : _areas)
        area->GetNode().SetActive(false);
    StartRoutine(Finish());
}

// With a blank dialogue id the pictures follow from here; otherwise OnDialogHidden starts them
// when the dialogue has gone, as the stage is Ending by then.
Routine InvestigationWindowController::Finish()
{
    co_await Wait(1);
    if (IsBlank(_investigation.CompletionDialogId)) {
        ShowImagesSequence([this] { ShowFinalReward(); }, 1, 1);
    } else {
        _speechBubble->Hide();
        ShowDialog(_investigation.CompletionDialogId);
    }
}

// Each picture fades in for 1 second, with 1 second between two: three pictures with delays of 1
// and 1 take 1 + 5 + 1 = 7 seconds. Without pictures just the delays are left, and the callback
// still follows them.
void InvestigationWindowController::ShowImagesSequence(std::function<void()> callback, float startDelay,
                                                       float actionDelay)
{
    _finalImagesSequence = engine::Sequence(Ref(this)).AppendInterval(startDelay);
    for (std::size_t i = 0; i < _snapshots.size(); ++i) {
        Image& image = *_snapshots[i];
        _finalImagesSequence.AppendCallback([picture = Ref(&image)] {
            if (!picture)
                return;
            picture->SetAlpha(0);
            picture->GetNode().SetActive(true);
        });
        _finalImagesSequence.Append(tween::Fade(image, 1, 1));
        if (i + 1 < _snapshots.size())
            _finalImagesSequence.AppendInterval(1);
    }
    _finalImagesSequence.AppendInterval(actionDelay).AppendCallback(std::move(callback));
}

void InvestigationWindowController::Update()
{
    // A press doubles the speed instead of jumping to the end, so the pictures are still seen one
    // by one. Further presses set the same 2 again and do not add up.
    if (_finalImagesSequence.IsPlaying() && engine::Input::Current().WasPressed(engine::MouseButton::Left))
        _finalImagesSequence.TimeScale(2);
}

void InvestigationWindowController::ShowFinalReward()
{
    // The host has said all; the solved picture stands alone behind the panel.
    _speechBubble->GetNode().SetActive(false);
    if (!_rewarded) {
        StartRoutine(HideWithPreloader());
        return;
    }
    // The bonus becomes 0 after any wrong answer, or when the case has none. GiveReward adds
    // whatever it gets to the total, so the decision has to fall here.
    const MoneyRewardItem additional = IsPerfect() && _investigation.PerfectCompletionReward
                                           ? *_investigation.PerfectCompletionReward
                                           : MoneyRewardItem(0);
    Game().ScenarioController().PayMiniGame(
        _gameId, [&] { _completionPanel->GiveReward(_slots, additional, Game().RewardController()); });
}

// One false anywhere is enough: {true} and {false, true} together are not perfect. A slot without
// an answer has no entry and does not count against it.
bool InvestigationWindowController::IsPerfect() const
{
    return std::ranges::all_of(_slotAnswers,
                               [](const auto& entry) { return std::ranges::all_of(entry.second, std::identity()); });
}

Routine InvestigationWindowController::HideWithPreloader()
{
    if (_stage == Stage::Leaving)
        co_return;
    // Set before the wait, so that a second request to leave ends at the test above.
    _stage = Stage::Leaving;
    co_await LeaveToWorld(Window::Investigation);
}

Task<> InvestigationWindowController::Hide()
{
    Statistics().SendActionsEvent("minigame", "hide", _gameId);
    return BaseUIController::Hide();
}

// Names are cut at underscores: "slot_1_answer_2" gives the third answer of the slot with index 1.
// A name in one piece can only mean the speech bubble, and only while it is active. Two pieces, an
// unknown third piece or an index out of range give null.
Node* InvestigationWindowController::GetTutorialElement(std::string_view elementName)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = elementName.find('_', start);
        parts.push_back(elementName.substr(start, end - start));
        if (end == elementName.npos)
            break;
        start = end + 1;
    }
    if (parts.size() == 1)
        return parts[0] == "speechBubble" && _speechBubble->IsActive() ? &_speechBubble->GetNode() : nullptr;
    if (parts.size() < 3)
        return nullptr;
    const int index = ReadIndex(parts[1]);
    if (index < 0 || index >= static_cast<int>(_slots.size()) || !_slots[index])
        return nullptr;
    SlotPresenter& slot = *_slots[index];
    if (parts[2] == "panel")
        return &slot.AnswersBubble();
    if (parts[2] == "area")
        return slot.AreaButton ? &slot.AreaButton->GetNode() : nullptr;
    if (parts[2] == "bubble")
        return &slot.DescriptionBubble();
    if (parts[2] == "complete")
        return &slot.CompleteButton().GetNode();
    if (parts[2] == "answer" && parts.size() > 3) {
        const int answer = ReadIndex(parts[3]);
        if (answer >= 0 && answer < static_cast<int>(slot.Answers().size()))
            return &slot.Answers()[answer]->GetNode();
    }
    return nullptr;
}

void InvestigationWindowController::OnDestroyed()
{
    // The connection made in ShowDialog captures this window, so it is dropped here in case the
    // window goes while a dialogue is still up.
    Views().WindowHidden.Disconnect(this);
}

} // namespace game::investigation
