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

    void AddTile(TileObject& tile) { _lockZoneTiles.emplace_back(tile); }
    void AddVeil(Veil veil) { _veils.push_back(std::move(veil)); }
    void AddAdditional(WorldObject& additional) { _lockZoneAdditionals.emplace_back(additional); }
    void AddExcept(WorldObject& except) { _lockZoneExcept.emplace_back(except); }
    void AddDecor(LockZoneDecor& decor) { _decor.emplace_back(decor); }

    const std::vector<Ref<TileObject>>& LockZoneTiles() const { return _lockZoneTiles; }
    const std::vector<Veil>& Veils() const { return _veils; }
    const std::vector<Ref<WorldObject>>& LockZoneAdditionals() const { return _lockZoneAdditionals; }
    const std::vector<Ref<WorldObject>>& LockZoneExcept() const { return _lockZoneExcept; }
    const std::vector<Ref<LockZoneDecor>>& Decor() const { return _decor; }

    /// Gives back what `refCounts` says no other zone holds, takes the clouds away and destroys the zone.
    /// `buildings` finds a building by its id.
    void UnlockZone(std::unordered_map<std::string, int>& refCounts,
                    const std::function<Building*(std::string_view)>& buildings);

private:
    /// Whether another zone still holds `key`, after this one lets go of it.
    static bool HeldElsewhere(std::unordered_map<std::string, int>& refCounts, const std::string& key);
    bool IsExcepted(const WorldObject& object) const;
    void Ungrey(const std::vector<Ref<WorldObject>>& objects) const;
    void UngreyBuildings(const std::function<Building*(std::string_view)>& buildings) const;

    std::string _id;
    std::shared_ptr<const LockZoneModel> _lockZoneModel;
    std::vector<Ref<TileObject>> _lockZoneTiles;
    std::vector<Veil> _veils;
    std::vector<Ref<WorldObject>> _lockZoneAdditionals;
    std::vector<Ref<WorldObject>> _lockZoneExcept;
    std::vector<Ref<LockZoneDecor>> _decor;
};

/// Colours every part of the look that a building shows.
void TintBuilding(const Building& building, Color color);

} // namespace game
