#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// Asks whether to skip the mini-game whose id it is given. Success means that the player chose to.
class SkipMiniGameWindowController final : public BaseUIControllerWith<std::string> {
public:
    static void Describe(Fields<SkipMiniGameWindowController>& fields);

    Task<> Hide() override;

private:
    void HandleArguments(std::string gameId) override;
    void Answer(std::string_view action, bool skip);
    void Report(std::string_view action) const;

    Ref<Button> _closeButton;
    Ref<Button> _backButton;
    Ref<Button> _quitButton;
    std::string _gameId;
};

} // namespace game
