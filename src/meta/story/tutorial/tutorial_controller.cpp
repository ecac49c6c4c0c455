/*
 * Runs one tutorial at a time, from its start by a trigger or an outside call to its completion.
 * Begin sets the index to 0, and ShowNextStep drops the step before, sets up the new one's
 * condition and highlights and has the overlay show them. The condition is given AdvanceStep as
 * its callback, which raises the index and comes back to ShowNextStep; past the last step that
 * leads to DeActivate. The waits of a step hang on `_stepWaits`, which DropStep cancels, so a step
 * left behind does not run on into the next.
 */
#include "meta/story/tutorial/tutorial_controller.h"

#include "core/game_controller.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/overlay/tutorial_view_controller.h"
#include "meta/story/tutorial/tutorial_forwarding.h"
#include "meta/story/tutorial/tutorial_gui_helper.h"
#include "meta/story/tutorial/tutorial_step_condition.h"
#include "meta/story/tutorial/tutorial_triggers.h"
#include "meta/story/tutorial/tutorial_world_helper.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

using StepHighlight = TutorialModel::StepHighlight;

constexpr double HighlightWaitSeconds = 0.5;
constexpr float ShortestPointerWaitSeconds = 1;
/// How long the overlay stays deaf for a highlight whose window does not come.
constexpr double TargetPatienceSeconds = 2;

// One highlight without `suppress` is enough to block. A step with no highlights does not block,
// because `all_of` is true for an empty list.
bool BlocksInput(const TutorialModel::Step& step)
{
    return !std::ranges::all_of(step.highlights, &StepHighlight::suppress);
}

} // namespace

// The triggers hold a callback bound to `this`, so the controller must stay at its address while
// they live.
TutorialController::TutorialController()
    : _overlay(engine::Instantiate<game::TutorialViewController>("Tutorial", engine::Stage::Current().Root())),
      _triggers(std::make_unique<TutorialTriggers>(std::bind_front(&TutorialController::StartTutorial, this)))
{
}

TutorialController::~TutorialController() = default;

// Null when no tutorial runs or the index is past the end: with three steps, index 3 gives null,
// and ShowNextStep takes that as the end. The pointer leads into the tutorial and is good only
// while that lives.
const TutorialModel::Step* TutorialController::CurrentStep() const
{
    const bool exists = _currentTutorial && _currentStepIndex < std::ssize(_currentTutorial->steps);
    return exists ? &_currentTutorial->steps[_currentStepIndex] : nullptr;
}

// Starting and ending.

void TutorialController::StartTutorial(std::shared_ptr<TutorialModel> tutorial)
{
    // A tutorial that comes at the wrong time is dropped, not queued.
    if (_currentTutorial || (Game().ScenarioController().ScenarioInProgress() && !tutorial->runInScenario))
        return;
    // Passed as a copy, because the id is still read below.
    Begin(tutorial);
    Statistics().SendActionsEvent("tutorial", "show", tutorial->id);
}

TutorialController::ExternalStart TutorialController::StartExternalTutorial(std::string_view tutorialId,
                                                                            bool checkCondition)
{
    const auto found = std::ranges::find(Config().Tutorials, tutorialId, &TutorialModel::id);
    if (_currentTutorial || found == Config().Tutorials.end())
        return {};

    const std::shared_ptr<TutorialModel> tutorial = *found;
    const auto holds = [](const auto& condition) { return TutorialTriggers::Holds(*condition, false); };
    // One start condition that holds is enough. When they are checked, a tutorial that has none
    // does not start.
    const bool starts = !checkCondition || std::ranges::any_of(tutorial->startConditions, holds);
    if (starts)
        Begin(tutorial);
    // `waitInScenario` is reported even if the tutorial has not started, so a caller must look at
    // both values.
    return {starts, tutorial->waitInScenario};
}

void TutorialController::StartExternalTutorial(std::shared_ptr<TutorialModel> tutorial)
{
    if (!_currentTutorial)
        Begin(std::move(tutorial));
}

