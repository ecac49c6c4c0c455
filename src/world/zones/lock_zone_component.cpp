/*
 * Opens a locked zone by giving normal colour back to what it greyed and removing its clouds.
 * Zones may overlap, so `UnlockZone` takes counts shared between them and releases a tile, veil or
 * additional object only when no other zone still holds it. The zone's own clouds and node go
 * regardless of the counts. `Init` must come first, because the buildings are found through the
 * ids in its model.
 */
#include "world/zones/lock_zone_component.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "model/world/world_objects.h"
#include "world/constructions/building.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/geom_utils.h"
#include "world/objects/world_object.h"

#include <algorithm>

namespace game {
namespace {

constexpr Color Unlocked{1, 1, 1, 1};

} // namespace

REGISTER_COMPONENT(LockZoneComponent);
REGISTER_COMPONENT(LockZoneDecor);

// Does nothing for a building that has no current upgrade object or no current visual.
void TintBuilding(const Building& building, Color color)
{
    const UpgradeObject* upgrade = building.CurrentUpgradeObject();
    const UpgradeVisualComponent* visual = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
    if (!visual)
        return;
    for (UpgradePartComponent* part : visual->UpgradePartComponents())
        part->ChangeColor(color);
}

void LockZoneComponent::Init(std::shared_ptr<const LockZoneModel> lockZoneModel)
{
    _lockZoneModel = std::move(lockZoneModel);
    // Read through the member, as the parameter has been moved from. The model must not be null.
    _id = _lockZoneModel->ID;
}

// Gives up one hold on the key as well as answering, so call it once for each thing a zone
// releases. With a count of 2, the first call leaves 1 and returns true; the second reaches 0,
// erases the entry and returns false. A key without an entry counts as held by nobody.
bool LockZoneComponent::HeldElsewhere(std::unordered_map<std::string, int>& refCounts, const std::string& key)
{
    const auto count = refCounts.find(key);
    if (count == refCounts.end())
        return false;
    if (--count->second > 0)
        return true;
    refCounts.erase(count);
    return false;
}

bool LockZoneComponent::IsExcepted(const WorldObject& object) const
{
    // Compares addresses, not ids, so an emptied reference matches nothing.
    return std::ranges::any_of(_lockZoneExcept,
                               [&](const Ref<WorldObject>& except) { return except.Get() == &object; });
}

void LockZoneComponent::Ungrey(const std::vector<Ref<WorldObject>>& objects) const
{
    for (const Ref<WorldObject>& object : objects)
        if (object && !IsExcepted(*object))
            object->SetColor(Unlocked);
}

void LockZoneComponent::UngreyBuildings(const std::function<Building*(std::string_view)>& buildings) const
{
    for (const std::string& id : _lockZoneModel->KeyObjectIds)
        if (const Building* building = buildings(id))
            TintBuilding(*building, Unlocked);
}

void LockZoneComponent::UnlockZone(std::unordered_map<std::string, int>& refCounts,
                                   const std::function<Building*(std::string_view)>& buildings)
{
    for (const Ref<TileObject>& held : _lockZoneTiles) {
        TileObject* tile = held.Get();
        // The null test must come first, as the key is made from the tile's index.
        if (!tile || HeldElsewhere(refCounts, GeomUtils::indexToKey(tile->IndexSource())))
            continue;
        Ungrey(tile->HeldObjects());
        for (const Ref<UpgradePartComponent>& part : tile->HeldParts())
            if (part)
                part->ChangeColor(Unlocked);
        for (const Ref<RoofUpgradeObject>& roof : tile->HeldRoofs())
            if (roof)
                roof->Unlock();
        tile->ChangeColor(Unlocked);
        // Its buildings are given back with every released tile: while no tile is, they stay grey.
        UngreyBuildings(buildings);
    }
    // Veils are counted under the same kind of index key as tiles, in the same map.
    for (const Veil& veil : _veils) {
        if (HeldElsewhere(refCounts, GeomUtils::indexToKey(veil.index)))
            continue;
        Ungrey(veil.objects);
        if (veil.node)
            veil.node->Destroy();
        UngreyBuildings(buildings);
    }

    for (const Ref<LockZoneDecor>& cloud : _decor)
        if (cloud)
            cloud->DestroyNode();

    for (const Ref<WorldObject>& additional : _lockZoneAdditionals)
        if (additional && !HeldElsewhere(refCounts, additional->Id()))
            additional->SetColor(Unlocked);

    _decor.clear();
    // Comes last, after the component's members have been used.
    DestroyNode();
}

} // namespace game
