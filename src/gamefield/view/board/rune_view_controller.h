#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "gamefield/rules/model/rune_data.h"

namespace game {

/// Draws a rune: one picture over a block of cells.
class RuneViewController final : public Component {
public:
    /// `anchor` is the centre of the block's top-left cell.
    void setData(RUNE_TYPE type, Vec3 anchor);
    /// Shrinks away in front of the chips, and is destroyed.
    void Vanish();
};

} // namespace game
