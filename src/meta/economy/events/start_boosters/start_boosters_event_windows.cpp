/*
 * Runs the streak's two windows and works out the level at which the streak begins. The event's
 * window reads the running event's controller and opens one chest for each win. The announcement
 * uses no such controller: it takes its level from the event's model, or from a default.
 */
#include "meta/economy/events/start_boosters/start_boosters_event_windows.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/events/event_windows.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"

namespace game {

REGISTER_COMPONENT(StartBoostersEventChestPresenter);
REGISTER_COMPONENT(StartBoostersEventWindowController);
REGISTER_COMPONENT(StartBoostersEventHelpWindowController);

int FirstLevelOfStreak()
{
    constexpr int DefaultLevel = 10;
    const EventModelBase* streak = Game().EventsController().GetEventProtoByType(EventType::StartBoosters);
    // The trigger names a level that must already be completed, so the streak starts at the next
    // one: a trigger of 14 gives 15. The default serves when there is no model or it has no
    // triggers.
    return streak && streak->Triggers ? streak->Triggers->CompletedLevel + 1 : DefaultLevel;
}

// A chest

void StartBoostersEventChestPresenter::Describe(Fields<StartBoostersEventChestPresenter>& fields)
{
    fields.Required("check", &StartBoostersEventChestPresenter::_check);
    fields.Required("key", &StartBoostersEventChestPresenter::_key);
    fields.Required("lockedState", &StartBoostersEventChestPresenter::_lockedState);
    fields.Required("unlockedState", &StartBoostersEventChestPresenter::_unlockedState);
}

void StartBoostersEventChestPresenter::Init(bool locked)
{
    _lockedState->SetActive(locked);
    // The tick and the key belong to the open state, so they change together with it and opposite
    // to the locked one.
    for (const Ref<Node>& part : {_check, _key, _unlockedState})
        part->SetActive(!locked);
}

// The event's window

void StartBoostersEventWindowController::Describe(Fields<StartBoostersEventWindowController>& fields)
{
    fields.Required("closeButton", &StartBoostersEventWindowController::_closeButton);
    fields.Required("playButton", &StartBoostersEventWindowController::_playButton);
    fields.Required("chests", &StartBoostersEventWindowController::_chests);
}

Task<> StartBoostersEventWindowController::Show()
{
    // Needed first, since both Report and InitChests dereference it.
    _startBoostersEventController = Game().EventsController().ShareEventController<StartBoostersEventController>();
    Report("show");
    _closeButton->Clicked.Connect(this, &StartBoostersEventWindowController::Close);
    _playButton->Clicked.Connect(this, &StartBoostersEventWindowController::Play);
    InitChests();
    return BaseUIController::Show();
}

Task<> StartBoostersEventWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void StartBoostersEventWindowController::InitChests()
{
    // Chests open in the order of the list, so the scene has to list them from the first win to
    // the last. With 2 wins the tests are 2 < 1, 2 < 2 and 2 < 3: two chests are open and the
    // third is locked. Wins beyond the number of chests leave all of them open.
    int winsNeeded = 0;
    for (const auto& chest : _chests)
        chest->Init(_startBoostersEventController->GetCompletedSteps() < ++winsNeeded);
}

void StartBoostersEventWindowController::Close()
{
    // Tells which button was used; Hide sends its own "hide" besides.
    Report("close");
    CloseToStart(Window::StartBoostersEvent);
}

void StartBoostersEventWindowController::Play()
{
    Report("play");
    PlayFrom(Window::StartBoostersEvent);
}

void StartBoostersEventWindowController::Report(std::string_view action) const
{
    _startBoostersEventController->SendStatistic("event_start_boosters_window", action);
}

// The announcement

void StartBoostersEventHelpWindowController::Describe(Fields<StartBoostersEventHelpWindowController>& fields)
{
    fields.Required("closeButton", &StartBoostersEventHelpWindowController::_closeButton);
    fields.Required("sbComingSoonDescription", &StartBoostersEventHelpWindowController::_sbComingSoonDescription);
}

Task<> StartBoostersEventHelpWindowController::Show()
{
    // The handler captures nothing, so it does not depend on the window's members.
    _closeButton->Clicked.Connect(this, [] { CloseToStart(Window::StartBoostersEventHelp); });
    _sbComingSoonDescription->SetTerm("Match3GoalsPanel_CurrentLevel", FirstLevelOfStreak());
    return BaseUIController::Show();
}

} // namespace game
