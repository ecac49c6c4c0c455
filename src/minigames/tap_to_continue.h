#pragma once

namespace engine {
class CanvasGroup;
}

namespace game {

/// Fades in the plate that asks the player to tap on once a picture is whole, a moment after the picture settles, and
/// then lets it breathe; it never grows so faint that it cannot be read.
void ShowTapToContinue(engine::CanvasGroup& plate);

} // namespace game
