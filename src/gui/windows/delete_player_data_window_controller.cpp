/*
 * Asks for confirmation and then deletes the player's data in DeleteData, a coroutine that waits
 * for the result of the delete event before anything local is touched. Success ends in
 * EraseEverythingAndQuit; failure puts the no-internet window in this one's place. Refusing
 * returns to the player data window.
 */
#include "gui/windows/delete_player_data_window_controller.h"

#include "core/game_controller.h"
#include "engine/platform/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "gui/windows/no_internet_window_controller.h"
#include "model/saving/user_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

void Report(std::string_view action)
{
    Statistics().SendActionsEvent("delete_data", action);
}

void EraseEverythingAndQuit()
{
    // Whatever could write a file anew is stopped first.
    Statistics().Stop();
    Game().UserController().DeprecateSaveUser();
    Game().UserController().ClearState();
    engine::Engine::Current().RequestQuit();
}

} // namespace

REGISTER_COMPONENT(DeletePlayerDataWindowController);

void DeletePlayerDataWindowController::Describe(Fields<DeletePlayerDataWindowController>& fields)
{
    fields.Required("yesButton", &DeletePlayerDataWindowController::_yesButton);
    fields.Required("noButton", &DeletePlayerDataWindowController::_noButton);
}

void DeletePlayerDataWindowController::OnStarted()
{
    _yesButton->Clicked.Connect(this, &DeletePlayerDataWindowController::DeleteData);
    _noButton->Clicked.Connect(this, [] {
        Report("cancel");
        Views().Hide(Window::DeletePlayerData);
        Views().Show(Window::PlayerData);
    });
}

Task<> DeletePlayerDataWindowController::Show()
{
    Report("show");
    return BaseUIController::Show();
}

Task<> DeletePlayerDataWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

Task<> DeletePlayerDataWindowController::DeleteData()
{
    Report("accept");
    // Loading starts before the wait, so it spans the whole request; the failure path has to end
    // it again.
    Hub().LoaderController().StartLoading(Scene::Match3);
    if (co_await Statistics().SendDeleteUserEventAsync())
        co_return EraseEverythingAndQuit();

    Views().Hide(Window::DeletePlayerData);
    // Names this window as the wanted one, so a retry that finds a connection brings back the
    // question rather than deleting at once.
    Views().Show(Window::NoInternet, NoInternetWindowParameter{Window::DeletePlayerData, nullptr});
    Hub().LoaderController().EndLoad(Scene::Match3);
}

} // namespace game
