#pragma once

#include "gui/base_ui_controller.h"

#include <vector>

namespace game {

/// The window `LevelComplete`: the plain form of a win, with its money and a way home.
class LevelCompleteWindowController final : public BaseUIController {
public:
    static void Describe(Fields<LevelCompleteWindowController>& fields);

private:
    void OnStarted() override;

    std::vector<Ref<Button>> _closeButtons;
    Ref<Label> _reward;
};

} // namespace game
