/*
 * Draws lock zones over the world and turns mouse actions into changes of the zone being edited.
 * Each view starts by clearing the one before, then Mark tints cell by cell and records in a
 * marker what it tinted, so that the tint can be taken back. An edit goes to the zone's lists
 * first, and the colours follow only if the lists changed. Two flags tell which view stands; they
 * outlast Clear, so that Build can bring the view back. Clouds have a list of their own and do not
 * go with the markers.
 */
#include "worldeditor/layers/lock_edit_zone_controller.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/world/world_model.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/light_component.h"
#include "world/constructions/tile_object.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_layers.h"
#include "worldeditor/layers/zone_marks.h"
#include "worldeditor/model/editor_model.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>

namespace editor {
namespace {

// Cells come both from parsed keys and from world points, so the coordinates are compared rounded:
// 2.9999 and 3 are one cell.
bool SameCell(Vec2 a, Vec2 b)
{
    return std::lround(a.x) == std::lround(b.x) && std::lround(a.y) == std::lround(b.y);
}

} // namespace

REGISTER_EDITOR_LAYER(EditableType::LockZone, LockeEditZoneController);

// The document, the working state and the world's controllers are kept by reference, so they have
// to outlive this object.
LockeEditZoneController::LockeEditZoneController(const EditorLayerContext& context)
    : _document(context.document),
      _data(context.data),
      _ground(context.layers.TileController()),
      _objects(context.layers.SortObjectsController()),
      _lights(context.layers.LightController()),
      _visibility(context.data),
      _random(std::random_device{}())
{
}

// The world model may hold no zone list at all. The first call makes an empty one, so callers can
// loop and search without a check, and even a call that just reads leaves a list in the model.
game::Elements<game::LockZoneModel>& LockeEditZoneController::LockZones() const
{
    auto& zones = _document.WorldModel().LockZones;
    if (!zones)
        zones.emplace();
    return *zones;
}

void LockeEditZoneController::SetContainers(const EditorContainers& containers)
{
    _lockTilesContainer = containers.lockZoneTiles;
    // As a child of the tiles' container, the clouds vanish with it, while their own toggle leaves
    // the tinted cells alone. Build uses the tiles' container without a null check, so this method
    // has to run first.
    _cloudsContainer = containers.lockZoneTiles.AddChild("Clouds");
    _visibility.Follow(HideType::LockZoneClouds, *_cloudsContainer);
}

engine::Task<> LockeEditZoneController::Build()
{
    // Just the records are dropped here, with no repainting and no destroying. The view is then
    // marked afresh on the objects of the new world.
    _markers.clear();
    _clouds.clear();
    for (const auto& zone : LockZones())
        for (const auto& cloud : zone->LockZoneDecorModels)
            if (cloud)
                ApplyClouds(*cloud);
    _visibility.Apply();
    // What was shown before the world was built again is shown again; else the zones wait for their toggle.
    if (_showAll)
        BuildLockZone(true);
    else if (_editing && _data.CurrentLockZone)
        BuildLockZone(false);
    else
        _lockTilesContainer->SetActive(false);
    co_return;
}

void LockeEditZoneController::Clear()
{
    // The flags for the view shown are left as they are, since Build reads them to choose what to
    // show again.
    _markers.clear();
    _clouds.clear();
    _coveredLights.clear();
}

std::shared_ptr<game::LockZoneModel> LockeEditZoneController::CreateLockZone(const std::string& name)
{
    auto zone = std::make_shared<game::LockZoneModel>();
    // The drawn number is not compared with the listed ids. A clash comes out in AddLockZone,
    // which then refuses the zone.
    zone->ID = name.empty() ? fmt::format("{}", _random.Range(0, 1000)) : name;
    zone->Type = game::LockZoneType::Dark;
    return zone;
}

bool LockeEditZoneController::AddLockZone(std::shared_ptr<game::LockZoneModel> model)
{
    auto& zones = LockZones();
    if (std::ranges::find(zones, model->ID, &game::LockZoneModel::ID) != zones.end())
        return false;
    zones.push_back(std::move(model));
    return true;
}

bool LockeEditZoneController::RemoveLockZone(const game::LockZoneModel& model)
{
    auto& zones = LockZones();
    const auto listed = std::ranges::find(zones, model.ID, &game::LockZoneModel::ID);
    if (listed == zones.end())
        return false;
    // The list alone changes: cells already marked for the zone keep their markers until the next
    // clear.
    zones.erase(listed);
    return true;
}

std::shared_ptr<LockZone> LockeEditZoneController::GetLockZone(std::shared_ptr<game::LockZoneModel> model) const
{
    return std::make_shared<LockZone>(std::move(model));
}

Color LockeEditZoneController::GetNextPseudoRandomColor(float alpha)
{
    std::array<float, 3> rgb{_random.Range(0.f, 0.5f), _random.Range(0.f, 0.5f), _random.Range(0.f, 0.5f)};
    // The integer range leaves out its upper end, so the index is 0 or 1 and blue stays in the low
    // half.
    float& raised = rgb[_random.Range(0, 2)];
    // Draws of 0.2, 0.4 and 0.1 with index 1 give 0.2, 0.9 and 0.1. The remainder keeps the sum
    // below 1: a draw of exactly 0.5 would wrap to 0.
    raised = std::fmod(raised + 0.5f, 1.f);
    return {rgb[0], rgb[1], rgb[2], alpha};
}

void LockeEditZoneController::Show()
{
    if (_lockTilesContainer)
        _lockTilesContainer->SetActive(true);
    CoverLights(true);
}

void LockeEditZoneController::CoverLights(bool covered)
{
    // The lights covered by the last call are released before the new set is worked out, so the
    // method can be called after each edit, and a light whose cell has left the zones comes back.
    for (const Ref<game::BaseLightComponent>& light : _coveredLights)
        if (light)
            light->SetUnderClouds(false);
    _coveredLights.clear();
    if (!covered)
        return;
    std::set<std::string, std::less<>> held;
    // The tiles of all listed zones count, also while just one zone is being edited.
    for (const auto& zone : LockZones())
        held.insert(zone->TilesIds.begin(), zone->TilesIds.end());
    for (const Ref<game::BaseLightComponent>& light : _lights.LightComponents()) {
        // A light whose glow is already off is not recorded, so the release above will not touch
        // it later.
        const auto* glow = light ? light->GetNode().Get<engine::SpriteRenderer>() : nullptr;
        if (glow && glow->IsEnabled() &&
            held.contains(
                game::GeomUtils::indexToKey(game::GeomUtils::CalcTileIndex({light->GetModel().Position, 0})))) {
            light->SetUnderClouds(true);
            _coveredLights.push_back(light);
        }
    }
}

void LockeEditZoneController::BuildLockZone(bool all)
{
    // The clear has to come before the flags are set, as it resets both and needs their old values
    // to know what to whiten.
    ClearLockZoneTiles();
    if (all) {
        _showAll = true;
        // A cell held by two zones gets a marker from each, and its tile shows the colour of the
        // later one.
        for (const auto& zone : LockZones()) {
            const Color color = GetNextPseudoRandomColor(1);
            for (const std::string& key : zone->TilesIds) {
                // Caught inside the loop, a bad key costs its own cell and the rest of the zone is
                // still drawn.
                try {
                    Mark(game::GeomUtils::keyToIndex(key), color);
                } catch (const std::invalid_argument& error) {
                    Log::Error("lockZones.json: {}: {}", zone->ID, error.what());
                }
            }
        }
        Show();
        return;
    }
    const std::shared_ptr<LockZone>& zone = _data.CurrentLockZone;
    // With no zone to edit, the call amounts to a clear: the old view is gone and neither flag is
    // set.
    if (!zone)
        return;
    // GenerateClouds works only with this flag set, and the next clear needs it to whiten the
    // excepted and additional decorations.
    _editing = true;
    // The cells go first, because Mark greys whatever stands on them; the excepted decorations are
    // then turned back to white.
    for (const std::string& key : zone->TilesIds()) {
        try {
            Mark(game::GeomUtils::keyToIndex(key), ZoneGrey);
        } catch (const std::invalid_argument& error) {
            Log::Error("lockZones.json: {}: {}", zone->ID(), error.what());
        }
    }
    // An id that names no decoration any longer is dropped, as the game drops it.
    for (const std::string& id : std::vector(zone->Except()))
        if (game::WorldObject* object = FindWorldObject(id))
            object->SetColor(White);
        else
            zone->RemoveExcept(id);
    // The loop walks a copy, since ids may be removed from the zone's own list on the way.
    for (const std::string& id : std::vector(zone->Additional()))
        if (game::WorldObject* object = FindWorldObject(id))
            object->SetColor(ZoneGrey);
        else
            zone->RemoveAdditional(id);
    Show();
}

void LockeEditZoneController::ClearLockZoneTiles()
{
    for (const Marker& marker : _markers) {
        Paint(marker, White);
        if (marker.node)
            marker.node->Destroy();
    }
    _markers.clear();
    // Additional decorations may stand outside the marked cells, where no marker would restore
    // them. The ids are read from the zone that is current now, so the clear belongs before a
    // change of the current zone, and before the flags are reset below.
    if (_editing && _data.CurrentLockZone)
        for (const auto& ids : {_data.CurrentLockZone->Except(), _data.CurrentLockZone->Additional()})
            for (const std::string& id : ids)
                if (game::WorldObject* object = FindWorldObject(id))
                    object->SetColor(White);
    _showAll = false;
    _editing = false;
    if (_lockTilesContainer)
        _lockTilesContainer->SetActive(false);
    CoverLights(false);
}

void LockeEditZoneController::Paint(const Marker& marker, Color color) const
{
    if (marker.tile)
        marker.tile->ChangeColor(color);
    // Markers do not own what they tint: an object destroyed since is skipped. The diamond is not
    // painted at all.
    for (const auto& object : marker.objects)
        if (object)
            object->SetColor(color);
}

void LockeEditZoneController::Mark(Vec2 cell, Color color)
{
    if (!_lockTilesContainer)
        return;
    Marker marker{.cell = cell};
    // A cell with ground is shown by tinting the tile and its borders; one without gets a diamond
    // node, which the marker must later destroy.
    if (game::TileObject* tile = _ground.FindTileObjectByPosition(cell)) {
        marker.tile = *tile;
        const auto& borders = _ground.Borders();
        if (const auto found = borders.find(cell); found != borders.end())
            for (const auto& border : found->second)
                if (border)
                    marker.objects.push_back(border);
    } else {
        marker.node = ZoneMarks::Make(ZoneMarks::LockCell, *_lockTilesContainer, game::GeomUtils::indexToKey(cell),
                                      Vec2(game::GeomUtils::GetTargetPosition(cell)));
    }
    // Objects standing on the cell are taken in either case, with ground or without.
    const auto& indexed = _objects.ObjectsIndexes();
    if (const auto found = indexed.find(cell); found != indexed.end())
        for (const auto& object : found->second)
            if (object)
                marker.objects.push_back(object);
    // The ground and what stands on it take the zone's colour; the diamond is grey of itself.
    Paint(marker, color);
    // Whatever was painted has to be recorded, or neither Unmark nor the clear could give it its
    // colour back.
    _markers.push_back(std::move(marker));
}

void LockeEditZoneController::Unmark(Vec2 cell)
{
    const auto marker = std::ranges::find_if(_markers, [&](const Marker& each) { return SameCell(each.cell, cell); });
    if (marker == _markers.end())
        return;
    // The colour is given back before the marker goes, as the marker holds the list of what was
    // tinted.
    Paint(*marker, White);
    if (marker->node)
        marker->node->Destroy();
    _markers.erase(marker);
}

game::WorldObject* LockeEditZoneController::FindWorldObject(std::string_view id) const
{
    // A linear search by id: the first match wins, and null means that no standing object has the
    // id.
    for (const auto& object : _objects.Objects())
        if (object && object->Id() == id)
            return object.Get();
    return nullptr;
}

std::vector<game::WorldObject*> LockeEditZoneController::DecorationsAt(Vec2 worldPoint) const
{
    struct Hit {
        float distance;
        std::size_t order;
        game::WorldObject* object;
    };
    std::vector<Hit> hits;
    for (const auto& object : _objects.Objects()) {
        // Objects without an id are passed over because the zone's lists refer to decorations by
        // id; hidden ones cannot be picked.
        if (!object || object->Id().empty() || !object->GetNode().IsActiveInHierarchy())
            continue;
        // A long decoration is drawn in pieces, each a renderer of its own.
        const auto renderers = object->GetNode().GetAllInChildren<engine::SpriteRenderer>();
        // One piece with a sprite whose bounds hold the point is enough. Bounds are tested, not
        // pixels, so a transparent corner counts as a hit.
        if (std::ranges::none_of(renderers, [&](const engine::SpriteRenderer* renderer) {
                return renderer->GetSprite() && renderer->WorldBounds().Contains(worldPoint);
            }))
            continue;
        // The distance runs to the object's own position, not to its bounds. The count of hits so
        // far serves as its place in the list.
        hits.push_back({glm::distance(worldPoint, Vec2(object->GetNode().Position())), hits.size(), object.Get()});
    }
    // The sort is not stable by itself, so equal distances fall back on that place: distances 5,
    // 3, 5 come out as the second, the first, the third.
    std::ranges::sort(hits, [](const Hit& a, const Hit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    std::vector<game::WorldObject*> sorted;
    for (const Hit& hit : hits)
        sorted.push_back(hit.object);
    return sorted;
}

bool LockeEditZoneController::EditLockZoneTile(Vec2 worldPoint, bool left, const std::string& cellKey)
{
    const std::shared_ptr<LockZone>& zone = _data.CurrentLockZone;
    // In the view of all zones the mouse changes nothing, even when a current zone is set.
    if (!zone || _showAll)
        return false;
    switch (zone->Mode) {
    case LockZoneEditMode::Default: {
        const Vec2 cell =
            cellKey.empty() ? game::GeomUtils::CalcTileIndex({worldPoint, 0}) : game::GeomUtils::keyToIndex(cellKey);
        // The key is written anew from the cell, so the zone gets the same form whether a point or
        // a key named it.
        const std::string key = game::GeomUtils::indexToKey(cell);
        if (left) {
            // A refused add returns before Mark, so the cell does not get a second marker.
            if (!zone->AddTile(key))
                return false;
            Mark(cell, ZoneGrey);
            CoverLights(true);
            return true;
        }
        if (!zone->RemoveTile(key))
            return false;
        Unmark(cell);
        // The lists are read again, so a light on the freed cell shines unless another listed zone
        // still holds it.
        CoverLights(true);
        return true;
    }
    case LockZoneEditMode::Except: {
        const auto hits = DecorationsAt(worldPoint);
        if (hits.empty())
            return false;
        game::WorldObject& nearest = *hits.front();
        // Only the nearest decoration is tried: if the zone refuses it, the ones behind it are not
        // considered.
        if (left ? !zone->AddExcept(nearest.Id()) : !zone->RemoveExcept(nearest.Id()))
            return false;
        // The colours run opposite to the other modes: the left button takes the decoration out of
        // the zone, hence white.
        nearest.SetColor(left ? White : ZoneGrey);
        return true;
    }
    case LockZoneEditMode::Additional: {
        bool changed = false;
        // Each decoration is judged by itself: if the zone refuses one of three, the other two
        // still change and the answer is true.
        for (game::WorldObject* object : DecorationsAt(worldPoint))
            if (left ? zone->AddAdditional(object->Id()) : zone->RemoveAdditional(object->Id())) {
                object->SetColor(left ? ZoneGrey : White);
                changed = true;
            }
        return changed;
    }
    }
    return false;
}

Vec2 LockeEditZoneController::CloudPosition(Vec2 cell, Vec2 anchor, float rx, float ry)
{
    const float rowShift = game::GeomUtils::IsEven(cell.y) ? 32.f : 0.f;
    // For x, cell 2 with anchor -32 and rx 0.5 gives 128 - 16 = 112, plus 32 in a shifted row. For
    // y, cell 3 with anchor 16 and ry 0.25 gives 48 + 4 = 52.
    return {rowShift + cell.x * 64 + anchor.x * rx, cell.y * 16 + anchor.y * ry};
}

void LockeEditZoneController::GenerateClouds()
{
    const std::shared_ptr<LockZone>& zone = _data.CurrentLockZone;
    // The markers are walked below, and they belong to the current zone only while it is being
    // edited.
    if (!zone || !_editing || !_cloudsContainer)
        return;
    std::set<std::string, std::less<>> taken;
    for (const auto& cloud : zone->LockZoneDecorModels())
        taken.insert(cloud->ID);
    // Counting starts at the number of clouds, and gaps below it stay: with Clouds_0 and Clouds_2
    // stored it starts at 2, finds that taken and gives Clouds_3.
    int next = int(zone->LockZoneDecorModels().size());
    const auto freeId = [&] {
        std::string id;
        do
            id = fmt::format("Clouds_{}", next++);
        while (taken.contains(id));
        taken.insert(id);
        return id;
    };
    static constexpr std::array<Vec2, 5> Anchors{{{-32, -16}, {-32, 16}, {32, -16}, {-32, -16}, {32, 16}}};
    for (const Marker& marker : _markers) {
        std::vector<Vec2> anchors(Anchors.begin(), Anchors.end());
        // The upper end is left out, hence the added 1: a cell gets 0 to 3 clouds, so some may get
        // none.
        const int count = _random.Range(0, MaxCloudsPerCell + 1);
        for (int i = 0; i < count; ++i) {
            const Vec2 anchor = anchors[std::size_t(_random.Range(0, int(anchors.size())))];
            const float rx = _random.Value();
            const float ry = _random.Value();
            // A drawn entry leaves this cell's copy of the anchors. With five entries and three
            // draws at most, the copy cannot run empty.
            anchors.erase(std::ranges::find(anchors, anchor));
            auto cloud = std::make_shared<game::LockZoneDecorModel>();
            cloud->ID = freeId();
            cloud->Position = CloudPosition(marker.cell, anchor, rx, ry);
            cloud->Flip = _random.Value() > 0.5f;
            cloud->Scale = {1, 1};
            Node& node = ZoneMarks::Make(ZoneMarks::Cloud, *_cloudsContainer, cloud->ID, cloud->Position);
            node.Require<engine::SpriteRenderer>().SetFlipX(cloud->Flip);
            // The name is stored so that ApplyClouds can find the same sprite by it later; without
            // a sprite it keeps its default.
            if (const engine::SpritePtr sprite = node.Require<LockZoneCloud>().Init(_random))
                cloud->Name = sprite->name;
            _clouds.emplace_back(node);
            // The node is just the picture; the model added here is what stays with the zone.
            zone->AddDecor(cloud);
        }
    }
}

void LockeEditZoneController::ApplyClouds(const game::LockZoneDecorModel& decor)
{
    if (!_cloudsContainer)
        return;
    // The sprite is looked up by the cloud's name, which stays as it was read whether or not one is found.
    Node& node = ZoneMarks::Make(ZoneMarks::Cloud, *_cloudsContainer, decor.ID, decor.Position);
    // The stored scale has two components, so depth is given a scale of 1.
    node.SetLocalScale({decor.Scale, 1});
    auto& renderer = node.Require<engine::SpriteRenderer>();
    renderer.SetSprite(_ground.GetSprite(decor.Name));
    renderer.SetFlipX(decor.Flip);
    _clouds.emplace_back(node);
}

} // namespace editor
