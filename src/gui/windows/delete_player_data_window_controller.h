#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The window `DeletePlayerData`. Once the player has confirmed and the server has taken note, it erases all that the
/// game has stored, and quits.
class DeletePlayerDataWindowController final : public BaseUIController {
public:
    static void Describe(Fields<DeletePlayerDataWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void OnStarted() override;
    Task<> DeleteData();

    Ref<Button> _yesButton;
    Ref<Button> _noButton;
};

} // namespace game
