/*
 * Lays, repaints and removes the ground's tiles and keeps the borders on roads in step with their
 * neighbours. The state lives in the `KeptWorld::Tiles` given to `Keep`: tiles, border objects and
 * builder zones by cell, and brushes by tile. `SetContainers` and `Keep` must both come before the
 * first tile. A change to a tile first updates those tables, then redraws the affected borders
 * from them.
 */
#include "world/ground/tile_controller.h"

#include "core/resources/resource_manager.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "model/world/world_objects.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_borders.h"
#include "world/ground/tile_brushes.h"
#include "world/objects/world_object.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/world_object_controller.h"

#include <array>
#include <stdexcept>

namespace game {
namespace {

constexpr int BorderObjects = 4;

} // namespace

TileController::TileController(Brushes worldEditorBrushes, const WorldObjectController& templates,
                               const IResourceManager& resources)
    : _templates(templates), _resources(resources), _worldEditorBrushes(std::move(worldEditorBrushes))
{
}

void TileController::SetContainers(Node& bordersContainer, Node& tilesContainer)
{
    _bordersContainer = bordersContainer;
    _tilesContainer = tilesContainer;
}

void TileController::Keep(KeptWorld::Tiles& tiles)
{
    _kept = &tiles;
    // The first controller to keep a world leaves its brushes there; a later one takes those over,
    // because `BrushesHash` points into them. The sprite cache is emptied since it may point into
    // the brushes just given up.
    if (tiles.Brushes.empty())
        tiles.Brushes = _worldEditorBrushes;
    else
        _worldEditorBrushes = tiles.Brushes;
    _spriteBrushes.clear();
}

engine::SpritePtr TileController::GetSprite(const std::string& spriteName)
{
    if (const auto cached = _sprites.find(spriteName); cached != _sprites.end())
        return cached->second;
    engine::SpritePtr sprite = _resources.GetSpriteByName(spriteName);
    if (sprite)
        _sprites.emplace(spriteName, sprite);
    return sprite;
}

const WorldEditorBrush* TileController::GetBrush(const std::string& spriteName)
{
    if (const auto cached = _spriteBrushes.find(spriteName); cached != _spriteBrushes.end())
        return cached->second;
    for (const auto& config : _worldEditorBrushes)
        if (const WorldEditorBrush* brush = config->GetBrush(spriteName))
            return _spriteBrushes[spriteName] = brush;
    return nullptr;
}

// Enters a tile into the tables and gives it its look. `TileLoaded` goes first: it drops whatever
// other tile held the cell, and the new brush is recorded after it. A null brush is recorded as
// well.
void TileController::LayTile(TileObject& tile, std::shared_ptr<const TileModel> tileModel, engine::SpritePtr sprite,
                             const WorldEditorBrush* brush)
{
    TileLoaded(tile, {tileModel->Position, 0}, tileModel->IndexSource, brush);
    tile.SetEven(tileModel->Even);
    tile.SetIndexSource(tileModel->IndexSource);
    tile.UpdateView(std::move(sprite));
    tile.TileModel = std::move(tileModel);
    _kept->BrushesHash[&tile] = brush;
}

void TileController::ApplyTile(std::shared_ptr<const TileModel> tileModel)
{
    engine::SpritePtr sprite = GetSprite(tileModel->Name);
    const WorldEditorBrush* brush = sprite ? GetBrush(tileModel->Name) : nullptr;
    // Without a `_missingSprite`, an unknown name throws here, before anything is created, so the
    // old ground stays whole. With one, the tile is laid with a null brush and neither casts
    // borders nor receives them.
    if (!sprite && !_missingSprite)
        throw std::runtime_error(fmt::format("no tile sprite {}", tileModel->Name));
    if (!brush && !_missingSprite)
        throw std::runtime_error(fmt::format("no brush paints with {}", tileModel->Name));
    if (!sprite)
        sprite = _missingSprite;

    auto& tile = _templates.InstantiatePrefab<TileObject>(WORLD_OBJECT::TileObject, *_tilesContainer);
    LayTile(tile, tileModel, std::move(sprite), brush);
    // Ground laid over a road takes the road's borders away with it.
    if (!brush || brush->type != BRUSH_TYPE::ROAD)
        RemoveBorders(tileModel->IndexSource);

    updateBorders(tileModel->IndexSource);
    UpdateNeightsBorders(tileModel->IndexSource, tileModel->Even);
}

void TileController::RemoveTile(const TileModel& tileModel)
{
    const auto found = _kept->Tiles.find(tileModel.IndexSource);
    // Goes by the model's identity, not its cell alone: if another model's tile has since taken
    // the cell, the call does nothing.
    if (found == _kept->Tiles.end() || !found->second || found->second->TileModel.get() != &tileModel)
        return;
    TileObject& tile = *found->second;
    // The brush is keyed by the tile's address, so its entry goes while the tile still exists. The
    // neighbours are redrawn last, when the cell already reads as empty.
    _kept->BrushesHash.erase(&tile);
    tile.DestroyNode();
    _kept->Tiles.erase(found);
    RemoveBorders(tileModel.IndexSource);
    UpdateNeightsBorders(tileModel.IndexSource, tileModel.Even);
}

void TileController::ReplaceTile(const TileModel& tileModel, std::shared_ptr<const TileModel> replacement)
{
    RemoveTile(tileModel);
    ApplyTile(std::move(replacement));
}

void TileController::ApplyTileUpgrade(std::shared_ptr<UpgradeTileModel> tileModel, UpgradeObject& upgradeObject)
{
    engine::SpritePtr sprite = GetSprite(tileModel->Name);
    // Unlike in `ApplyTile`, a missing sprite throws even when `_missingSprite` is set, whereas a
    // missing brush is accepted.
    if (!sprite)
        throw std::runtime_error(fmt::format("no tile sprite {}", tileModel->Name));
    const WorldEditorBrush* brush = GetBrush(tileModel->Name);
    UpgradeVisualComponent* look = upgradeObject.CurrentUpgradeVisual();

    // A tile already in the cell is repainted in place, keeping its node, but only if it carries
    // an `UpgradeTileComponent`; otherwise it is left as it is.
    if (TileObject* laid = FindTileObjectByPosition(tileModel->IndexSource)) {
        auto* upgradeTile = laid->GetNode().Get<UpgradeTileComponent>();
        if (!upgradeTile)
            return;
        upgradeTile->Init(tileModel);
        // A tile repainted by another look belongs to the shown one now, so that its dissolve finds it.
        if (look)
            look->AddUpgradeTile(*upgradeTile);
        _kept->BrushesHash[laid] = brush;
        laid->TileModel = tileModel;
        laid->UpdateView(std::move(sprite));
    } else {
        Node& node = _templates.InstantiateGameObject(WORLD_OBJECT::UpgradeTileComponent, *_tilesContainer);
        auto& upgradeTile = node.Require<UpgradeTileComponent>();
        auto& tile = node.Require<TileObject>();
        upgradeTile.Init(tileModel);
        if (look)
            look->AddUpgradeTile(upgradeTile);
        LayTile(tile, tileModel, std::move(sprite), brush);
    }
    updateBorders(tileModel->IndexSource);
    UpdateNeightsBorders(tileModel->IndexSource, tileModel->Even);
}

// Builds tiles for an animation under a new holder beside the upgrade object, whose node must have
// a parent. They never enter the kept tables, so lookups and borders ignore them. Renderers are
// appended to `tiles`; an empty model list gives an empty holder.
Node& TileController::ApplyFakeTiles(const std::vector<std::shared_ptr<UpgradeTileModel>>& tileModels,
                                     const UpgradeObject& upgradeObject, std::vector<Ref<SpriteRenderer>>& tiles)
{
    Node& holder = upgradeObject.GetNode().Parent()->AddChild("ForAnimationObject");
    std::shared_ptr<engine::Material> shared;
    for (const auto& tileModel : tileModels) {
        Node& node = _templates.InstantiateGameObject(WORLD_OBJECT::DissolveTileObject, holder);
        auto& renderer = node.Require<SpriteRenderer>();
        // One clone serves every tile, so a value set on it changes them all together and leaves
        // the prefab's material alone.
        if (!shared)
            shared = renderer.GetMaterial()->Clone();
        renderer.SetMaterial(shared);
        node.SetPosition({tileModel->Position, BuildWorldController::TilesIndex});
        renderer.SetSprite(GetSprite(tileModel->Name));
        tiles.emplace_back(renderer);
    }
    return holder;
}

TileObject* TileController::FindTileObjectByPosition(Vec2 indexSource) const
{
    const auto found = _kept->Tiles.find(indexSource);
    return found == _kept->Tiles.end() ? nullptr : found->second.Get();
}

void TileController::ApplyBuilderZone(std::shared_ptr<const BuilderZoneModel> zone)
{
    // All keys are parsed before the first cell is written: a malformed one throws with the zones
    // unchanged. Where zones overlap, the one applied last holds the cell.
    std::vector<Vec2> cells;
    cells.reserve(zone->TilesIds.size());
    for (const std::string& key : zone->TilesIds)
        cells.push_back(GeomUtils::keyToIndex(key));
    for (const Vec2 cell : cells)
        _kept->BuilderZones[cell] = zone;
}

void TileController::RemoveBuilderZone(const BuilderZoneModel& zone)
{
    // Searches by identity rather than by the zone's tile keys, so cells that another zone has
    // taken over stay with it.
    std::erase_if(_kept->BuilderZones, [&zone](const auto& entry) { return entry.second.get() == &zone; });
}

void TileController::ReplaceBuilderZone(const BuilderZoneModel& zone,
                                        std::shared_ptr<const BuilderZoneModel> replacement)
{
    RemoveBuilderZone(zone);
    ApplyBuilderZone(std::move(replacement));
}

const BuilderZoneModel* TileController::BuilderZoneAt(Vec2 indexSource) const
{
    const auto found = _kept->BuilderZones.find(indexSource);
    return found == _kept->BuilderZones.end() ? nullptr : found->second.get();
}

void TileController::UpdateTile(Vec2 indexSource, bool even)
{
    updateBorders(indexSource);
    UpdateNeightsBorders(indexSource, even);
}

void TileController::TileLoaded(TileObject& tile, Vec3 targetPosition, Vec2 index, const WorldEditorBrush* brush)
{
    tile.GetNode().SetLocalPosition(targetPosition);
    // The ground's batch files a tile by where it lies: one left where it was made would be drawn with every frame.
    if (engine::BatchedSprite* sprite = tile.SpriteRenderer())
        sprite->Moved();
    // `operator[]` adds an empty slot for a new cell, which needs no clearing; the second test
    // keeps a tile laid again in its own cell from being destroyed.
    if (auto& slot = _kept->Tiles[index]; slot && slot.Get() != &tile) {
        // A tile laid again over an old one takes its place, and the old one goes with its entry.
        _kept->BrushesHash.erase(slot.Get());
        slot->DestroyNode();
    }
    _kept->Tiles[index] = tile;
    // When `LayTile` is the caller, the action runs before the tile's brush, model and sprite are
    // set, so a handler must not rely on them.
    if (TileLoadedAction)
        TileLoadedAction();
    if (brush && brush->type == BRUSH_TYPE::ROAD)
        CreateBorders(targetPosition, index);
}

void TileController::CreateBorders(Vec3 targetPosition, Vec2 index)
{
    auto& borders = _kept->Borders[index];
    for (const Ref<WorldObject>& border : borders)
        if (border)
            border->DestroyNode();
    borders.clear();
    borders.reserve(BorderObjects);
    for (int i = 0; i < BorderObjects; ++i) {
        auto& border = _templates.InstantiatePrefab<WorldObject>(WORLD_OBJECT::BorderObject, *_bordersContainer);
        border.SetPosition({Vec2(targetPosition), 0});
        borders.emplace_back(border);
    }
}

void TileController::RemoveBorders(Vec2 index)
{
    const auto found = _kept->Borders.find(index);
    if (found == _kept->Borders.end())
        return;
    for (const Ref<WorldObject>& border : found->second)
        if (border)
            border->DestroyNode();
    _kept->Borders.erase(found);
}

// Null covers three cases alike: no tile in the cell, a tile without an entry in `BrushesHash`,
// and one recorded with a null brush.
const WorldEditorBrush* TileController::BrushAt(Vec2 index) const
{
    const auto tile = _kept->Tiles.find(index);
    if (tile == _kept->Tiles.end() || !tile->second)
        return nullptr;
    const auto brush = _kept->BrushesHash.find(tile->second.Get());
    return brush == _kept->BrushesHash.end() ? nullptr : brush->second;
}

void TileController::UpdateNeightsBorders(Vec2 indexSource, bool even)
{
    // `even` must describe the centre's row, as the offsets differ. From the shifted cell (2, 1)
    // up-right is (3, 2); from the unshifted (2, 2) it is (2, 3).
    for (const Vec2 offset : GeomUtils::NeighboursOf(even)) {
        const Vec2 neighbour = indexSource + offset;
        if (const WorldEditorBrush* brush = BrushAt(neighbour); brush && brush->type == BRUSH_TYPE::ROAD)
            updateBorders(neighbour);
    }
}

void TileController::updateBorders(Vec2 position)
{
    const auto found = _kept->Borders.find(position);
    if (found == _kept->Borders.end())
        return;
    const std::vector<Ref<WorldObject>>& objects = found->second;
    // The objects are blanked first, because the picks below set only those that show something; a
    // cell that is no longer a road ends up blank.
    for (const Ref<WorldObject>& object : objects)
        if (object)
            object->UpdateView(nullptr);

    const WorldEditorBrush* own = BrushAt(position);
    if (!own || own->type != BRUSH_TYPE::ROAD)
        return;

    const GeomUtils::Neighbours& neighbours = GeomUtils::NeighboursOf(GeomUtils::IsEven(position.y));
    std::array<const WorldEditorBorder*, 8> borders{};
    unsigned mask = 0;
    // Each bordered `TILE` neighbour sets its slot's bit. Ground up-right (slot 0) and down (slot
    // 6) gives 1 + 64 = 65; `PickBorders` then takes the row for 1, and object 0 shows variant 3
    // of the up-right border, object 1 variant 10 of the lower one, the rest nothing.
    for (int slot = 0; slot < 8; ++slot) {
        const WorldEditorBrush* brush = BrushAt(position + neighbours[slot]);
        if (brush && brush->type == BRUSH_TYPE::TILE && brush->border) {
            borders[slot] = &*brush->border;
            mask |= 1u << slot;
        }
    }

    const BorderPicks picks = PickBorders(mask);
    for (std::size_t i = 0; i < picks.size() && i < objects.size(); ++i) {
        // `PickBorders` picks only from slots whose bit is set, so `borders[pick.from]` is never
        // null for a pick that shows.
        const BorderPick& pick = picks[i];
        if (!pick.Shows() || !objects[i])
            continue;
        // A border without the sprite asked for leaves the object empty: a fault of the brush, not of the ground.
        const WorldEditorBorder& border = *borders[std::size_t(pick.from)];
        if (std::size_t(pick.variant) < border.variants.size())
            objects[i]->UpdateView(GetSprite(border.variants[std::size_t(pick.variant)]));
    }
}

// Forgets the tiles and borders without destroying their nodes, and does nothing if `Keep` was
// never called.
void TileController::Dispose()
{
    if (!_kept)
        return;
    _kept->Tiles.clear();
    _kept->Borders.clear();
}

} // namespace game
