#pragma once

#include "core/vocabulary.h"
#include "gui/window.h"

namespace game {

/// Closes the curtains over a level's last window, and hides it once they have met.
Task<> HideBehindCurtains(Window window);

/// The same, and then shows the world.
Task<> ReturnToWorld(Window window);

} // namespace game
