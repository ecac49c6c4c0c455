#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The window `HardUpdate`, which sends the player to the store for a newer version.
class HardUpdateWindowController final : public BaseUIController {
public:
    static void Describe(Fields<HardUpdateWindowController>& fields);

    Task<> Hide() override;

private:
    void OnCreated() override;

    Ref<Button> _closeButton;
    Ref<Button> _updateButton;
};

} // namespace game
