#pragma once

#include "engine/base/random.h"
#include "gamefield/rules/model/game_field.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/rules/model/moves.h"

#include <optional>

namespace support {

/// A drag from one cell to its neighbour, or a tap when both are the same.
struct Gesture {
    bool IsTap() const { return from == to; }
    bool operator==(const Gesture&) const = default;

    int from;
    int to;
};

/// A move that a player with a simple eye for the open goals might make, or none if the field offers none. It looks
/// only at what the move itself would hit, not at the cascade after it. `searched` are the possible moves of the
/// field, when it has just searched them itself.
std::optional<Gesture> ChooseGesture(const game::GameField& field, const game::LevelData& level, engine::Random& random,
                                     const std::vector<game::PossibleMoveData>* searched = nullptr);

} // namespace support
