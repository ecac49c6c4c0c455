#pragma once

#include "model/world/world_model.h"
#include "support/game/game_driver.h"
#include "world/ground/tile_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/world_controller.h"
#include "world/scene/world_layers.h"

#include <memory>

#include <string>
#include <vector>

namespace game::testing {

/// The art of a small world: a ground with a border, one without, a road and a decoration.
struct FixtureArt {
    FixtureArt();

    std::string grass = "tile_grass_0";
    /// A ground whose brush has no border.
    std::string bare = "tile_garden_0";
    std::string road = "tile_paving_0";
    /// The 17 sprites of the grass's border, by the numbers of the border table.
    std::vector<std::string> grassBorder;
    std::string decoration = "deco_palm_0";

    /// Its three brushes, as the world scene's template lists them: grass with a border, bare ground without one, and
    /// road.
    std::string BrushesJson() const;
    /// The same, read and indexed as the ground's layer takes them.
    TileController::Brushes Brushes() const;
};

/// Puts a world of the test's own in place of the shipped one, with brushes for its art: call from `prepare`.
void UseWorld(const FixtureArt& art, std::function<void(WorldModel&)> fill);

std::shared_ptr<TileModel> Tile(Vec2 index, std::string sprite);
std::shared_ptr<SortObjectModel> Decoration(std::string id, Vec2 position, std::string sprite, float zScale = 1);

/// The sprites that the border objects of the cell show, "" for none.
std::vector<std::string> BorderSprites(const TileController& ground, Vec2 cell);

/// A world built from its document with no game scene, hub or save, as the editor builds it, under a node of its own.
/// Going, it takes its holder and that node with it.
struct DocumentWorld {
    std::unique_ptr<WorldLayers> layers;
    std::unique_ptr<BuildWorldController> build;
    Ref<Node> scenes;

    ~DocumentWorld();
    KeptWorld& Kept() const;
};

/// Builds the world of `context` under a new child `parent` of the driver's root, as `camera` sees it.
std::unique_ptr<DocumentWorld> BuildDocumentWorld(support::EngineDriver& driver, WorldLayers::Context context,
                                                  Camera& camera, std::string_view parent,
                                                  double limitSeconds = support::EngineDriver::DefaultLimitSeconds);

/// The real game on a fixture world.
class WorldDriver : public support::GameDriver {
public:
    explicit WorldDriver(support::GameOptions options) : GameDriver(std::move(options)) {}

    WorldController& World();
    /// The layer of that name under the kept holder.
    Node& Layer(std::string_view name);
};

} // namespace game::testing
