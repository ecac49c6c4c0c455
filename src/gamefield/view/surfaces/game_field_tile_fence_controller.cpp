/*
 * Draws the fences from the corners of the grid: a corner where fences meet gets a junction
 * sprite, and adds the edges that run right and down from it. `build` copies the fences and
 * `destroyFence` only queues a removal. `Update` carries out the removals that are due and then
 * rebuilds the whole mesh.
 */
#include "gamefield/view/surfaces/game_field_tile_fence_controller.h"

#include "engine/scene/registry.h"
#include "gamefield/view/surfaces/board_mesh.h"

namespace game {
namespace {

// The edges that leave a corner of the grid. Their sum is the number of the junction's sprite.
constexpr int ToRight = 1;
constexpr int Downwards = 2;
constexpr int ToLeft = 4;
constexpr int Upwards = 8;

} // namespace

REGISTER_COMPONENT(GameFieldTileFenceController);

void GameFieldTileFenceController::build(const GameField& field)
{
    _fieldSize = {field.geometry.width(), field.geometry.height()};
    _fenceData = field.fences;
    // Removals still waiting were meant for the fences just replaced, and would otherwise strike
    // the new ones.
    _destroyEvents.clear();
    rebuild();
}

void GameFieldTileFenceController::destroyFence(int index, Direction direction, float delay)
{
    _destroyEvents.emplace(engine::Now() + delay, Fence{index, direction});
}

void GameFieldTileFenceController::Update()
{
    // `upper_bound` takes in what is due exactly now. However many fences fall in a frame, the
    // mesh is rebuilt once.
    const auto notDue = _destroyEvents.upper_bound(engine::Now());
    if (notDue == _destroyEvents.begin())
        return;
    for (auto event = _destroyEvents.begin(); event != notDue; event = _destroyEvents.erase(event))
        _fenceData.removeFence(event->second.index, event->second.side);
    rebuild();
}

/// For the top-left corner of the cell in that column and row, which may lie just outside the field.
int GameFieldTileFenceController::getPieceNumber(int x, int y) const
{
    const auto indexAt = [this](int column, int row) {
        // The column needs its own check: with a width of 9, column -1 of row 1 would give 8, the
        // last cell of row 0.
        const bool inside = column >= 0 && column < _fieldSize.x && row >= 0 && row < _fieldSize.y;
        return inside ? column + row * _fieldSize.x : NoIndex;
    };
    return _fenceData.isCellHasTopFence(indexAt(x, y)) * ToRight +
           _fenceData.isCellHasLeftFence(indexAt(x, y)) * Downwards +
           _fenceData.isCellHasTopFence(indexAt(x - 1, y)) * ToLeft +
           _fenceData.isCellHasLeftFence(indexAt(x, y - 1)) * Upwards;
}

void GameFieldTileFenceController::rebuild()
{
    BoardMesh mesh;
    for (int y = 0; y <= _fieldSize.y; ++y) {
        for (int x = 0; x <= _fieldSize.x; ++x) {
            const int junction = getPieceNumber(x, y);
            const Vec2 corner = Vec2(float(x) - 0.5f, 0.5f - float(y)) * CellSize;
            if (junction != 0)
                mesh.Add(fmt::format("fence_{}", junction), corner);
            // The edges to the left and upwards are left to the corners they come from, so none is
            // drawn twice. Junction 3 adds `fence_3`, `fence_16` and `fence_17`.
            if (junction & ToRight)
                mesh.Add("fence_16", corner + Vec2(CellSize / 2, 0));
            if (junction & Downwards)
                mesh.Add("fence_17", corner - Vec2(0, CellSize / 2));
        }
    }
    mesh.ShowOn(GetNode());
}

} // namespace game
