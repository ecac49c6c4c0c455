#include "worldeditor/layers/builders_zone_edit_controller.h"

#include "engine/base/random.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "model/world/world_model.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_layers.h"
#include "worldeditor/layers/zone_marks.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/id_check.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace editor {
namespace {

using CellSet = std::set<std::pair<int, int>>;

std::pair<int, int> CellOf(Vec2 index)
{
    return {int(std::lround(index.x)), int(std::lround(index.y))};
}

std::pair<int, int> CellAt(Vec2 position)
{
    return CellOf(game::GeomUtils::CalcTileIndex({position, 0}));
}

/// Appends `element` unless the list holds it, or an element of its id, which it then replaces.
template <class Element>
void Merge(game::Elements<Element>& into, const std::shared_ptr<Element>& element)
{
    if (std::ranges::find(into, element) != into.end())
        return;
    if constexpr (requires { element->ID; }) {
        if (!element->ID.empty())
            if (const auto same = std::ranges::find(into, element->ID, &Element::ID); same != into.end()) {
                *same = element;
                return;
            }
    } else {
        const auto same = std::ranges::find(into, element->IndexSource, &Element::IndexSource);
        if (same != into.end()) {
            *same = element;
            return;
        }
    }
    into.push_back(element);
}

/// The elements of the list whose position lies on one of the cells, in the list's order.
template <class Element>
void CollectByPosition(const game::Elements<Element>& list, const CellSet& cells, game::Elements<Element>& into)
{
    for (const auto& element : list)
        if (element && cells.contains(CellAt(element->Position)))
            Merge(into, element);
}

/// Says where other files name the zone that is renamed or removed, which then name nothing.
void WarnOfNames(std::string_view id, const game::WorldModel& world, EditorData& data)
{
    if (!EditorInterface::Exists())
        return;
    if (std::string warning = EditorInterface::Current().Names().Warning(id, world); !warning.empty()) {
        Log::Warning("{}", warning);
        data.SetStatus(std::move(warning));
    }
}

} // namespace

REGISTER_EDITOR_LAYER(EditableType::BuilderZone, BuildersZoneEditController);
REGISTER_COMPONENT(BuilderZoneTile);

void BuilderZoneTile::ChangeColor(Color color)
{
    if (auto* renderer = GetNode().Get<engine::SpriteRenderer>())
        renderer->SetColor(color);
}

BuildersZoneEditController::BuildersZoneEditController(const EditorLayerContext& context)
    : _builderZonesModels(context.document.WorldModel().BuilderZoneModels),
      _document(context.document),
      _data(context.data),
      _folders(context.worldFolder)
{
}

BuildersZoneEditController::~BuildersZoneEditController() = default;

void BuildersZoneEditController::SetContainers(const EditorContainers& containers)
{
    _builderZoneContainer = containers.builderZoneTiles;
}

engine::Task<> BuildersZoneEditController::Build()
{
    const bool drawn = !_tiles.empty() && !_showAll;
    _tiles.clear();
    if (_showAll)
        ShowAll(true);
    else if (drawn && _currentBuilderZone)
        BuildZone(_currentBuilderZone);
    co_return;
}

void BuildersZoneEditController::Clear()
{
    // The drawn cells go with the container; what was shown is drawn again by the next build.
}

std::shared_ptr<game::BuilderZoneModel> BuildersZoneEditController::CreateBuilderZone() const
{
    static engine::Random random(std::random_device{}());
    auto zone = std::make_shared<game::BuilderZoneModel>();
    zone->ID = fmt::format("BuilderZone_{}", random.Range(0, 10000));
    return zone;
}

std::optional<std::string> BuildersZoneEditController::AddBuilderZone(std::shared_ptr<game::BuilderZoneModel> zone)
{
    if (auto why = IdCheck::ZoneFolder(zone->ID))
        return fmt::format("No zone \"{}\": {}", zone->ID, *why);
    if (auto why = IdCheck::Unique(zone->ID, _builderZonesModels))
        return why;
    if (auto why = _folders.Create(zone->ID))
        return why;
    _builderZonesModels.push_back(std::move(zone));
    return std::nullopt;
}

