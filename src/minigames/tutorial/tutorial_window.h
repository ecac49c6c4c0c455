#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// A page that tells how a mini-game is played. It lies in the game's window over the game, covers it until the
/// player taps it, and then goes for good.
class TutorialWindow final : public BaseUIController {
public:
    static void Describe(Fields<TutorialWindow>& fields);

    Task<> Hide() override;

private:
    void OnCreated() override;
    Task<> Close();

    Ref<Button> _button;
    bool _closing = false;
};

} // namespace game
