/*
 * Fills the window from the booster it was opened with, then waits for a press of the accept
 * button, which hides the window and reports the close to its receiver.
 */
#include "gamefield/view/windows/boosters/unlock_boosters_window_controller.h"

#include "core/hub.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/booster_config.h"

namespace game {

REGISTER_COMPONENT(UnlockBoostersWindowController);

void UnlockBoostersWindowController::Describe(Fields<UnlockBoostersWindowController>& fields)
{
    fields.Required("boosterImage", &UnlockBoostersWindowController::_boosterImage);
    fields.Required("counterText", &UnlockBoostersWindowController::_counterText);
    fields.Required("titleText", &UnlockBoostersWindowController::_titleText);
    fields.Required("acceptButton", &UnlockBoostersWindowController::_acceptButton);
}

void UnlockBoostersWindowController::HandleArguments(GamefieldBoosterModel booster)
{
    // For NONE the picture and title stay as they were, while the count below is still written.
    if (booster.type != GamefieldBoosterType::NONE) {
        _boosterImage->SetSprite(BoosterConfig::SpriteOf(booster.type));
        // The enum's number is part of the text key: type 3 looks up
        // "BoosterUnlockWindow_Title_3", so renumbering the types changes the titles.
        _titleText->SetTerm(fmt::format("BoosterUnlockWindow_Title_{}", int(booster.type)));
    }
    _counterText->SetText(fmt::format("x{}", booster.amountInPack));
    _acceptButton->Clicked.Connect(this, &UnlockBoostersWindowController::AcceptButtonClickHandler);
}

void UnlockBoostersWindowController::AcceptButtonClickHandler()
{
    // Disconnected first, so that a second press cannot report the close again.
    _acceptButton->Clicked.Disconnect(this);
    Views().Hide(Window::UnlockBoosters);
    Receiver().OnWindowClosed(Window::UnlockBoosters, true);
}

} // namespace game
