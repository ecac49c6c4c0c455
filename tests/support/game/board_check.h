#pragma once

#include <string>

namespace game {
class GameFieldComponentController;
}

namespace support {

/// What the board shows that the model does not hold; empty when the two agree. For a board that has come to rest.
std::string FindBoardDifference(game::GameFieldComponentController& screen);

} // namespace support
