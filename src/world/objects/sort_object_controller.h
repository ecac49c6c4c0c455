#pragma once

#include "core/vocabulary.h"
#include "engine/render/sprite.h"
#include "model/world/world_objects.h"

namespace game {

/// Builds the view of a long sorted object, such as a fence or a wall that runs along the grid and is anchored by its
/// left or right end. One sprite cannot sort rightly among the others, since parts of it lie in front of some objects
/// and behind others, so its picture is cut into square blocks of a tile's width, each drawn at a depth of its own
/// along the grid. Blocks with no visible pixel are left out.
class SortObjectController {
public:
    /// The side of a block, in world units.
    static constexpr float BlockSize = 64;

    /// Makes the blocks of `sprite` under `parent`, which stands where the sprite's pivot goes.
    void UpdateView(Node& parent, const engine::Sprite& sprite, BrushSide side, bool isObject);

    /// The offset of block (`i`, `j`) from the object, its depth included: each column further from the anchored end
    /// lies nearer, each row higher lies farther.
    Vec3 SidePosition(Vec3 parentPos, int i, int j, float xStep, float yStep, float zStep, float zjStep, int zjSkip,
                      int quadCount) const;

private:
    BrushSide _brushBrushSide = BrushSide::CENTER;
};

} // namespace game
