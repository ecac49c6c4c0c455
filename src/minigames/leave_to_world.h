#pragma once

#include "engine/base/routine.h"

namespace game {

enum class Window;

/// Takes a finished mini-game's window away behind the loader: the loader comes up over it, the window goes a moment
/// later, and the loader then opens onto the world. Part of the routine that awaits it, and stops with it.
engine::Routine LeaveToWorld(Window window);

} // namespace game
