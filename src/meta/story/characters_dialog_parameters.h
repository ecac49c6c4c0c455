#pragma once

#include <functional>
#include <string>

namespace game {

/// The argument of `Window::CharactersDialog`.
struct CharacterDialogParameters {
    std::string dialogId;
    /// A plain button that closes the dialogue alone, in the place of the ring that skips the whole scenario.
    bool simpleSkipButton = false;
    std::function<void()> skipAction;
    bool controlsAnimations = false;
    bool disableSkipButton = false;
};

} // namespace game
