#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// Tells a player who has won every level that more are on their way.
class ComingSoonWindowController final : public BaseUIController {
public:
    static void Describe(Fields<ComingSoonWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void OnCreated() override;

    Ref<Button> _continueButton;
    Ref<Button> _closeButton;
};

} // namespace game
