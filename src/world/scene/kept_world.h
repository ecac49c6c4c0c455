#pragma once

#include "core/vocabulary.h"
#include "world/scene/geom_utils.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

enum class AnimationVFXType;
class BaseLightComponent;
class BaseUnderRoofLightComponent;
class Building;
class LockZoneComponent;
class RoofUpgradeObject;
class TileObject;
class UpgradePartComponent;
class WorldEditorBrushConfig;
class WorldObject;
struct WorldEditorBrush;

template <class Value>
using ByTile = std::unordered_map<Vec2, Value, TileIndexHash>;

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

    /// The sorted objects, by placing order and filed by tile.
    struct SortObjects {
        std::vector<Ref<WorldObject>> Objects;
        ByTile<std::vector<Ref<WorldObject>>> ObjectsIndexes;
        /// The squares of each layer under which its objects lie, so that what is off screen is never visited.
        std::unordered_map<const Node*, ByTile<Ref<Node>>> Cells;
    };

    /// The ground. The brushes are kept with it, since the tiles point at them.
    struct Tiles {
        std::vector<std::shared_ptr<const WorldEditorBrushConfig>> Brushes;
        ByTile<Ref<TileObject>> Tiles;
        ByTile<std::vector<Ref<WorldObject>>> Borders;
        std::unordered_map<const TileObject*, const WorldEditorBrush*> BrushesHash;
    };

    struct Lights {
        std::vector<Ref<BaseLightComponent>> LightComponents;
        std::vector<Ref<BaseUnderRoofLightComponent>> UnderRoofLight;
    };

    struct Disappearance {
        std::vector<Ref<RoofUpgradeObject>> InvertDisappearanceObjects;
        std::vector<Ref<RoofUpgradeObject>> DisappearanceObjects;
    };

    /// The idle effects of the map, by kind, under their node.
    struct MapEffects {
        Ref<Node> parent;
        std::unordered_map<AnimationVFXType, std::vector<Ref<Node>>> pools;
    };

    Zones zones;
    std::vector<Ref<Building>> buildings;
    SortObjects sortObjects;
    Lights lights;
    Disappearance disappearance;
    Tiles tiles;
    MapEffects mapEffects;
    /// The visibility optimiser's places of the building parts.
    std::unordered_map<const UpgradePartComponent*, Vec3> dictionary;
};

} // namespace game
