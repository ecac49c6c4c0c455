#pragma once

#include "gamefield/rules/model/game_field.h"
#include "gamefield/rules/model/moves.h"

#include <vector>

namespace engine {
class Random;
}

namespace game {

/// Looks for an arrangement of the loose plain chips in view that offers a move and holds no match. Where shuffling
/// alone finds none, it gives one chip after another the most frequent colour. It works on a copy of the field, in
/// batches small enough for a frame.
class Reshuffler {
public:
    Reshuffler(const GameField& field, engine::Random& random);

    /// Whether it has found an arrangement or given up.
    bool IsDone() const { return _done; }
    /// Tries the next few arrangements.
    void doReshuffle();
    /// Where each loose chip goes; empty unless an arrangement has been found.
    const std::vector<ReshuffleMove>& transformation() const { return _transformation; }

private:
    bool TryArrangement();
    bool RecolorOneChip();

    GameField _trial;
    engine::Random& _random;
    std::vector<GameFieldChipData> _movingChips;
    std::vector<int> _fromIndexes;
    std::vector<int> _toIndexes;
    std::vector<ReshuffleMove> _transformation;
    int _dominantColor = 0;
    int _attempts = 0;
    bool _done = false;
};

} // namespace game
