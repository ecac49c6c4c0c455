/*
 * Shows the streak that the owning window passes to Init, as a text and as one chest with its
 * matching progress image. The help button leads away from the start window to the window of the
 * event.
 */
#include "gamefield/view/windows/start/start_match3_start_boosters_controller.h"

#include "core/game_controller.h"
#include "core/hub.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"

namespace game {
namespace {

void OnHelpClick()
{
    // The event may have ended since the block was filled; then the statistic is left out, but the
    // windows still change.
    if (auto* streak = Game().EventsController().GetEventController<StartBoostersEventController>())
        streak->SendStatistic("event_start_boosters_pre_start", "click", "");
    Views().Hide(Window::StartMatch3Level);
    Views().Show(Window::StartBoostersEvent);
}

} // namespace

REGISTER_COMPONENT(StartMatch3StartBoostersController);

void StartMatch3StartBoostersController::Describe(Fields<StartMatch3StartBoostersController>& fields)
{
    fields.Required("images", &StartMatch3StartBoostersController::_images);
    fields.Required("progressImages", &StartMatch3StartBoostersController::_progressImages);
    fields.Required("progressText", &StartMatch3StartBoostersController::_progressText);
    fields.Required("helpButton", &StartMatch3StartBoostersController::_helpButton);
}

void StartMatch3StartBoostersController::Init(int chestLevel)
{
    _helpButton->Clicked.Connect(this, OnHelpClick);
    if (_images.size() != _progressImages.size())
        Log::Error("{} is set up wrongly: it needs one progress image for each chest.", GetNode().Path());

    _progressText->SetText(fmt::format("{}/3", chestLevel));
    // The shorter list bounds the loop, so a mismatch is logged above but never indexed past the
    // end. A chestLevel of 2 gives "2/3" and lights only index 2; index 0 stands for no wins.
    for (int i = 0; i < std::min(std::ssize(_images), std::ssize(_progressImages)); ++i) {
        _images[i]->SetActive(i == chestLevel);
        _progressImages[i]->SetActive(i == chestLevel);
    }
}

} // namespace game
