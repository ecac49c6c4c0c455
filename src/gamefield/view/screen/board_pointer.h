#pragma once

namespace game {

class GameFieldLogicController;
struct GameFieldTutorialStepData;

/// Turns presses, drags and releases of the pointer into the cells that the rules are told of.
class BoardPointer {
public:
    /// Once a frame, while no window is open.
    void Feed(GameFieldLogicController& logic, const GameFieldTutorialStepData* step);

private:
    /// The pointer went down on the board and is still held.
    bool _dragMode = false;
};

} // namespace game