std::optional<std::string> BuildersZoneEditController::RemoveBuilderZone(const game::BuilderZoneModel& zone)
{
    const auto listed = std::ranges::find(_builderZonesModels, zone.ID, &game::BuilderZoneModel::ID);
    if (listed == _builderZonesModels.end())
        return fmt::format("There is no zone \"{}\"", zone.ID);
    // A zone read with an id that names no folder of its own has none to delete: the refusal is logged, and it goes.
    if (auto why = _folders.Delete(zone.ID); why && !IdCheck::ZoneFolder(zone.ID))
        return why;
    if (*listed == _currentBuilderZone) {
        DestroyZone();
        _currentBuilderZone.reset();
    }
    const std::string id = zone.ID;
    _builderZonesModels.erase(listed);
    WarnOfNames(id, _document.WorldModel(), _data);
    return std::nullopt;
}

std::optional<std::string> BuildersZoneEditController::Rename(game::BuilderZoneModel& zone, const std::string& id)
{
    if (zone.ID == id)
        return std::nullopt;
    if (auto why = IdCheck::ZoneFolder(id))
        return fmt::format("The zone cannot be named \"{}\": {}", id, *why);
    if (auto why = IdCheck::Unique(id, _builderZonesModels, &zone))
        return why;
    // A zone whose own id names no folder has none to move: it gets the new one.
    if (auto why = IdCheck::ZoneFolder(zone.ID) ? _folders.Create(id) : _folders.Rename(zone.ID, id))
        return why;
    const std::string old = std::exchange(zone.ID, id);
    WarnOfNames(old, _document.WorldModel(), _data);
    return std::nullopt;
}

BuilderZoneTile& BuildersZoneEditController::ApplyTile(Vec2 cell, Color color)
{
    Node& node = ZoneMarks::Make(ZoneMarks::BuilderCell, *_builderZoneContainer, game::GeomUtils::indexToKey(cell),
                                 Vec2(game::GeomUtils::GetTargetPosition(cell)));
    auto& tile = node.Require<BuilderZoneTile>();
    tile.Init(cell);
    tile.ChangeColor(Color(color.r, color.g, color.b, TileAlpha));
    _tiles.emplace_back(tile);
    return tile;
}

void BuildersZoneEditController::Draw(const game::BuilderZoneModel& zone, Color color)
{
    if (!_builderZoneContainer)
        return;
    for (const std::string& key : zone.TilesIds) {
        try {
            ApplyTile(game::GeomUtils::keyToIndex(key), color);
        } catch (const std::invalid_argument& error) {
            Log::Error("builderZone.json: {}: {}", zone.ID, error.what());
        }
    }
}

void BuildersZoneEditController::BuildZone(std::shared_ptr<game::BuilderZoneModel> zone)
{
    ShowAll(false);
    DestroyZone();
    _currentBuilderZone = std::move(zone);
    if (_currentBuilderZone)
        Draw(*_currentBuilderZone, BuilderZoneColors[0].second);
}

void BuildersZoneEditController::DestroyZone()
{
    for (const Ref<BuilderZoneTile>& tile : _tiles)
        if (tile)
            tile->GetNode().Destroy();
    _tiles.clear();
}

bool BuildersZoneEditController::EditTile(Vec2 cell, bool add)
{
    if (!_currentBuilderZone || _showAll)
        return false;
    const std::string key = game::GeomUtils::indexToKey(cell);
    auto& keys = _currentBuilderZone->TilesIds;
    const auto listed = std::ranges::find(keys, key);
    if (add) {
        if (listed != keys.end())
            return false;
        keys.push_back(key);
        if (_builderZoneContainer)
            ApplyTile(cell, BuilderZoneColors[0].second);
        return true;
    }
    if (listed == keys.end())
        return false;
    keys.erase(listed);
    const auto drawn = std::ranges::find_if(
        _tiles, [&](const Ref<BuilderZoneTile>& tile) { return tile && CellOf(tile->IndexSource()) == CellOf(cell); });
    if (drawn != _tiles.end()) {
        (*drawn)->GetNode().Destroy();
        _tiles.erase(drawn);
    }
    return true;
}

