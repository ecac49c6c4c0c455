#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class Building;
class TileObject;
class WorldObject;
struct LockZoneModel;

/// One cloud over a locked zone.
class LockZoneDecor final : public Component {};

/// One built lock zone: its tiles, the objects that it greys beside them, and its clouds. Opening it gives back the
/// colours of all that no other locked zone still holds, through the counts that the zones share.
class LockZoneComponent final : public Component {
public:
    /// The grey of what is locked.
    static constexpr Color TileColor{0.5f, 0.5f, 0.5f, 1};

    void Init(std::shared_ptr<const LockZoneModel> lockZoneModel);
    const std::string& Id() const { return _id; }
    const LockZoneModel& Model() const { return *_lockZoneModel; }

    /// A cell without ground, dimmed by a veil of the zone's own, and what stands on it.
    struct Veil {
        Ref<Node> node;
        Vec2 index{0};
        std::vector<Ref<WorldObject>> objects;
    };

    void AddTile(TileObject& tile) { LockZoneTiles.push_back(tile); }
    void AddVeil(Veil veil) { Veils.push_back(std::move(veil)); }
    void AddAdditional(WorldObject& additional) { LockZoneAdditionals.push_back(additional); }
    void AddExcept(WorldObject& except) { LockZoneExcept.push_back(except); }
    void AddDecor(LockZoneDecor& decor) { Decor.push_back(decor); }

    /// Gives back what `refCounts` says no other zone holds, takes the clouds away and destroys the zone.
    /// `buildings` finds a building by its id.
    void UnlockZone(std::unordered_map<std::string, int>& refCounts,
                    const std::function<Building*(std::string_view)>& buildings);

    std::vector<Ref<TileObject>> LockZoneTiles;
    std::vector<Veil> Veils;
    std::vector<Ref<WorldObject>> LockZoneAdditionals;
    std::vector<Ref<WorldObject>> LockZoneExcept;
    std::vector<Ref<LockZoneDecor>> Decor;

private:
    /// Whether another zone still holds `key`, after this one lets go of it.
    static bool HeldElsewhere(std::unordered_map<std::string, int>& refCounts, const std::string& key);
    bool IsExcepted(const WorldObject& object) const;
    void Ungrey(const std::vector<Ref<WorldObject>>& objects) const;
    void UngreyBuildings(const std::function<Building*(std::string_view)>& buildings) const;

    std::string _id;
    std::shared_ptr<const LockZoneModel> _lockZoneModel;
};

/// Colours every part of the look that a building shows.
void TintBuilding(const Building& building, Color color);

} // namespace game