// The callers check that no tutorial is running; this replaces the current one without ending it.
void TutorialController::Begin(std::shared_ptr<TutorialModel> tutorial)
{
    _currentTutorial = std::move(tutorial);
    _currentStepIndex = 0;
    ShowNextStep();
}

void TutorialController::Activate(bool suppress)
{
    // DropStep leaves the bubble and the card up, so those of the step before are taken down here.
    _overlay->HideBubble();
    _overlay->BoosterHide();
    Views().SetInputEnabled(!suppress);
    // Only ever locks. A later step that does not block leaves the world as it is, and DeActivate
    // unlocks it.
    if (suppress)
        LockWorld(true);
    _activated = true;
    _overlay->SetActive(true);
}

void TutorialController::DeActivate()
{
    // Raised even if there is nothing to end. Listeners run while the tutorial still counts as
    // current, so a start that they ask for is turned down.
    tutorialComplete.Raise();
    // A tutorial without steps has never put the overlay up, but must end all the same.
    if (!_activated && !_currentTutorial)
        return;

    DropStep();
    _overlay->HideBlackScreen();
    // Has to come before `_currentTutorial` is reset, since the record, the lock and the event all
    // read it.
    if (_currentTutorial) {
        RecordCompletion();
        LockWorld(false);
        Statistics().SendActionsEvent("tutorial", "hide", _currentTutorial->id);
    }

    Views().SetInputEnabled(true);
    _overlay->SetActive(false);
    _activated = false;
    _currentTutorial = nullptr;
}

// A repeating tutorial is neither stored as completed nor retired from the triggers, so it can
// start again.
void TutorialController::RecordCompletion()
{
    if (_currentTutorial->isRepeating)
        return;
    User().completedTutorials.push_back(_currentTutorial->id);
    _triggers->Retire(_currentTutorial);
}

/// During a scenario the lock is the scenario's.
void TutorialController::LockWorld(bool locked) const
{
    if (_currentTutorial && _currentTutorial->disableWorldInput && !Game().ScenarioController().IsScenarioInProgress())
        TutorialWorldHelper::LockWorld(locked);
}

// The steps.

void TutorialController::AdvanceStep()
{
    ++_currentStepIndex;
    ShowNextStep();
}

// The condition goes first, then the controller's waits, then what the overlay shows and waits
// for. The index and the tutorial stay.
void TutorialController::DropStep()
{
    _stepCondition = nullptr;
    _stepWaits.Cancel();
    _overlay->Clear();
}

void TutorialController::handler_softDelegateClick()
{
    // A tap does not end the step by itself; it is only noted, and a step without a condition
    // ignores it.
    if (_stepCondition)
        _stepCondition->NoteTap();
}

Task<> TutorialController::ShowNextStep()
{
    DropStep();
    // Must follow DropStep, whose Clear removes the soft callback.
    _overlay->SoftStepCallback([this] { handler_softDelegateClick(); });
    if (!CurrentStep() || !CurrentStep()->dontHideDialog)
        TutorialGUIHelper::HideDialog();

    if (!CurrentStep()) {
        // The end comes a frame later and under the guard, so a DropStep in between calls it off.
        co_await _stepWaits.Guard(NextFrame());
        co_return DeActivate();
    }

    // A copy, because this coroutine is suspended below and the tutorial may be released in the
    // meantime.
    const TutorialModel::Step step = *CurrentStep();
    if (step.completeCondition)
        _stepCondition = std::make_unique<TutorialStepCondition>(*step.completeCondition, [this] { AdvanceStep(); });

    Activate(BlocksInput(step));
    _overlay->ShowBlackScreen(BlocksInput(step) ? DimAlpha : 0);
    // Must follow Activate, which turns the interface on for a step that does not block and would
    // undo this.
    if (step.disableGuiInput)
        Views().SetInputEnabled(false);

    // The longest delay counts, but at least 1 second: delays of 0.5 and 3 give 3.
    float pointerWait = ShortestPointerWaitSeconds;
    std::vector<Task<>> highlights;
    for (const auto& highlight : step.highlights) {
        pointerWait = std::max(pointerWait, highlight->delay);
        if (highlight->enableInputAfterAnim) {
            // Done at once, while the highlights still wait, so no early tap gets through. Each
            // such highlight ends the deafness itself through EnableInputAfter.
            _overlay->DisableInput();
            TutorialWorldHelper::EnablePartsColliders(false);
        }
        // The tasks are collected and not awaited one by one, so the highlights wait side by side.
        highlights.push_back(ShowHighlight(highlight));
    }

    // Guarded before the action, which may end the step on the spot.
    const Task<> allShown = _stepWaits.Guard(engine::WhenAll(std::move(highlights)));
    // An action without `actionAndPointers` ends the work here, with no dialog and no pointers.
    if (step.action) {
        TutorialGUIHelper::DoAction(*step.action);
        if (!step.actionAndPointers)
            co_return;
    }

    // Pointers are queued as the highlights are shown, so they can be called up only after this.
    co_await allShown;
    if (!step.dialogId.empty())
        TutorialGUIHelper::ShowDialog(step.dialogId);
    _overlay->ShowPointers(pointerWait);
}

