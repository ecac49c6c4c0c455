#pragma once

#include "gui/window.h"

#include <span>

/// Which HUD panels are on screen with each scene and each window, in the order they are shown.
namespace game::ViewConfig {

/// While no window is open.
std::span<const UiPanel> GetNeededPanels(Scene scene);

/// While `window` is the top one.
std::span<const UiPanel> GetNeededPanels(Window window);

/// Whether `window`, once opened, fills the whole screen with pictures of its own that nothing shows through, up to
/// its closing: then the world behind it needs no drawing.
bool CoversScreen(Window window);

} // namespace game::ViewConfig
