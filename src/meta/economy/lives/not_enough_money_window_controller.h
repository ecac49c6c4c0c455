#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The window `NotEnough`: its opener's title and text about what is lacking, and the way to the next level.
class NotEnoughMoneyWindowController final : public BaseUIControllerWith<std::pair<std::string, std::string>> {
public:
    static void Describe(Fields<NotEnoughMoneyWindowController>& fields);

private:
    void HandleArguments(std::pair<std::string, std::string> argument) override;

    Ref<Button> _closeButtons;
    Ref<Button> _toTheLevelButton;
    Ref<Label> _notEnoughText;
    Ref<Label> _notEnoughTitleText;
};

} // namespace game
