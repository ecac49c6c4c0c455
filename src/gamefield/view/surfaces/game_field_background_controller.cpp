#include "gamefield/view/surfaces/game_field_background_controller.h"

#include "engine/scene/registry.h"
#include "gamefield/rules/model/game_field.h"
#include "gamefield/view/surfaces/board_mesh.h"

namespace game {
namespace {

constexpr float BorderWidth = 40;
// Distances from the centre of a cell: to that of a half side, of a border, and of a neighbour's nearest quarter.
constexpr float HalfSide = CellSize / 4;
constexpr float Border = (CellSize + BorderWidth) / 2;
constexpr float Beyond = CellSize * 3 / 4;

/// How the frame's pieces are turned at each of the `Quarters`, in degrees.
struct CornerTurns {
    float horizontalBorder, verticalBorder, innerCorner, outerCorner;
};
constexpr CornerTurns Turns[] = {{0, 90, 0, 90}, {0, -90, 90, 0}, {180, -90, 180, -90}, {180, 90, -90, 180}};

/// An obstacle without layers is there for good, and is drawn like no cell at all.
bool IsHole(const GameField& field, glm::ivec2 place)
{
    if (!field.geometry.isCellInField(place.x, place.y))
        return true;
    const auto* cell = field.cellAt(field.geometry.indexedXYtoIndex(place));
    if (!cell)
        return true;
    const bool obstacle =
        cell->type == CELL_TYPE::BLOCK || cell->type == CELL_TYPE::STATUE || cell->type == CELL_TYPE::FLOWER_BED;
    return obstacle && cell->blockCounter == 0;
}

/// The part of the frame at one corner of a cell. Where the frame turns inwards, one piece covers both of its arms.
void AddFrame(BoardMesh& mesh, const GameField& field, int index, int quarter)
{
    const Vec2 way = Quarters[quarter];
    const CornerTurns& turns = Turns[quarter];
    const Vec2 center = field.geometry.indexToPosition(index);
    const glm::ivec2 place = field.geometry.indexToIndexedXY(index);
    const bool openVertically = IsHole(field, place + glm::ivec2(0, -way.y));
    const bool openSideways = IsHole(field, place + glm::ivec2(way.x, 0));
    const bool openDiagonally = IsHole(field, place + glm::ivec2(way.x, -way.y));

    if (openVertically && openDiagonally)
        mesh.Add("tile_2", center + way * Vec2(HalfSide, Border), turns.horizontalBorder);
    if (openVertically && !openDiagonally)
        mesh.Add("tile_3", center + way * Vec2(HalfSide, Beyond), turns.innerCorner);
    if (openSideways && openDiagonally)
        mesh.Add("tile_2", center + way * Vec2(Border, HalfSide), turns.verticalBorder);
    if (openVertically && openSideways && openDiagonally)
        mesh.Add("tile_1", center + way * Border, turns.outerCorner);
}

} // namespace

REGISTER_COMPONENT(GameFieldBackgroundController);

void GameFieldBackgroundController::build(const GameField& field)
{
    const GameFieldGeometricUtil& geometry = field.geometry;
    BoardMesh mesh;
    for (const int index : geometry.indexes()) {
        const glm::ivec2 place = geometry.indexToIndexedXY(index);
        if (IsHole(field, place))
            continue;
        const bool odd = (place.x + place.y + geometry.width()) % 2 == 1;
        mesh.Add(odd ? "tile_5" : "tile_4", geometry.indexToPosition(index));
        for (int quarter = 0; quarter < std::ssize(Quarters); ++quarter)
            AddFrame(mesh, field, index, quarter);
    }
    mesh.ShowOn(GetNode());
}

} // namespace game
