#pragma once

#include "engine/json/fields.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/scene/node.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"
#include "world/constructions/construction_fixture.h"
#include "world/ground/tile_brushes.h"
#include "world/scene/kept_world.h"
#include "world/scene/map_config.h"
#include "world/scene/scene_templates.h"
#include "world/scene/world_fixture.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_object_controller.h"
#include "world/scene/world_progress.h"
#include "world/scene/world_sprites.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/world_editor_controller.h"

#include <fmt/ranges.h>

namespace editor::testing {

/// The editor's sprite source as the editor's resources answer: a sprite by name, else the checker.
class CheckerSprites final : public game::WorldSprites {
public:
    explicit CheckerSprites(const game::MadeUpResources& resources) : _resources(resources) {}

    engine::Task<engine::SpritePtr> GetSpriteAsset(std::string id) const override
    {
        engine::SpritePtr sprite = _resources.GetSpriteByName(id);
        co_return sprite ? sprite : _resources.GetSpriteByName(EditorResourceManager::MissingTextureName);
    }
    const game::SpriteModel* GetSpriteModelAsset(std::string_view) const override { return nullptr; }
    game::AssetsController& PartSprites() const override { return _parts; }

private:
    const game::MadeUpResources& _resources;
    mutable game::AssetsController _parts{std::make_shared<game::SlowPacks>()};
};

/// The editor's layers on a document of the test's own, made as the editor makes them, from the world's own layers
/// with the document's progress: the real engine, with no game scene, hub or save. The containers are the editor's
/// fourteen, made anew by `Reload` as the editor's reload makes them.
class EditorLayers : public ::testing::Test {
protected:
    EditorLayers()
    {
        resources.names = {art.grass,      art.bare,      art.road,
                           art.decoration, "deco_boat_1", std::string(EditorResourceManager::MissingTextureName)};
        resources.names.insert(art.grassBorder.begin(), art.grassBorder.end());
    }

    game::WorldModel& Document() { return document.WorldModel(); }
    engine::SpritePtr Checker() const { return resources.GetSpriteByName(EditorResourceManager::MissingTextureName); }

    /// Makes the world's layers and the editor's layer of type `Layer` on them.
    template <class Layer>
    Layer& Make()
    {
        if (!layers)
            layers = std::make_unique<game::WorldLayers>(game::WorldLayers::Context{
                .document = Document(),
                .progress = progress,
                .templates = templates,
                .resources = resources,
                .sprites = sprites,
                .presets = document.AnimationPresetModel(),
                .map = map,
                .brushes = Brushes(),
            });
        auto layer = std::make_unique<Layer>(EditorLayerContext{*layers, document, data, &sprites, &resources});
        Layer& made = *layer;
        editorLayers.push_back(std::move(layer));
        return made;
    }

    /// Builds every layer made so far into new containers, as the editor's build does.
    void Build()
    {
        MakeContainers();
        for (const auto& layer : editorLayers)
            layer->SetContainers(*containers);
        for (const auto& layer : editorLayers)
            driver.Await(layer->Build());
    }

    /// Forgets the layers' views and takes the containers down, then builds again.
    void Reload()
    {
        for (const auto& layer : editorLayers)
            layer->Clear();
        world->Destroy();
        driver.Step();
        Build();
    }

    /// How many objects stand under a container after this frame.
    int LiveChildren(engine::Node& container)
    {
        driver.Step();
        return container.ChildCount();
    }

    engine::Node& Container(std::string_view name) { return *world->Find(name); }

    /// The fixture's three brushes: grass with a border, bare ground without one, and road.
    game::TileController::Brushes Brushes() const
    {
        const auto quoted = [](const std::vector<std::string>& names) {
            return fmt::format("[\"{}\"]", fmt::join(names, "\", \""));
        };
        auto brushes = engine::ReadJson<std::vector<std::shared_ptr<game::WorldEditorBrushConfig>>>(
            fmt::format(R"([{{"WorldEditorBrush": {{"variants": {}, "type": "TILE", "border": {{"variants": {}}}}}}},
                {{"WorldEditorBrush": {{"variants": {}, "type": "TILE"}}}},
                {{"WorldEditorBrush": {{"variants": {}, "type": "ROAD"}}}}])",
                        quoted({art.grass}), quoted(art.grassBorder), quoted({art.bare}), quoted({art.road})),
            "brushes");
        for (const auto& brush : brushes)
            brush->Init();
        return {brushes.begin(), brushes.end()};
    }

    const game::testing::FixtureArt art;
    support::EngineDriver driver;
    game::MadeUpResources resources;
    CheckerSprites sprites{resources};
    /// The templates of the world's objects, as the world scene names them.
    const game::WorldObjectController& templates = game::SceneTemplates(driver);
    game::DocumentProgress progress;
    game::MapConfig map;
    EditorModel document;
    EditorData data;
    std::unique_ptr<game::WorldLayers> layers;
    std::vector<std::unique_ptr<BaseEditorWorldController>> editorLayers;
    engine::Ref<engine::Node> world;
    std::unique_ptr<game::KeptWorld> kept;
    std::unique_ptr<EditorContainers> containers;

private:
    void MakeContainers()
    {
        world = driver.Root().AddChild("World");
        const auto layer = [&](const char* name) -> engine::Node& { return world->AddChild(name); };
        kept = std::make_unique<game::KeptWorld>();
        engine::Node& tiles = layer("Tiles");
        engine::Node& borders = layer("Borders");
        tiles.Add<engine::SpriteBatch>();
        borders.Add<engine::SpriteBatch>();
        containers.reset(new EditorContainers{
            .tiles = tiles,
            .borders = borders,
            .underObjects = layer("Under Objects"),
            .underWaterObjects = layer("Under Water Objects"),
            .sortObjects = layer("Sort Objects"),
            .aboveObjects = layer("Above Objects"),
            .lockZoneTiles = layer("Lock Zone Tiles"),
            .builderZoneTiles = layer("Builder Zone Tiles"),
            .wayPoints = layer("Way points"),
            .keyObjects = layer("Key Objects"),
            .light = layer("Light"),
            .sounds = layer("Sounds"),
            .roofs = layer("Roofs"),
            .prefabs = layer("Prefabs"),
            .kept = *kept,
        });
    }
};

} // namespace editor::testing
