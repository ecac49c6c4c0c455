/*
 * Turns one sprite into a grid of mesh nodes under the object's node. UpdateView measures the
 * grid, drops blocks with nothing to show, and takes the offset of each remaining one from
 * SidePosition. The two share the side through a member, so it is stored before the loop.
 */
#include "world/objects/sort_object_controller.h"

#include "engine/render/bitmap.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/node.h"

#include <cmath>

namespace game {
namespace {

/// Whether any pixel of the part of `pixels` that `area` covers (in texture coordinates, from the bottom) shows.
bool AnyVisible(const engine::Bitmap& pixels, const Rect& area)
{
    const Vec2 scale = Vec2(pixels.Size());
    // Rounding outward counts pixels covered only in part; the clamp keeps the loops inside the
    // bitmap.
    const glm::ivec2 min = glm::clamp(glm::ivec2(glm::floor(area.min * scale)), glm::ivec2(0), pixels.Size());
    const glm::ivec2 max = glm::clamp(glm::ivec2(glm::ceil(area.max * scale)), glm::ivec2(0), pixels.Size());
    // Texture coordinates run from the bottom, so the row is flipped: at a height of 128, y = 0
    // reads row 127.
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            if (pixels.At(x, pixels.Size().y - 1 - y).a > 0)
                return true;
    return false;
}

} // namespace

void SortObjectController::UpdateView(Node& parent, const engine::Sprite& sprite, BrushSide side, bool)
{
    if (!sprite.texture)
        return;
    _brushBrushSide = side;
    const Vec2 size = sprite.Size();
    const Vec2 pivot = sprite.pivot * size;
    const int columns = int(std::ceil(size.x / BlockSize));
    const int rows = int(std::ceil(size.y / BlockSize));
    const Rect uv = sprite.Uv();
    const Vec2 uvPerUnit = uv.Size() / size;
    const engine::Bitmap pixels = sprite.texture->Pixels();

    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const Vec2 corner{BlockSize * float(c), BlockSize * float(r)};
            // The last column and row take the remainder: a width of 150 gives 64, 64 and 22.
            const Vec2 block = glm::min(Vec2(BlockSize), size - corner);
            const Rect blockUv{uv.min + corner * uvPerUnit, uv.min + (corner + block) * uvPerUnit};
            // An empty bitmap cannot be tested, so then each block is drawn.
            if (!pixels.IsEmpty() && !AnyVisible(pixels, blockUv))
                continue;

            engine::Mesh mesh;
            mesh.AddQuad(-pivot, block - pivot, blockUv.min, blockUv.max);
            Node& node = parent.AddChild("Lso mesh");
            auto& renderer = node.Add<engine::MeshRenderer>();
            renderer.SetSortingLayer("Sort");
            renderer.SetTexture(sprite.texture);
            renderer.SetMesh(std::move(mesh));
            node.SetLocalPosition(SidePosition({0, 0, 0}, c, r, BlockSize, BlockSize, 16, 32, 2, columns));
        }
    }
}

Vec3 SortObjectController::SidePosition(Vec3 parentPos, int i, int j, float xStep, float yStep, float zStep,
                                        float zjStep, int zjSkip, int quadCount) const
{
    float z = 0;
    switch (_brushBrushSide) {
    // With the steps UpdateView passes, a column adds 48 and a row takes off 32: (0, 0) gets 64,
    // (1, 0) 112, (0, 1) 32.
    case BrushSide::RIGHT: z = float(i) * zStep + float(i - j + zjSkip) * zjStep; break;
    case BrushSide::LEFT: {
        // Counts columns from the right end: of 3 columns, i = 2 gets k = 0, so the same depths
        // run the other way.
        const int k = quadCount - 1 - i;
        z = float(k) * zStep - float(j - zjSkip - k) * zjStep;
        break;
    }
    case BrushSide::CENTER: return {0, 0, 0};
    }
    return parentPos + Vec3(float(i) * xStep, float(j) * yStep, z);
}

} // namespace game
