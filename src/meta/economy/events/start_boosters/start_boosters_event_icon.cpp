/*
 * Shows how far the streak has come and opens its window in place of the start window. The picture
 * is picked once, in Init, from the controller's count of wins; the time left is asked of the
 * controller at every call.
 */
#include "meta/economy/events/start_boosters/start_boosters_event_icon.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/view_manager.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"

namespace game {

REGISTER_COMPONENT(StartBoostersEventIcon);

void StartBoostersEventIcon::Describe(Fields<StartBoostersEventIcon>& fields)
{
    fields.Include<OfferIconPresenter>();
    fields.Required("progressImages", &StartBoostersEventIcon::_progressImages);
    fields.Required("button", &StartBoostersEventIcon::_button);
}

void StartBoostersEventIcon::Init(const IActiveEvent& data)
{
    // Fetched before the base class runs, so that GetTimeLeft has a controller should it be asked
    // meanwhile.
    _startBoostersEventController = Game().EventsController().ShareEventController<StartBoostersEventController>();
    EventIconPresenter::Init(data);
    _button->Clicked.Connect(this, &StartBoostersEventIcon::OpenWindow);

    const int wins = _startBoostersEventController->GetCompletedSteps();
    // Takes the greatest key that is not above the wins. With keys 0, 1 and 3 and 2 wins,
    // upper_bound finds 3 and the entry before it is 1. If the map is empty or starts above the
    // wins, there is no such entry and the icon keeps its picture.
    if (const auto next = _progressImages.upper_bound(wins); next != _progressImages.begin())
        SetSpriteIfFound(*_icon, std::prev(next)->second);
    else
        Log::Error("The icon of the streak has no picture for {} wins", wins);
}

std::int64_t StartBoostersEventIcon::GetTimeLeft() const
{
    return _startBoostersEventController ? _startBoostersEventController->GetRemainingServerTime() : 0;
}

void StartBoostersEventIcon::OpenWindow()
{
    // An icon whose time is up has no window to offer in the place of the start window.
    if (Views().CurrentScene() != Scene::World || !_startBoostersEventController->IsRunning())
        return;
    _startBoostersEventController->SendStatistic("event_start_boosters_pre_start", "click");
    Views().Hide(Window::StartMatch3Level);
    Views().Show(Window::StartBoostersEvent);
}

} // namespace game
