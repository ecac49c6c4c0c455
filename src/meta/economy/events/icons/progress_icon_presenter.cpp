/*
 * Ties an event icon to the controller of its own event, for the time left and for taps, and fills
 * the bar and its text. Init must find the controller before the base Init runs; derived icons
 * reach it through Event and supply OnTap.
 */
#include "meta/economy/events/icons/progress_icon_presenter.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/events/events_controller.h"

namespace game {

void ProgressIconPresenter::Describe(Fields<ProgressIconPresenter>& fields)
{
    fields.Include<OfferIconPresenter>();
    fields.Required("button", &ProgressIconPresenter::_button);
    fields.Required("progress", &ProgressIconPresenter::_progress);
    fields.Required("progressText", &ProgressIconPresenter::_progressText);
}

void ProgressIconPresenter::Init(const IActiveEvent& data)
{
    // By id, since one run may still be ending while the next of its kind begins.
    OfferController* controller = Game().EventsController().GetEventControllerById(data.Id);
    // The pointer shares ownership with the controller and points at its OfferController part, so
    // the icon can still ask it after the event has ended.
    _controller = {controller->shared_from_this(), controller};
    _button->Clicked.Connect(this, [this] {
        if (Views().CurrentScene() == Scene::World && _controller->IsRunning())
            OnTap();
    });
    // Last, as it ends in Update, which reads GetTimeLeft; without a controller that gives 0 and
    // the time would seem to be up.
    EventIconPresenter::Init(data);
}

std::int64_t ProgressIconPresenter::GetTimeLeft() const
{
    return _controller ? _controller->GetRemainingServerTime() : 0;
}

void ProgressIconPresenter::SetupProgress(int value, int maxValue)
{
    _progress->SetRange(0, float(maxValue));
    _progress->SetValue(float(value));
    SetProgressText(value, maxValue);
}

void ProgressIconPresenter::SetProgressText(int value, int maxValue)
{
    _progressText->SetText(fmt::format("{0}/{1}", value, maxValue));
}

void ProgressIconPresenter::OpenInsteadOfStart(Window window)
{
    Views().Hide(Window::StartMatch3Level);
    Views().Show(window);
}

} // namespace game
