#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "gamefield/rules/model/game_field.h"

#include <map>

namespace game {

/// Draws all fences as one mesh. It keeps a copy of them, so that a broken one stays until the hit is seen.
class GameFieldTileFenceController final : public Component {
public:
    void build(const GameField& field);
    void destroyFence(int index, Direction direction, float delay);
    const GameFieldFenceData& Shown() const { return _fenceData; }

private:
    struct Fence {
        int index;
        Direction side;
    };

    void Update() override;
    int getPieceNumber(int x, int y) const;
    void rebuild();

    glm::ivec2 _fieldSize{0};
    GameFieldFenceData _fenceData;
    /// By the time at which they fall due.
    std::multimap<double, Fence> _destroyEvents;
};

} // namespace game
