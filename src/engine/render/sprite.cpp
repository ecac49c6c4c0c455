/*
 * Builds the quads of nine-slice sprites. `AddSliced` and `AddTiled` differ in one flag passed to
 * `AddSlices`, which lays out columns and rows apart, with a `SlicedAxis` each, and adds a quad
 * for every pairing of a row piece with a column piece. Slices without length yield no piece.
 */
#include "engine/render/sprite.h"

#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Tiles grow rather than become more than this along one side.
constexpr float MostTiles = 128;

/// How one axis of a nine-slice sprite is laid over one axis of an area.
struct SlicedAxis {
    SlicedAxis(const Sprite& sprite, const Rect& area, int axis, float scale)
    {
        const float low = axis == 0 ? sprite.border.left : sprite.border.bottom;
        const float high = axis == 0 ? sprite.border.right : sprite.border.top;
        const float unitsPerPixel = scale / sprite.pixelsPerUnit;
        // Two borders of 10 pixels at one unit each need 20 units; an area 10 wide gives min(1, 10
        // / 20) = 0.5, so each takes 5. Without borders the division is skipped.
        const float shrunk = low + high > 0 ? std::min(unitsPerPixel, area.Size()[axis] / (low + high)) : 0;
        at = {area.min[axis], area.min[axis] + low * shrunk, area.max[axis] - high * shrunk, area.max[axis]};

        const Rect& pixels = sprite.rect;
        uv = Vec4(pixels.min[axis], pixels.min[axis] + low, pixels.max[axis] - high, pixels.max[axis]) /
             float(sprite.texture->Size()[axis]);
        // A middle 1280 units long with tiles of 5 gets tiles of 10. The second term also keeps
        // the step above zero when the borders leave no middle pixels; with a step of zero the
        // loop in `ForEachPiece` would not end.
        tileLength = std::max((pixels.Size()[axis] - low - high) * unitsPerPixel, (at[2] - at[1]) / MostTiles);
    }

    /// Calls `visit(from, to, uvFrom, uvTo)` for each piece.
    void ForEachPiece(bool tiled, auto visit) const
    {
        for (int slice = 0; slice < 3; ++slice) {
            const float length = at[slice + 1] - at[slice];
            if (length <= 0)
                continue;
            const float step = tiled && slice == 1 ? tileLength : length;
            for (int i = 0; float(i) * step < length; ++i) {
                const float from = at[slice] + float(i) * step;
                // A middle of 10 with tiles of 4 gives pieces of 4, 4 and 2; the last ends exactly
                // at the slice's edge and shows half the tile.
                const float to = float(i + 1) * step < length ? at[slice] + float(i + 1) * step : at[slice + 1];
                visit(from, to, uv[slice], Lerp(uv[slice], uv[slice + 1], (to - from) / step));
            }
        }
    }

    Vec4 at;
    Vec4 uv;
    float tileLength;
};

void AddSlices(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale, bool tiled)
{
    const SlicedAxis columns(sprite, area, 0, scale);
    const SlicedAxis rows(sprite, area, 1, scale);
    rows.ForEachPiece(tiled, [&](float bottom, float top, float vBottom, float vTop) {
        columns.ForEachPiece(tiled, [&](float left, float right, float uLeft, float uRight) {
            mesh.AddQuad({left, bottom}, {right, top}, {uLeft, vBottom}, {uRight, vTop});
        });
    });
}

} // namespace

SpritePtr Sprite::Of(TexturePtr texture)
{
    // Read before the texture is moved into the sprite.
    const Vec2 size = texture->Size();
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .rect = {Vec2(0), size}});
}

void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale)
{
    AddSlices(mesh, sprite, area, scale, false);
}

void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale)
{
    AddSlices(mesh, sprite, area, scale, true);
}

} // namespace engine
