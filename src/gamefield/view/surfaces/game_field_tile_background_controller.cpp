#include "gamefield/view/surfaces/game_field_tile_background_controller.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"
#include "gamefield/rules/model/game_field.h"
#include "gamefield/view/surfaces/board_mesh.h"

namespace game {
namespace {

constexpr int GridPieces = 6;
constexpr int GridUnits = 512;
/// The pieces abut in their picture, and must not blend with their neighbours there.
constexpr float PieceInset = 1.f / GridUnits;

/// For each of the `Quarters` of a covered cell, by which neighbours at that corner are covered: 4 for the one above
/// or below, 2 for the diagonal one, 1 for the one at the side.
constexpr int CoveredPieces[4][8] = {
    {0, 2, 12, 26, 24, 28, 16, 4},
    {5, 1, 3, 27, 17, 25, 13, 29},
    {35, 33, 23, 9, 11, 7, 19, 31},
    {30, 34, 32, 8, 18, 10, 22, 6},
};
/// These round off the inner corners of the outline, on the uncovered cell.
constexpr int FillerPieces[4] = {14, 15, 21, 20};

} // namespace

REGISTER_COMPONENT(GameFieldTileBackgroundController);

void GameFieldTileBackgroundController::Describe(Fields<GameFieldTileBackgroundController>& fields)
{
    fields.Required("cellType", &GameFieldTileBackgroundController::_cellType);
    fields.Required("pieces", &GameFieldTileBackgroundController::_pieces);
    fields.Required("cellSize", &GameFieldTileBackgroundController::_cellSize);
}

void GameFieldTileBackgroundController::build(const GameField& field)
{
    _field = &field;
    ++_builds;
    _dueIndexes.clear();
    _covered.clear();
    for (const int index : field.geometry.indexes())
        _covered.push_back(IsCoveredInModel(index));
    Rebuild();
}

void GameFieldTileBackgroundController::updateCell(int index, float delay)
{
    // On the clock of the chips and the effects, which change in the next frame at the earliest.
    if (_covered[index])
        engine::After(this, delay, [this, index, build = _builds] {
            if (build == _builds)
                _dueIndexes.push_back(index);
        });
}

void GameFieldTileBackgroundController::LateUpdate()
{
    if (_dueIndexes.empty())
        return;
    for (const int index : std::exchange(_dueIndexes, {}))
        _covered[index] = _covered[index] && IsCoveredInModel(index);
    Rebuild();
}

bool GameFieldTileBackgroundController::IsCoveredInModel(int index) const
{
    const auto* cell = _field->cellAt(index);
    const auto* chip = _field->chipAt(index);
    switch (_cellType) {
    case TYPE::GLASS: return cell && cell->glassCounter != 0;
    case TYPE::CRAB: return cell && cell->type == CELL_TYPE::STONE;
    case TYPE::RESIN: return cell && chip && chip->boxBlockCounter != 0;
    }
    return false;
}

bool GameFieldTileBackgroundController::IsDrawnAt(glm::ivec2 place) const
{
    return _field->geometry.isCellInField(place.x, place.y) && _covered[_field->geometry.indexedXYtoIndex(place)];
}

void GameFieldTileBackgroundController::Rebuild()
{
    BoardMesh mesh;
    for (const int index : _field->geometry.indexes())
        for (int quarter = 0; quarter < std::ssize(Quarters); ++quarter)
            AddQuarter(mesh, index, quarter);
    mesh.ShowOn(GetNode());
}

void GameFieldTileBackgroundController::AddQuarter(BoardMesh& mesh, int index, int quarter) const
{
    const Vec2 way = Quarters[quarter];
    const glm::ivec2 place = _field->geometry.indexToIndexedXY(index);
    const bool vertical = IsDrawnAt(place + glm::ivec2(0, -way.y));
    const bool diagonal = IsDrawnAt(place + glm::ivec2(way.x, -way.y));
    const bool side = IsDrawnAt(place + glm::ivec2(way.x, 0));
    if (!_covered[index] && !(vertical && side))
        return;
    const int piece =
        _covered[index] ? CoveredPieces[quarter][vertical * 4 + diagonal * 2 + side] : FillerPieces[quarter];

    // The outer columns and rows take what the inner ones leave. Rows count from the top.
    const auto gridLine = [this](int line) {
        return line == 0 ? 0 : line == GridPieces ? 1 : 0.5f + float((line - GridPieces / 2) * _cellSize) / GridUnits;
    };
    const int column = piece % GridPieces;
    const int row = GridPieces - 1 - piece / GridPieces;
    const Rect uv{{gridLine(column), gridLine(row)}, {gridLine(column + 1), gridLine(row + 1)}};

    const Vec2 size = uv.Size() * _pieces->Size();
    mesh.Add(*_pieces, {uv.min + PieceInset, uv.max - PieceInset},
             Rect::Around(Vec2(_field->geometry.indexToPosition(index)) + way * size / 2.f, size));
}

} // namespace game
