#include "worldeditor/layers/tile_edit_controller.h"

#include "engine/scene/node.h"
#include "model/world/world_objects.h"
#include "world/constructions/tile_object.h"
#include "world/ground/tile_controller.h"
#include "world/scene/world_layers.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/model/editor_model.h"

#include <algorithm>

namespace editor {

REGISTER_EDITOR_LAYER(EditableType::Tile, TileEditController);

TileEditController::TileEditController(const EditorLayerContext& context)
    : _tilesModel(context.document.WorldModel().Tiles),
      _ground(context.layers.TileController()),
      _visibility(context.data),
      _checker(_ground.GetSprite(std::string(EditorResourceManager::MissingTextureName)))
{
    _ground.SetMissingSprite(_checker);
}

void TileEditController::SetContainers(const EditorContainers& containers)
{
    _kept = &containers.kept.tiles;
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
    _kept->BrushesHash.clear();
}

void TileEditController::Lay(const std::shared_ptr<game::TileModel>& tileModel, std::size_t index)
{
    try {
        _ground.ApplyTile(tileModel);
    } catch (const std::exception& error) {
        engine::Log::Error("{}: [{}] {}: {}", File, index, tileModel->Name, error.what());
    }
}

void TileEditController::ApplyTile(const std::shared_ptr<game::TileModel>& tileModel)
{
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
    if (*same != tileModel) {
        (*same)->Name = tileModel->Name;
        ApplyTile(*same);
    }
    return false;
}

void TileEditController::RemoveTile(const game::TileModel& tileModel)
{
    const auto listed = std::ranges::find(_tilesModel, &tileModel, &std::shared_ptr<game::TileModel>::get);
    if (listed == _tilesModel.end())
        return;
    const std::shared_ptr<game::TileModel> kept = *listed;
    _tilesModel.erase(listed);
    _ground.RemoveTile(*kept);
}

void TileEditController::ReplaceTile(const game::TileModel& tileModel, std::shared_ptr<game::TileModel> replacement)
{
    const auto listed = std::ranges::find(_tilesModel, &tileModel, &std::shared_ptr<game::TileModel>::get);
    if (listed == _tilesModel.end())
        return;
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
