/*
 * Works out how large the camera's view must be for a board, and converts between cells and world
 * points. VisibleArea defines the window over the field; Origin and PlaceAt both build on it, so
 * they stay in step. GetCameraSize relies on the same shift of half a cell.
 */
#include "gamefield/view/screen/board_framing.h"

#include "engine/json/fields.h"
#include "gamefield/rules/geometry/geometric_util.h"

#include <algorithm>

namespace game {
namespace {

constexpr int FewestColumns = 11;
constexpr float ReferenceHeight = 1080;
/// In a window so narrow that the HUD leaves no room, the board still gets this share of the width.
constexpr float SmallestShare = 0.3f;

} // namespace

void BoardFraming::Describe(Fields<BoardFraming>& fields)
{
    fields.Add("leftUIOffset", &BoardFraming::leftUIOffset);
    fields.Add("rightUIOffset", &BoardFraming::rightUIOffset);
    fields.Add("heightOffset", &BoardFraming::heightOffset);
    fields.Add("widthOffset", &BoardFraming::widthOffset);
}

float BoardFraming::GetCameraSize(int fieldWidth, float aspect) const
{
    const auto widthToClear = [&](float column, int cells) {
        // The view is centred, so a HUD column counts on both sides. At 16:9 the reference width
        // is 1920, and a column of 315 leaves 1 - 630 / 1920 - 0.06, about 0.61.
        const float share = 1 - 2 * column / (aspect * ReferenceHeight) - 2 * widthOffset;
        return float(cells) * CellSize / std::max(share, SmallestShare);
    };
    const int columns = std::clamp(fieldWidth, FewestColumns, ViewportColumns);
    // Being shifted right, the board reaches half a cell less to the left and half a cell more to
    // the right; doubled, that is columns - 1 and columns + 1.
    const float width = std::max(widthToClear(leftUIOffset, columns - 1), widthToClear(rightUIOffset, columns + 1));
    const float height = ViewportRows * CellSize / (1 - 2 * heightOffset);
    return std::max(width / aspect, height) / 2;
}

Rect BoardFraming::VisibleArea(glm::ivec2 fieldSize)
{
    return Rect::Around({CellSize / 2, 0}, Vec2(glm::min(fieldSize, {ViewportColumns, ViewportRows})) * CellSize);
}

Vec2 BoardFraming::Origin(glm::ivec2 fieldSize)
{
    const Rect area = VisibleArea(fieldSize);
    return {area.min.x + CellSize / 2, area.max.y - CellSize / 2};
}

glm::ivec2 BoardFraming::PlaceAt(Vec2 world, const GameFieldGeometricUtil& geometry)
{
    const Rect area = VisibleArea({geometry.width(), geometry.height()});
    const Vec2 fromTopLeft(world.x - area.min.x, area.max.y - world.y);
    // floor, not truncation: a point 0.2 cells left of the window gives -1, where a plain cast
    // would give column 0.
    return glm::ivec2(glm::floor(fromTopLeft / CellSize)) + geometry.scroll();
}

} // namespace game
