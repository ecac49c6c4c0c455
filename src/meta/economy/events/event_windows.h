#pragma once

#include "core/vocabulary.h"
#include "gui/window.h"

#include <cstdint>

// What the windows of all events do alike.
namespace game {

/// Writes the time that an event has left, or that it is up.
void ShowTimeLeft(Label& timer, std::int64_t milliseconds);

/// Closes `window` and goes back to the start of a level.
void CloseToStart(Window window);

/// Closes `window` and, once it is gone, offers the next level; to a player who has no life, lives.
Task<> PlayFrom(Window window);

/// Closes `window` and, once it is gone, opens the help page, which leads back to it or else on to the next level.
Task<> OpenHelpFrom(Window window, Window helpWindow, bool leadsToLevel = false);

} // namespace game
