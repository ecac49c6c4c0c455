#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// Tells the player why the game cannot start, and quits when they have read it or after a while.
class StartFailureWindow final : public Component {
public:
    static void Describe(Fields<StartFailureWindow>& fields);

    void Show(std::string_view reason);

private:
    Ref<Label> _reason;
    Ref<Button> _quitButton;
};

} // namespace game
