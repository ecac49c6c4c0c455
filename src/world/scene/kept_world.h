#pragma once

#include "core/vocabulary.h"
#include "world/ground/geom_utils.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

enum class AnimationVFXType;
class BaseLightComponent;
class BaseUnderRoofLightComponent;
class Building;
class Character;
class DisappearanceObjectController;
class LockZoneComponent;
class RoofUpgradeObject;
class TileObject;
class UpgradePartComponent;
class WorldEditorBrushConfig;
class WorldObject;
struct BuilderZoneModel;
struct PrefabObjectModel;
struct SortObjectModel;
struct SoundModel;
struct WorldEditorBrush;

template <class Value>
using ByTile = std::unordered_map<Vec2, Value, TileIndexHash>;

/// A building part that the visibility optimiser tests against the view, and the point that it tests.
struct VisiblePart {
    Ref<UpgradePartComponent> part;
    Vec3 point{0};
};

/// The visibility optimiser's parts, keyed by each part's lifeline rather than by its address: the entry holds the
/// lifeline, so a part that has gone and another made where it lay are never taken for one another. A part that is
/// registered knows its table, and leaves it as it goes.
class VisibilityTable final : public Object {
public:
    using Parts = std::unordered_map<const void*, VisiblePart>;

    VisibilityTable();

    void Add(UpgradePartComponent& part, Vec3 point);
    void Erase(const UpgradePartComponent& part);
    bool Contains(const UpgradePartComponent& part) const;
    std::size_t Size() const { return _parts.size(); }
    const Parts& Entries() const { return _parts; }
    void Clear() { _parts.clear(); }

private:
    Parts _parts;
};

/// What the layer controllers of the world fill during its first build, kept by the world's holder for every later
/// showing. Each controller works on its part of this one structure, so a restore hands back the very collections,
/// counts included, that the last showing left.
struct KeptWorld {
    /// The lock zones.
    struct Zones {
        std::vector<Ref<LockZoneComponent>> Zones;
        /// How many locked zones hold each tile, by its key.
        std::unordered_map<std::string, int> TileCounts;
    };

    /// The sorted objects, by placing order, filed by tile and by model.
    struct SortObjects {
        std::vector<Ref<WorldObject>> Objects;
        ByTile<std::vector<Ref<WorldObject>>> ObjectsIndexes;
        std::unordered_map<const SortObjectModel*, Ref<WorldObject>> Views;
    };

    /// The placed templates and the sounds, by model.
    struct Placed {
        std::unordered_map<const PrefabObjectModel*, Ref<Node>> Prefabs;
        std::unordered_map<const SoundModel*, Ref<Node>> Sounds;
    };

    /// The ground. The brushes are kept with it, since the tiles point at them.
    struct Tiles {
        std::vector<std::shared_ptr<const WorldEditorBrushConfig>> Brushes;
        ByTile<Ref<TileObject>> Tiles;
        ByTile<std::vector<Ref<WorldObject>>> Borders;
        std::unordered_map<const TileObject*, const WorldEditorBrush*> BrushesHash;
        /// The builder zone that holds each cell: only the editor's document has them.
        ByTile<std::shared_ptr<const BuilderZoneModel>> BuilderZones;
    };

    struct Lights {
        std::vector<Ref<BaseLightComponent>> LightComponents;
        std::vector<Ref<BaseUnderRoofLightComponent>> UnderRoofLight;
    };

    struct Disappearance {
        std::vector<Ref<RoofUpgradeObject>> DisappearanceObjects;
        /// The roofs' layer of this world's present showing, which each roof joins as its stage stands and leaves as
        /// it goes.
        Ref<DisappearanceObjectController> Layer;
    };

    /// The idle effects of the map, by kind, under their node.
    struct MapEffects {
        Ref<Node> parent;
        std::unordered_map<AnimationVFXType, std::vector<Ref<Node>>> pools;
    };

    Zones zones;
    std::vector<Ref<Building>> buildings;
    SortObjects sortObjects;
    Placed placed;
    Lights lights;
    Disappearance disappearance;
    Tiles tiles;
    MapEffects mapEffects;
    /// One instance of every character, by id.
    std::map<std::string, Ref<Character>, std::less<>> characters;
    /// The visibility optimiser's places of the building parts.
    VisibilityTable dictionary;
};

} // namespace game
