#pragma once

#include <functional>
#include <string>

namespace game {

/// The argument of `Window::CharactersDialog`.
struct CharacterDialogParameters {
    std::string dialogId;
    bool simpleSkipButton = false;
    std::function<void()> skipAction;
    bool controlsAnimations = false;
};

} // namespace game
