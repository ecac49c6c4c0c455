/*
 * Loads the next level for the start window and decides which of three blocks fills its centre:
 * the streak, its teaser or the goals. GetLevelData does both, and a null result means that
 * nothing was loaded and that this window has already been swapped for ComingSoon. The blocks stay
 * in place throughout; ShowOnly merely changes their canvas groups.
 */
#include "gamefield/view/windows/start/start_match3_level_window_controller.h"

#include "core/game_controller.h"
#include "core/hub.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gamefield/view/windows/start/start_match3_start_boosters_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_windows.h"
#include "model/state/user_data.h"

namespace game {
namespace {

// The winning streak is announced while the highest completed level is in this range.
constexpr int FirstTeaserLevel = 6;
constexpr int LastTeaserLevel = 8;

} // namespace

REGISTER_COMPONENT(StartMatch3LevelWindowController);

void StartMatch3LevelWindowController::Describe(Fields<StartMatch3LevelWindowController>& fields)
{
    fields.Include<BaseStartMatch3LevelWindowController>();
    fields.Required("sbController", &StartMatch3LevelWindowController::_sbController);
    fields.Required("sbCanvas", &StartMatch3LevelWindowController::_sbCanvas);
    fields.Required("sbComingSoonCanvas", &StartMatch3LevelWindowController::_sbComingSoonCanvas);
    fields.Required("sbComingSoonDescription", &StartMatch3LevelWindowController::_sbComingSoonDescription);
    fields.Required("sbComingSoonButton", &StartMatch3LevelWindowController::_sbComingSoonButton);
    fields.Required("goalsCanvas", &StartMatch3LevelWindowController::_goalsCanvas);
}

void StartMatch3LevelWindowController::OnCreated()
{
    _sbComingSoonButton->Clicked.Connect(this, &StartMatch3LevelWindowController::OnComingSoonTap);
}

Node* StartMatch3LevelWindowController::GetTutorialElement(std::string_view target)
{
    // The button belongs to the nested controller, so its name is resolved here and other names go
    // on to the base class.
    return target == "eventInfo" ? &_sbController->HelpButton().GetNode()
                                 : BaseStartMatch3LevelWindowController::GetTutorialElement(target);
}

std::shared_ptr<LevelData> StartMatch3LevelWindowController::GetLevelData()
{
    const bool isLoaded = Game().StartLevelController().LoadNextLevel();
    // Comes before the result is looked at, so the centre is set up even on the way to ComingSoon.
    ChooseCentreBlock();
    if (isLoaded)
        return User().LevelData;

    Views().Hide(Window::StartMatch3Level);
    Views().Show(Window::ComingSoon);
    return nullptr;
}

void StartMatch3LevelWindowController::ChooseCentreBlock()
{
    const int completed = User().MaxCompletedMatch3Level();
    // The event goes before the teaser. With 7 levels completed the streak is shown if its
    // controller exists, and otherwise the teaser, as 7 lies within 6 to 8; with 9 and no event
    // the goals are shown.
    if (const auto* streak = Game().EventsController().GetEventController<StartBoostersEventController>()) {
        ShowOnly(_sbCanvas);
        _sbController->Init(streak->GetCompletedSteps());
    } else if (completed >= FirstTeaserLevel && completed <= LastTeaserLevel) {
        ShowOnly(_sbComingSoonCanvas);
        _sbComingSoonDescription->SetTerm("Match3GoalsPanel_CurrentLevel", FirstLevelOfStreak());
    } else {
        ShowOnly(_goalsCanvas);
    }
}

void StartMatch3LevelWindowController::ShowOnly(const Ref<CanvasGroup>& block)
{
    // Alpha alone would only make a block invisible. Interaction and raycasts are switched with
    // it, so that a hidden block cannot take the taps meant for the visible one.
    for (const Ref<CanvasGroup>& each : {_sbCanvas, _sbComingSoonCanvas, _goalsCanvas}) {
        each->SetAlpha(each == block ? 1 : 0);
        each->SetInteractable(each == block);
        each->SetBlocksRaycasts(each == block);
    }
}

Task<> StartMatch3LevelWindowController::OnComingSoonTap()
{
    // Awaited, so that the help opens only after this window has been hidden.
    co_await Views().AsyncHide(Window::StartMatch3Level);
    Views().Show(Window::StartBoostersEventHelp);
}

} // namespace game
