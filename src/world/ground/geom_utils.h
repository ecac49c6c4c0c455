#pragma once

#include "core/vocabulary.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace game {

/// The staggered isometric grid of the world: diamonds 64 wide and 32 high, rows 16 apart, every odd row shifted right
/// by half a tile. "Even" always names the shifted rows, the odd ones: stored world files rely on it.
///
/// An index is (column, row) as two whole floats; its key is "x_y". The world and the editor share this one class.
class GeomUtils {
public:
    static constexpr float TileWidth = 64;
    static constexpr float TileHeight = 32;
    static constexpr float RowStep = TileHeight / 2;

    /// The eight neighbours of a tile, by slot: up-right, down-right, down-left, up-left (sharing an edge), then up,
    /// right, down, left (touching a corner). The slot is the bit number of a border mask.
    using Neighbours = std::array<Vec2, 8>;
    static const Neighbours neights;      ///< Of a tile in an unshifted row.
    static const Neighbours even_neights; ///< Of a tile in a shifted row.
    static const Neighbours& NeighboursOf(bool even) { return even ? even_neights : neights; }

    /// The camera through which screen points are turned into world points.
    static void init(const Camera* camera) { _mainCamera = camera; }
    static const Camera* MainCamera() { return _mainCamera; }

    /// True for the shifted rows: y = 1, 3, -1, ...
    static bool IsEven(float y);
    /// The centre of a tile, at depth 0.
    static Vec3 GetTargetPosition(Vec2 indexSource);
    /// The tile that holds a point: a screen point when `calcPos`, otherwise a world point.
    static Vec2 CalcTileIndex(Vec3 position, bool calcPos = false);
    /// A screen point (pixels from the bottom left) on the world, through the main camera.
    static Vec2 CalcTilePosition(Vec3 position);
    static std::string indexToKey(Vec2 position);
    /// Throws on a key that is not two whole numbers joined by "_".
    static Vec2 keyToIndex(std::string_view key);
    /// A map point lifted into the world with its y as its depth.
    static Vec3 GetIsometricPosition(Vec2 point) { return {point.x, point.y, point.y}; }

private:
    static inline const Camera* _mainCamera = nullptr;
};

/// Box tests that the world runs against the camera's view.
struct BoundsExtensions {
    /// With `anyPointInside`, a strict overlap of x and y, where touching is not enough; otherwise the ordinary test on
    /// all three axes, where it is.
    static bool Intersects(const Rect& bound, const Rect& check, bool anyPointInside);
};

/// A tile index as a key of a hash table.
struct TileIndexHash {
    std::size_t operator()(Vec2 index) const
    {
        const auto x = std::uint32_t(std::int32_t(index.x));
        const auto y = std::uint32_t(std::int32_t(index.y));
        return std::hash<std::uint64_t>()(std::uint64_t(x) << 32 | y);
    }
};

} // namespace game
