/*
 * Builds lock zones from their models and opens them again. Building a zone greys its tiles, what
 * stands on them and the buildings it names, adds clouds, and records in the shared counts each
 * key it holds. Opening a zone hands those same counts to the zone component, which uses them to
 * tell what another zone still holds. Lights are worked out anew from the counts after each
 * change, so the counts have to be up to date by then. The container and the kept zones must both
 * be set before a zone is built.
 */
#include "world/zones/lock_zone_controller.h"

#include "core/resources/resource_manager.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/state/user_data.h"
#include "model/world/world_model.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/light_component.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/zones/lock_zone_component.h"

#include <algorithm>

namespace game {
namespace {

constexpr Color Unlocked{1, 1, 1, 1};

/// Clouds float over everything on the map.
constexpr float CloudDepth = -9000;

/// The sprite that a veil dims a cell without ground with: any diamond of the ground.
constexpr std::string_view VeilSprite = "tile_sand_0";

/// Logs a key or id of a zone that names nothing there; the zone is built without it.
void LogBadEntry(const WorldModel& world, const LockZoneModel& zone, std::string_view what)
{
    // Stays -1 when the world has no zone list or the model is not in it. The search compares
    // addresses, not ids, so two zones with the same id still log their own places.
    std::ptrdiff_t index = -1;
    if (const auto& zones = world.LockZones) {
        const auto place = std::ranges::find(*zones, &zone, &std::shared_ptr<LockZoneModel>::get);
        if (place != zones->end())
            index = place - zones->begin();
    }
    Log::Error("lockZones.json: [{}] {}: {}", index, zone.ID, what);
}

} // namespace

LockZoneController::LockZoneController(const WorldModel& world, KeyObjectController& buildings,
                                       SortObjectsController& objects, TileController& tiles,
                                       DisappearanceObjectController& roofs, const LightController& lights,
                                       const IResourceManager& resources)
    : _world(world),
      _buildings(buildings),
      _objects(objects),
      _tiles(tiles),
      _roofs(roofs),
      _lights(lights),
      _resources(resources)
{
}

void LockZoneController::SetContainer(Node& lockZoneContainer)
{
    _lockZoneContainer = lockZoneContainer;
}

// Has to run before any other method that reads or changes zones, as they use the pointer without
// a check. Only the address is stored, so the holder must outlive this controller's use of it.
void LockZoneController::Keep(KeptWorld::Zones& zones)
{
    _kept = &zones;
}

engine::SpritePtr LockZoneController::GetSprite(const std::string& spriteName)
{
    // The lookup adds an empty entry for a new name, and the reference lets the loaded sprite fill
    // it. A name that yielded no sprite is asked for again at the next call.
    auto& sprite = _sprites[spriteName];
    if (!sprite)
        sprite = _resources.GetSpriteByName(spriteName);
    return sprite;
}

int LockZoneController::HoldersOf(const std::string& key) const
{
    // A plain find leaves the map as it is, where the index operator would add a zero entry for
    // each key asked about. A tile listed by two zones gives 2, and 1 once either of them has let
    // go of it.
    const auto count = _kept->TileCounts.find(key);
    return count == _kept->TileCounts.end() ? 0 : count->second;
}

WorldObject* LockZoneController::FindSortObject(std::string_view id) const
{
    for (const Ref<WorldObject>& object : _objects.Objects())
        if (object && object->Id() == id)
            return object.Get();
    return nullptr;
}

void LockZoneController::TintSortedObjects(Vec2 index, std::vector<Ref<WorldObject>>& into) const
{
    // Objects are appended to what the list already holds, so a tile's borders, added earlier, are
    // kept. A cell with no entry in the index adds nothing.
    const auto& indexed = _objects.ObjectsIndexes();
    if (const auto found = indexed.find(index); found != indexed.end())
        for (const Ref<WorldObject>& object : found->second)
            if (object) {
                object->SetColor(LockZoneComponent::TileColor);
                into.push_back(object);
            }
}

void LockZoneController::ApplyLockZone(std::shared_ptr<LockZoneModel> lockZoneModel)
{
    Node& node = _lockZoneContainer->AddChild(lockZoneModel->ID);
    auto& zone = node.Add<LockZoneComponent>();
    zone.Init(lockZoneModel);
    // The zone is listed before its contents are built, so GetZoneById finds it from here on.
    _kept->Zones.push_back(zone);

    // A key that throws is logged and skipped before the count, so it is never held. A cell
    // without ground is counted all the same: BuildTile returns null for it without throwing, and
    // lights over it must go dark too.
    for (const std::string& key : lockZoneModel->TilesIds) {
        try {
            if (TileObject* tile = BuildTile(key, zone))
                zone.AddTile(*tile);
        } catch (const std::invalid_argument& error) {
            LogBadEntry(_world, *lockZoneModel, error.what());
            continue;
        }
        ++_kept->TileCounts[key];
    }
    for (const auto& cloud : lockZoneModel->LockZoneDecorModels)
        zone.AddDecor(ApplyCloud(*cloud, zone));

    // Runs after the tiles, which have just greyed all that stands on them; done earlier, the
    // white would be painted over.
    for (const std::string& id : lockZoneModel->Except)
        if (WorldObject* object = FindSortObject(id)) {
            object->SetColor(Unlocked);
            zone.AddExcept(*object);
        }
    // Additional objects are counted by their id in the same map as the tile keys. An id listed
    // both here and among the exceptions ends up grey, since this loop runs later.
    for (const std::string& id : lockZoneModel->Additionals)
        if (WorldObject* object = FindSortObject(id)) {
            zone.AddAdditional(*object);
            object->SetColor(LockZoneComponent::TileColor);
            ++_kept->TileCounts[id];
        }

    const game::KeyObjectController& buildings = _buildings;
    const auto tint = [&](const std::vector<std::string>& ids, Color color) {
        for (const std::string& id : ids)
            if (const Building* building = buildings.GetBuilding(id))
                TintBuilding(*building, color);
            else
                LogBadEntry(_world, *lockZoneModel, fmt::format("no building {}", id));
    };
    // The order decides for an id in both lists: it is greyed first and then set to white, so the
    // ignore list wins. Both also override the part colours that the tiles gave.
    tint(lockZoneModel->KeyObjectIds, LockZoneComponent::TileColor);
    tint(lockZoneModel->IgnoreKeyObjectIds, Unlocked);
    HideLightsUnderClouds();
}

void LockZoneController::HideLightsUnderClouds() const
{
    // Each light is set either way, not only hidden, so one pass serves both building and opening.
    // The light's position becomes a tile index and then a key, which must read exactly as the
    // zone's tile list writes it for the count to be found.
    for (const Ref<BaseLightComponent>& light : _lights.LightComponents())
        if (light)
            light->SetUnderClouds(
                HoldersOf(GeomUtils::indexToKey(GeomUtils::CalcTileIndex(Vec3(light->GetModel().Position, 0)))) > 0);
}

TileObject* LockZoneController::BuildTile(const std::string& key, LockZoneComponent& zone)
{
    // A malformed key is expected to surface as std::invalid_argument, which ApplyLockZone catches
    // for this one tile. The key is parsed before anything is changed, so nothing is half built by
    // then.
    const Vec2 index = GeomUtils::keyToIndex(key);
    TileObject* tile = _tiles.FindTileObjectByPosition(index);
    if (!tile) {
        // A cell without ground: a veil of the zone's own dims it.
        LockZoneComponent::Veil veil{.index = index};
        // The veil is a child of the zone's node, named by the tile key, and the objects it greys
        // are kept in the veil, as there is no tile to record them on.
        Node& node = zone.GetNode().AddChild(key);
        node.SetPosition(GeomUtils::GetTargetPosition(index));
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(GetSprite(std::string(VeilSprite)));
        renderer.SetColor(VeilColor);
        veil.node = node;
        TintSortedObjects(index, veil.objects);
        zone.AddVeil(std::move(veil));
        return nullptr;
    }

    tile->ChangeColor(LockZoneComponent::TileColor);
    // Borders are stored apart from the sorted objects, so they are greyed here and recorded on
    // the tile beside them.
    const auto& borders = _tiles.Borders();
    if (const auto found = borders.find(index); found != borders.end())
        for (const Ref<WorldObject>& border : found->second)
            if (border) {
                border->SetColor(LockZoneComponent::TileColor);
                tile->WorldObjects.push_back(border);
            }
    TintSortedObjects(index, tile->WorldObjects);

    for (Building* building : _buildings.Buildings()) {
        const UpgradeObject* upgrade = building->CurrentUpgradeObject();
        const UpgradeVisualComponent* visual = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
        if (!visual)
            continue;
        // A building in full mode is greyed as a whole by the one tile under its position, and its
        // other tiles skip it. Otherwise each tile greys just the parts whose source index is its
        // own: with parts at (2,3) and (2,4), locking (2,3) leaves the second part as it was.
        const bool whole = building->KeyObjectModel().LockZoneModeFull;
        if (whole && GeomUtils::CalcTileIndex(building->Position()) != index)
            continue;
        for (UpgradePartComponent* part : visual->UpgradePartComponents())
            if (whole || part->IndexSource() == index) {
                part->ChangeColor(LockZoneComponent::TileColor);
                tile->UpgradePartComponents.push_back(*part);
            }
    }
    // A roof over a closed zone stays as it is, whatever the camera does.
    for (const Ref<RoofUpgradeObject>& roof : _roofs.DisappearanceObjects())
        if (roof && roof->IndexSource() == index) {
            roof->Lock();
            tile->DisappearanceObjects.push_back(roof);
        }
    tile->SetIndexSource(index);
    return tile;
}

LockZoneDecor& LockZoneController::ApplyCloud(const LockZoneDecorModel& lockZoneDecorModel, LockZoneComponent& zone)
{
    // Being a child of the zone's node, the cloud is placed relative to that node.
    Node& node = zone.GetNode().AddChild(lockZoneDecorModel.ID);
    node.SetLocalPosition({lockZoneDecorModel.Position, CloudDepth});
    node.SetLocalScale({lockZoneDecorModel.Scale, 0});
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.SetSprite(GetSprite(lockZoneDecorModel.Name));
    renderer.SetFlipX(lockZoneDecorModel.Flip);
    renderer.SetSortingLayer("Above");
    return node.Add<LockZoneDecor>();
}

LockZoneComponent* LockZoneController::GetZoneById(std::string_view id) const
{
    for (const Ref<LockZoneComponent>& zone : _kept->Zones)
        if (zone && zone->Id() == id)
            return zone.Get();
    return nullptr;
}

void LockZoneController::UnlockZoneById(std::string_view id, bool isLock)
{
    // Locking takes the first model with that id and builds it through ApplyLockZone, which adds
    // to the counts again.
    if (isLock) {
        if (const auto& zones = _world.LockZones)
            if (const auto model = std::ranges::find(*zones, id, &LockZoneModel::ID); model != zones->end())
                ApplyLockZone(*model);
        return;
    }

    LockZoneComponent* zone = GetZoneById(id);
    if (!zone)
        return;
    // The zone leaves the list first, because UnlockZone destroys it. Matching by address rather
    // than id keeps another built zone of the same id in the list.
    std::erase_if(_kept->Zones, [zone](const Ref<LockZoneComponent>& kept) { return kept.Get() == zone; });
    const game::KeyObjectController& buildings = _buildings;
    zone->UnlockZone(_kept->TileCounts,
                     [&buildings](std::string_view building) { return buildings.GetBuilding(building); });
    // Needs the counts as UnlockZone leaves them; a light on a tile that another zone holds stays
    // hidden.
    HideLightsUnderClouds();
}

void LockZoneController::StateUnlockZoneById(const std::string& id, bool isLock) const
{
    // Changes the player's data alone: zones already built keep their look until UnlockZoneById is
    // called. An id that the world does not describe is logged and not recorded.
    const auto& zones = _world.LockZones;
    if (!zones || std::ranges::find(*zones, id, &LockZoneModel::ID) == zones->end()) {
        Log::Error("нет зоны с таким айди {}", id);
        return;
    }
    User().userWorld.UnlockZone(id, isLock);
}

} // namespace game
