/*
 * Converts between tile indices, world points, screen points and text keys of the staggered grid.
 * `GetTargetPosition` gives a tile's centre and `CalcTileIndex` finds the tile back from a point.
 * Only the screen conversion needs state: the camera handed to `init`.
 */
#include "world/ground/geom_utils.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace game {

const GeomUtils::Neighbours GeomUtils::neights{{{0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {0, 2}, {1, 0}, {0, -2}, {-1, 0}}};
const GeomUtils::Neighbours GeomUtils::even_neights{
    {{1, 1}, {1, -1}, {0, -1}, {0, 1}, {0, 2}, {1, 0}, {0, -2}, {-1, 0}}};

bool GeomUtils::IsEven(float y)
{
    // `fmod` keeps the sign, so row -1 gives -1; `abs` makes it count as shifted too.
    return int(std::abs(std::fmod(y, 2.f))) == 1;
}

Vec3 GeomUtils::GetTargetPosition(Vec2 indexSource)
{
    const float shift = IsEven(indexSource.y) ? TileWidth / 2 : 0;
    return {indexSource.x * TileWidth + shift, indexSource.y * RowStep, 0};
}

Vec2 GeomUtils::CalcTileIndex(Vec3 position, bool calcPos)
{
    const Vec2 point = calcPos ? CalcTilePosition(position) : Vec2(position);
    const float u = point.x * 0.015625f;
    const float v = point.y * 0.03125f;
    // `a` and `b` number the bands between the diamonds' slanted edges; their difference is the
    // row and half their sum the column. The centre (32, 16) of tile (0, 1) gives u = v = 0.5, a =
    // 0, b = 1, hence (0, 1).
    const float a = std::floor(u + 0.5f - v);
    const float b = std::floor(u + 0.5f + v);
    return {std::floor((a + b) * 0.5f), b - a};
}

Vec2 GeomUtils::CalcTilePosition(Vec3 position)
{
    if (!_mainCamera)
        throw std::logic_error("GeomUtils has no camera");
    const Vec2 screen = _mainCamera->PixelSize();
    // Works out to the screen's height over twice the camera's size: 650 pixels at size 325 make
    // one pixel a unit.
    const float pixelsPerUnit = 325 / _mainCamera->Size() * (screen.y / 650);
    const Vec2 offset = (Vec2(position) - screen * 0.5f) / pixelsPerUnit;
    return offset + Vec2(_mainCamera->GetNode().Position());
}

std::string GeomUtils::indexToKey(Vec2 position)
{
    return std::to_string(int(position.x)) + "_" + std::to_string(int(position.y));
}

Vec2 GeomUtils::keyToIndex(std::string_view key)
{
    const auto separator = key.find('_');
    int x = 0;
    int y = 0;
    // A part must be a number to its last character, so "3a", an empty part or an overflowing one
    // fails.
    const auto readPart = [&](std::string_view text, int& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    };
    if (separator == std::string_view::npos || !readPart(key.substr(0, separator), x) ||
        !readPart(key.substr(separator + 1, key.find('_', separator + 1) - separator - 1), y))
        throw std::invalid_argument("not a tile key: " + std::string(key));
    return {float(x), float(y)};
}

bool BoundsExtensions::Intersects(const Rect& bound, const Rect& check, bool anyPointInside)
{
    if (anyPointInside)
        return check.min.x < bound.max.x && check.max.x > bound.min.x && check.min.y < bound.max.y &&
               check.max.y > bound.min.y;
    return bound.Overlaps(check);
}

} // namespace game
