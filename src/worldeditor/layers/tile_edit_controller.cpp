/*
 * Edits the document's tile list and has the world's ground layer show the result. Tiles, borders
 * and the brush last used on each tile live in tables reached through _kept, which SetContainers
 * also hands to the ground, so it must run before anything is laid or painted. Painting reuses the
 * tile object already in a cell through Repaint, while a cell without one goes through ApplyTile
 * and Lay.
 */
#include "worldeditor/layers/tile_edit_controller.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "model/world/world_objects.h"
#include "world/constructions/tile_object.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_brushes.h"
#include "world/ground/tile_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_object_controller.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/model/editor_model.h"

#include <algorithm>

namespace editor {

REGISTER_EDITOR_LAYER(EditableType::Tile, TileEditController);

// _checker is fetched through _ground, so _ground must stay declared before it in the class:
// members are initialised in declaration order.
TileEditController::TileEditController(const EditorLayerContext& context)
    : _tilesModel(context.document.WorldModel().Tiles),
      _ground(context.layers.TileController()),
      _templates(context.layers.WorldObjectController()),
      _visibility(context.data),
      _checker(_ground.GetSprite(std::string(EditorResourceManager::MissingTextureName)))
{
    _ground.SetMissingSprite(_checker);
}

void TileEditController::SetContainers(const EditorContainers& containers)
{
    // Only the address is stored, so the tables must outlive this controller's use of them.
    _kept = &containers.kept.tiles;
    _bordersContainer = &containers.borders;
    _ground.SetContainers(containers.borders, containers.tiles);
    _ground.Keep(*_kept);
    _visibility.Follow(HideType::Tiles, containers.tiles);
    _visibility.Follow(HideType::Borders, containers.borders);
}

engine::Task<> TileEditController::Build()
{
    for (std::size_t i = 0; i < _tilesModel.size(); ++i)
        Lay(_tilesModel[i], i);
    _visibility.Apply();
    co_return;
}

void TileEditController::Clear()
{
    if (!_kept)
        return;
    _kept->Tiles.clear();
    _kept->Borders.clear();
    // The keys are tile addresses: a leftover entry could match a new tile created at the same
    // address and make Paint skip its cell.
    _kept->BrushesHash.clear();
}

void TileEditController::Lay(const std::shared_ptr<game::TileModel>& tileModel, std::size_t index)
{
    // Catching here lets Build go on to the next entry, and it also means that callers of
    // ApplyTile, AddTile and ReplaceTile get no sign of a failure except the log.
    try {
        _ground.ApplyTile(tileModel);
    } catch (const std::exception& error) {
        engine::Log::Error("{}: [{}] {}: {}", File, index, tileModel->Name, error.what());
    }
}

void TileEditController::ApplyTile(const std::shared_ptr<game::TileModel>& tileModel)
{
    // The search only supplies the index for the log. A model that is not listed is still laid,
    // and is reported with the list's size, such as [5] for a list of five.
    const auto listed = std::ranges::find(_tilesModel, tileModel);
    Lay(tileModel, std::size_t(listed - _tilesModel.begin()));
}

bool TileEditController::AddTile(const std::shared_ptr<game::TileModel>& tileModel)
{
    const auto same = std::ranges::find(_tilesModel, tileModel->Position, &game::TileModel::Position);
    if (same == _tilesModel.end()) {
        _tilesModel.push_back(tileModel);
        ApplyTile(tileModel);
        return true;
    }
    // Only the name is copied and the passed model is then dropped, so later edits must go to the
    // listed one. Passing the listed model itself does nothing.
    if (*same != tileModel) {
        (*same)->Name = tileModel->Name;
        ApplyTile(*same);
    }
    return false;
}

bool TileEditController::Paint(engine::Vec2 cell, const game::WorldEditorBrush& brush, engine::Random& chance)
{
    if (brush.variants.empty())
        throw std::out_of_range("a brush without pictures paints nothing");
    game::TileObject* tile = FindTileObjectByPosition(cell);
    // Brushes are compared by address, not by content. Returning before the pick also means that a
    // skipped cell uses up no random number.
    if (tile && _ground.BrushesHash().contains(tile) && _ground.BrushesHash().at(tile) == &brush)
        return false;

    const bool even = game::GeomUtils::IsEven(cell.y);
    const engine::Vec2 position(game::GeomUtils::GetTargetPosition(cell));
    const std::string& picture = chance.Pick(brush.variants);

    // The model that the document lists for the cell, by its tile or by its place, is the one painted, so that it keeps
    // its place in the file and the tile shows what the document holds; a cell without one gets a new one at the end.
    auto listed = _tilesModel.end();
    if (tile && tile->TileModel)
        listed = std::ranges::find(_tilesModel, tile->TileModel.get(), &std::shared_ptr<game::TileModel>::get);
    // Finds an entry that is listed but has no tile, such as one that Lay logged and skipped;
    // without this a second entry for the same position would be appended.
    if (listed == _tilesModel.end())
        listed = std::ranges::find(_tilesModel, position, &game::TileModel::Position);
    if (listed == _tilesModel.end())
        listed = _tilesModel.insert(_tilesModel.end(), std::make_shared<game::TileModel>());
    const std::shared_ptr<game::TileModel> model = *listed;
    // The model is filled in before it is shown, because Repaint and Lay read these fields.
    model->IndexSource = cell;
    model->Even = even;
    model->Position = position;
    model->Name = picture;
    if (tile)
        Repaint(*tile, model, brush);
    else
        ApplyTile(model);
    return true;
}

void TileEditController::Repaint(game::TileObject& tile, const std::shared_ptr<game::TileModel>& model,
                                 const game::WorldEditorBrush& brush)
{
    tile.SetEven(model->Even);
    tile.SetIndexSource(model->IndexSource);
    tile.TileModel = model;
    engine::SpritePtr sprite = _ground.GetSprite(model->Name);
    tile.UpdateView(sprite ? std::move(sprite) : _checker);
    _kept->BrushesHash[&tile] = &brush;
    // A road takes four border objects; a former road keeps its four, empty while it is ground, for when it is again.
    if (brush.type == game::BRUSH_TYPE::ROAD) {
        auto& borders = _kept->Borders[model->IndexSource];
        // An incomplete set is replaced whole: two borders are dropped and four made, while a full
        // set of four is reused, so painting road over road adds no objects.
        if (borders.size() < 4) {
            borders.clear();
            for (int i = 0; i < 4; ++i) {
                auto& border = _templates.InstantiatePrefab<game::WorldObject>(game::WORLD_OBJECT::BorderObject,
                                                                               *_bordersContainer);
                border.SetPosition({model->Position, 0});
                borders.emplace_back(border);
            }
        }
    }
    _ground.UpdateTile(model->IndexSource, model->Even);
}

void TileEditController::RemoveTile(const game::TileModel& tileModel)
{
    const auto listed = std::ranges::find(_tilesModel, &tileModel, &std::shared_ptr<game::TileModel>::get);
    if (listed == _tilesModel.end())
        return;
    // The list may hold the last owner of the model that tileModel refers to, so this copy keeps
    // it alive past the erase until the ground has removed it.
    const std::shared_ptr<game::TileModel> kept = *listed;
    _tilesModel.erase(listed);
    _ground.RemoveTile(*kept);
}

void TileEditController::ReplaceTile(const game::TileModel& tileModel, std::shared_ptr<game::TileModel> replacement)
{
    const auto listed = std::ranges::find(_tilesModel, &tileModel, &std::shared_ptr<game::TileModel>::get);
    if (listed == _tilesModel.end())
        return;
    // The old tile leaves the ground before the new one is laid; in the other order, a replacement
    // on the same cell could be removed with it.
    const std::shared_ptr<game::TileModel> old = std::exchange(*listed, replacement);
    _ground.RemoveTile(*old);
    Lay(replacement, std::size_t(listed - _tilesModel.begin()));
}

game::TileObject* TileEditController::FindTileObjectByPosition(engine::Vec2 indexSource) const
{
    if (!_kept)
        return nullptr;
    const auto found = _kept->Tiles.find(indexSource);
    return found == _kept->Tiles.end() ? nullptr : found->second.Get();
}

} // namespace editor
