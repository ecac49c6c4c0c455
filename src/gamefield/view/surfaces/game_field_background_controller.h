#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

struct GameField;

/// The floor of the board: a chequerboard under every playable cell, and a frame wherever it meets a hole or the edge
/// of the field. It stays as it is when cells change during play.
class GameFieldBackgroundController final : public Component {
public:
    void build(const GameField& field);
};

} // namespace game
