/*
 * Draws the same shipped world twice and compares the two captures pixel by pixel. A started game
 * supplies the templates, sprites, map and camera; one world then comes from BuildWorldController,
 * the other from five edit controllers, each with its own WorldLayers over one shared document.
 * Both are built before the frames are stepped, and their roots are then shown one at a time, so
 * that each capture holds a single world.
 */
#include "core/camera_manager.h"
#include "core/hub.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/bitmap.h"
#include "engine/scene/node.h"
#include "model/config/system_model.h"
#include "world/scene/assets_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/world_fixture.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_progress.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/layers/grid_controller.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/light_edit_controller.h"
#include "worldeditor/layers/prefab_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/model/editor_model.h"

#include <gtest/gtest.h>

namespace editor::testing {
namespace {

/// The shipped ground, decorations, placed templates and buildings, built once by the world's own build and once by the
/// editor's layers on the same document, draw the same picture.
TEST(EditorWorld, DrawsTheShippedGroundDecorationsTemplatesAndBuildingsAsTheWorldsBuildDoes)
{
    game::testing::WorldDriver game{support::GameOptions{}};
    game.StartToHome();
    game::WorldController& world = game.World();

    // The layers that the editor builds here, and nothing that stands on them.
    EditorModel document;
    game::WorldModel& shown = document.WorldModel();
    shown.Tiles = game::Config().WorldModel->Tiles;
    shown.SortObjects = game::Config().WorldModel->SortObjects;
    shown.Prefabs = game::Config().WorldModel->Prefabs;
    // Emptied outright rather than left as the document has them, so that neither build is given a
    // zone to draw.
    shown.LockZones = game::Elements<game::LockZoneModel>{};
    // The buildings at a new player's stages, with the lights that their looks switch.
    shown.KeyObjects = game::Config().WorldModel->KeyObjects;
    shown.Lights = game::Config().WorldModel->Lights;

    const game::DocumentProgress progress;
    // Taken from the world that the game has already built, so that both sets of layers paint with
    // the same brushes.
    const game::TileController::Brushes brushes =
        world.BuildWorldController().DontDestroyWorldController().Kept().tiles.Brushes;
    // Called once for each build. With one shared set of layers, the counts compared below could
    // come from the same lists and agree for no good reason.
    const auto makeLayers = [&] {
        return std::make_unique<game::WorldLayers>(game::WorldLayers::Context{
            .document = shown,
            .progress = progress,
            .templates = world.WorldObjectController(),
            .resources = game::Resources(),
            .sprites = world.ExpansionAssetController(),
            .presets = *game::Config().AnimationPresetModel,
            .map = world.MapConfig(),
            .brushes = brushes,
        });
    };

    Node& scenes = game.Root().AddChild("Built");
    const auto builtLayers = makeLayers();
    game::BuildWorldController build(*builtLayers, world.MapConfig(), scenes.AddChild("World"),
                                     game::Hub().CameraManager().MainCamera());
    game.Await(build.BuildWorld(), 60);

    const auto editorLayers = makeLayers();
    EditorData data;
    const EditorLayerContext context{*editorLayers, document, data};
    TileEditController tiles(context);
    SortObjectsEditController objects(context);
    PrefabObjectsEditController prefabs(context);
    LightEditController lights(context);
    KeyObjectsEditController buildings(context);
    Node& edited = game.Root().AddChild("Edited");
    // Every layer hangs under the one "Edited" root, so a single SetActive shows or hides the
    // whole of the editor's world. The depth becomes the node's local z.
    const auto layer = [&](const char* name, float depth) -> Node& {
        Node& node = edited.AddChild(name);
        node.SetLocalPosition({0, 0, depth});
        return node;
    };
    game::KeptWorld kept;
    Node& tileLayer = layer("Tiles", 9999);
    Node& borderLayer = layer("Borders", 9999);
    for (Node* ground : {&tileLayer, &borderLayer}) {
        auto& batch = ground->Add<engine::SpriteBatch>();
        batch.SetSortingLayer("Background");
    }
    // Get finds the batch that the loop above has just added, so the loop has to run first. The
    // borders' batch is not given these two settings.
    tileLayer.Get<engine::SpriteBatch>()->SetCachePixelsPerUnit(1);
    tileLayer.Get<engine::SpriteBatch>()->SetChunkSize(1024);
    const EditorContainers containers{
        .tiles = tileLayer,
        .borders = borderLayer,
        .underObjects = layer("Under Objects", 8000),
        .underWaterObjects = layer("Under Water Objects", 11000),
        .sortObjects = layer("Sort Objects", 0),
        .aboveObjects = layer("Above Objects", -9000),
        .lockZoneTiles = layer("Lock Zone Tiles", 0),
        .builderZoneTiles = layer("Builder Zone Tiles", 0),
        .wayPoints = layer("Way points", 0),
        .keyObjects = layer("Key Objects", 0),
        .light = layer("Light", 0),
        .sounds = layer("Sounds", -9000),
        .roofs = layer("Roofs", -9000),
        .prefabs = layer("Prefabs", 0),
        .kept = kept,
    };
    // All five controllers have their containers before the first one builds. The builds are then
    // awaited one after another, the tiles last.
    for (BaseEditorWorldController* each :
         std::initializer_list<BaseEditorWorldController*>{&objects, &prefabs, &lights, &buildings, &tiles})
        each->SetContainers(containers);
    for (BaseEditorWorldController* each :
         std::initializer_list<BaseEditorWorldController*>{&objects, &prefabs, &lights, &buildings, &tiles})
        game.Await(each->Build(), 60);
    // Counts catch what the picture can't: an object missing outside the camera's view would leave
    // the pixels equal.
    EXPECT_EQ(buildings.KeyObjects().size(), builtLayers->KeyObjectController().Buildings().size());
    // The glows are the lights' layer's, shown apart: both worlds are compared without them.
    build.Container("Global Effects").SetActive(false);
    containers.light.SetActive(false);
    game.Step(30);
    EXPECT_EQ(tiles.Tiles().size(), builtLayers->TileController().Tiles().size());
    EXPECT_EQ(objects.Objects().size(), builtLayers->SortObjectsController().Objects().size());
    // Unlike the other counts, this one is held against the document's own list, not against the
    // built layers.
    EXPECT_EQ(prefabs.Objects().size(), shown.Prefabs.size());
    game.Step();

    Node& gameWorld = world.BuildWorldController().DontDestroyWorldController().GetNode();
    Node& builtWorld = build.DontDestroyWorldController().GetNode();
    // Three worlds stand in the scene by now: the game's own, the built one and the edited one.
    // With these two hidden only the built one is left to capture; the game's own would otherwise
    // show in both pictures and could mask a difference.
    gameWorld.SetActive(false);
    edited.SetActive(false);
    const engine::Bitmap byTheWorld = game.Capture();
    game.Screenshot("editor_world_layers.game");
    // The roots are swapped with no Step in between, so that both captures are meant to show the
    // same moment.
    builtWorld.SetActive(false);
    edited.SetActive(true);
    const engine::Bitmap byTheEditor = game.Capture();
    game.Screenshot("editor_world_layers.editor");

    // This has to stop the test on a mismatch, since the loop reads both bitmaps at coordinates
    // taken from the first one's size.
    ASSERT_EQ(byTheEditor.Size(), byTheWorld.Size());
    // Each unequal pixel adds one, with no tolerance: a single pixel that is off by one shade
    // fails the test.
    int differing = 0;
    for (int row = 0; row < byTheWorld.Size().y; ++row)
        for (int x = 0; x < byTheWorld.Size().x; ++x)
            differing += byTheWorld.At(x, row) != byTheEditor.At(x, row);
    EXPECT_EQ(differing, 0) << "of " << byTheWorld.Size().x * byTheWorld.Size().y << " pixels";

    // The grid lies over the ground and under all that stands on it, each cell on a tile.
    edited.AddChild("Grid").Add<GridController>().SetCamera(game::Hub().CameraManager().MainCamera());
    // The grid hangs under the edited root, the only one of the three worlds still shown; the step
    // lets it draw itself for the camera before the picture is taken.
    game.Step();
    game.Screenshot("editor_world_grid");
    gameWorld.SetActive(true);
}

} // namespace
} // namespace editor::testing
