#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The window `Success`, which tells the player that a message has been sent.
class SuccessWindowController final : public BaseUIController {
public:
    static void Describe(Fields<SuccessWindowController>& fields);

private:
    void OnCreated() override;

    Ref<Button> _okButton;
    Ref<Button> _closeButton;
};

} // namespace game