void BuildersZoneEditController::ShowAll(bool show)
{
    DestroyZone();
    _showAll = show;
    if (!show)
        return;
    for (std::size_t i = 0; i < _builderZonesModels.size(); ++i)
        Draw(*_builderZonesModels[i], BuilderZoneColors[i % BuilderZoneColors.size()].second);
}

game::WorldModel BuildersZoneEditController::GetZoneObjects(const game::BuilderZoneModel& zone,
                                                            const WorldEditorController* editor) const
{
    const game::WorldModel& world = _document.WorldModel();
    CellSet cells;
    std::vector<Vec2> ordered;
    for (const std::string& key : zone.TilesIds) {
        try {
            const Vec2 cell = game::GeomUtils::keyToIndex(key);
            if (cells.insert(CellOf(cell)).second)
                ordered.push_back(cell);
        } catch (const std::invalid_argument& error) {
            Log::Error("builderZone.json: {}: {}", zone.ID, error.what());
        }
    }

    game::WorldModel collected;
    CollectByPosition(world.Lights, cells, collected.Lights);
    if (editor && editor->HasController(EditableType::Sort)) {
        // Decorations by the tile that each stands on, as the layer files them.
        bool told = false;
        for (const Vec2 cell : ordered)
            for (game::BaseEditorObject* view : editor->GetController(EditableType::Sort).GetObjectsByIndex(cell)) {
                const auto* object = dynamic_cast<game::WorldObject*>(view);
                const game::SortObjectModel* model = object ? object->Model() : nullptr;
                const auto listed =
                    model ? std::ranges::find(world.SortObjects, model, &std::shared_ptr<game::SortObjectModel>::get)
                          : world.SortObjects.end();
                if (listed == world.SortObjects.end()) {
                    if (!std::exchange(told, true))
                        Log::Warning("crop of {}: a view on {} shows no decoration of the document, and stays", zone.ID,
                                     game::GeomUtils::indexToKey(cell));
                    continue;
                }
                Merge(collected.SortObjects, *listed);
            }
    } else {
        CollectByPosition(world.SortObjects, cells, collected.SortObjects);
    }
    CollectByPosition(world.Prefabs, cells, collected.Prefabs);
    CollectByPosition(world.DisappearanceObjectModels, cells, collected.DisappearanceObjectModels);
    CollectByPosition(world.KeyObjects, cells, collected.KeyObjects);
    for (const auto& tile : world.Tiles)
        if (tile && cells.contains(CellOf(tile->IndexSource)))
            Merge(collected.Tiles, tile);
    return collected;
}

std::optional<std::string> BuildersZoneEditController::Crop(const game::BuilderZoneModel& zone, SaveController& save,
                                                            const WorldEditorController* editor)
{
    const auto folder = _folders.FolderOf(zone.ID);
    if (!folder) {
        std::string why = fmt::format("The zone \"{}\" is not cropped: {}", zone.ID, *IdCheck::ZoneFolder(zone.ID));
        Log::Error("{}", why);
        return why;
    }
    // The zone's files as they are, with what its cells hold now, each element once.
    game::WorldModel zoneDocument;
    try {
        ReadZoneFiles(*folder, zoneDocument);
    } catch (const WorldFolderError& error) {
        std::string why = fmt::format("The zone \"{}\" is not cropped: {}", zone.ID, error.what());
        Log::Error("{}", why);
        return why;
    }
    const game::WorldModel collected = GetZoneObjects(zone, editor);
    ForEachZoneList(zoneDocument, collected, [](auto& into, const auto& from) {
        for (const auto& element : from)
            Merge(into, element);
    });
    return save.SaveBuildersZone(zoneDocument, zone, _folders);
}

std::optional<std::string> BuildersZoneEditController::Crop(const game::BuilderZoneModel& zone)
{
    IEditorSystemController& system = SystemController();
    WorldEditorController& editor = system.WorldEditorController();
    if (auto why = Crop(zone, system.SaveController(), &editor))
        return why;
    editor.BuildController().HandlerReload();
    return std::nullopt;
}

} // namespace editor
