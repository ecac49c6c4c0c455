#include "gamefield/view/surfaces/game_field_tile_road_controller.h"

#include "engine/scene/registry.h"
#include "gamefield/rules/geometry/geometric_util.h"
#include "gamefield/view/surfaces/board_mesh.h"

#include <array>
#include <map>

namespace game {
namespace {

// The ways in which the road leaves a cell.
constexpr int Top = 1;
constexpr int Right = 2;
constexpr int Down = 4;
constexpr int Left = 8;

/// The number of the sprite at each of the `Quarters`.
const std::map<int, std::array<int, 4>> Pieces = {
    {Top, {3, 4, 8, 7}},
    {Right, {13, 14, 20, 19}},
    {Down, {1, 2, 10, 9}},
    {Left, {17, 18, 24, 23}},
    {Top | Right, {3, 16, 20, 11}},
    {Top | Down, {3, 4, 10, 9}},
    {Top | Left, {15, 4, 12, 23}},
    {Right | Down, {5, 14, 22, 9}},
    {Right | Left, {17, 14, 20, 23}},
    {Down | Left, {17, 6, 10, 21}},
};

/// 0 unless the cells are neighbours.
int getDirection(int from, int to, int width)
{
    const int step = to - from;
    return step == 1 ? Right : step == -1 ? Left : step == -width ? Top : step == width ? Down : 0;
}

} // namespace

REGISTER_COMPONENT(GameFieldTileRoadController);

void GameFieldTileRoadController::build(const GameFieldGeometricUtil& geometry, std::span<const int> road)
{
    // A cell that the path visits twice is drawn as on its last visit.
    std::map<int, int> ways;
    for (std::size_t i = 0; i < road.size(); ++i) {
        const int back = i > 0 ? getDirection(road[i], road[i - 1], geometry.width()) : 0;
        const int on = i + 1 < road.size() ? getDirection(road[i], road[i + 1], geometry.width()) : 0;
        ways[road[i]] = back | on;
    }

    BoardMesh mesh;
    for (const auto& [index, way] : ways)
        for (int quarter = 0; way != 0 && quarter < std::ssize(Quarters); ++quarter)
            mesh.Add(fmt::format("road_{}", Pieces.at(way)[quarter]),
                     Vec2(geometry.indexToPosition(index)) + Quarters[quarter] * (CellSize / 4));
    mesh.ShowOn(GetNode());
}

} // namespace game