Task<> TutorialController::ShowHighlight(std::shared_ptr<StepHighlight> highlight)
{
    co_await _stepWaits.Guard(Delay(HighlightWaitSeconds));

    // The kind of highlight decides. One that is neither of the interface nor of the world must be
    // a geometry highlight, or the cast to a reference throws.
    if (const auto* gui = dynamic_cast<const StepHighlight::GuiHighlight*>(highlight.get()))
        co_await ShowGuiHighlight(*gui);
    else if (const auto* world = dynamic_cast<const StepHighlight::WorldHighlight*>(highlight.get()))
        co_await ShowWorldHighlight(*world);
    else
        _overlay->ShowGeometryHighlight(dynamic_cast<const StepHighlight::GeometryHighlight&>(*highlight));
}

Task<> TutorialController::ShowGuiHighlight(StepHighlight::GuiHighlight highlight)
{
    const Task<Ref<Node>> search = TutorialGUIHelper::GetGuiTarget(highlight, &_stepWaits);
    // The window may not be open yet. After 2 seconds the overlay hears touches again even if the
    // search is still going on.
    if (!search.IsDone())
        _overlay->EnableInputAfter(highlight, TargetPatienceSeconds);

    const Ref<Node> target = co_await search;
    if (!target) {
        // Without this a missing element would leave the overlay deaf for the rest of the step.
        _overlay->EnableInputAfter(highlight);
        co_return;
    }

    if (!highlight.bubbleLocaleId.empty()) {
        _overlay->ShowBubble({.localeId = highlight.bubbleLocaleId,
                              .origin = target,
                              .position = highlight.bubbleOffset,
                              .useAnchors = true,
                              .fontSize = highlight.overrideBubbleFontSize,
                              .centerText = highlight.bubbleCenterText,
                              .minHeight = highlight.bubbleMinHeight});
    }
    // Not awaited, so the step goes on while the overlay sits out the delay. The pointers wait at
    // least as long, as `pointerWait` is the largest delay.
    _overlay->ShowGuiHighlight(target, highlight, highlight.delay,
                               {handler_guiDelegateClick, handler_guiDelegateDown, handler_guiDelegateUp});
}

Task<> TutorialController::ShowWorldHighlight(StepHighlight::WorldHighlight highlight)
{
    // A character is presented before its target is looked up, and is handed over without cloning;
    // other targets are cloned.
    const bool isCharacter = !highlight.character.empty();
    if (isCharacter)
        TutorialWorldHelper::PresentCharacter(highlight.character);

    // A step in the world ends by its condition alone, so a tap there has nothing to do.
    return _overlay->ShowWorldHighlight(TutorialWorldHelper::GetWorldTarget(highlight), !isCharacter, highlight,
                                        [](Node*, Building*) {});
}

} // namespace game
