#pragma once

namespace game {

class GameFieldLogicController;
struct GameFieldTutorialStepData;

/// Turns presses, drags and releases of the pointer into the cells that the rules are told of.
class BoardPointer {
public:
    /// Once a frame, while no window is open. In `freePlay`, with no booster armed and no lesson running, returns the
    /// cell of a pinwheel that the player has just tapped, which a tap does not set off; otherwise `NoIndex`.
    int Feed(GameFieldLogicController& logic, const GameFieldTutorialStepData* step, bool freePlay);

private:
    /// The pointer went down on the board and is still held.
    bool _dragMode = false;
    /// The pinwheel that the pointer went down on, when nothing else was to come of the press.
    int _pressedPinwheel = -1;
};

} // namespace game
