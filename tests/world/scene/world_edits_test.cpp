#include "core/camera_manager.h"
#include "core/hub.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/bitmap.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "world/atmosphere/light_controller.h"
#include "world/atmosphere/water_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/light_component.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/assets_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/world_fixture.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_progress.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing {
namespace {

/// A road cell with road all round it, and a decoration beside it.
constexpr Vec2 Crossing{4, 10};

void RoadWorld(WorldModel& world, const FixtureArt& art)
{
    world.Tiles.push_back(Tile(Crossing, art.road));
    for (const Vec2 offset : GeomUtils::NeighboursOf(GeomUtils::IsEven(Crossing.y)))
        world.Tiles.push_back(Tile(Crossing + offset, art.road));
    world.SortObjects.push_back(Decoration("palm", {70, 40}, art.decoration, 2));
}

/// A world being edited: the document's own lists change, and the layers are told.
class WorldEdits : public ::testing::Test {
protected:
    WorldEdits()
        : game([] {
              support::GameOptions options;
              options.prepare = [] {
                  const FixtureArt art;
                  UseWorld(art, [&](WorldModel& world) { RoadWorld(world, art); });
              };
              return options;
          }())
    {
        game.StartToHome();
    }

    WorldModel& Document() { return *Config().WorldModel; }
    TileController& Tiles() { return game.World().TileController(); }
    SortObjectsController& Objects() { return game.World().SortObjectsController(); }

    /// How many objects of the layer will still be drawn after this frame.
    int LiveChildren(std::string_view layer)
    {
        game.Step();
        return game.Layer(layer).ChildCount();
    }

    /// The border sprites that the crossing's four border objects show, "" for none.
    std::vector<std::string> CrossingBorders()
    {
        std::vector<std::string> shown;
        for (const Ref<WorldObject>& border : Tiles().Borders().at(Crossing)) {
            const engine::SpritePtr& sprite = border->CurrentSprite();
            shown.push_back(sprite ? sprite->name : "");
        }
        return shown;
    }

    const FixtureArt art;
    WorldDriver game;
};

TEST_F(WorldEdits, ATileAddedReplacedAndRemovedRedrawsItsNeighboursBordersAndLeavesNothingDrawn)
{
    const Vec2 upRight = Crossing + GeomUtils::NeighboursOf(GeomUtils::IsEven(Crossing.y))[0];
    const auto road = *std::ranges::find(Document().Tiles, upRight, &TileModel::IndexSource);
    ASSERT_EQ(CrossingBorders(), std::vector<std::string>(4, ""));
    ASSERT_EQ(Tiles().Borders().size(), 9u) << "every road cell has its own";
    const int tiles = LiveChildren("Tiles");
    const int borders = LiveChildren("Borders");

    // Grass in the place of a road neighbour: the crossing shows the grass's edge, and the road's borders go.
    auto grass = Tile(upRight, art.grass);
    std::ranges::replace(Document().Tiles, road, grass);
    Tiles().ReplaceTile(*road, grass);
    EXPECT_EQ(CrossingBorders()[0], art.grassBorder[3]);
    EXPECT_EQ(Tiles().FindTileObjectByPosition(upRight)->TileModel, grass);
    EXPECT_FALSE(Tiles().Borders().contains(upRight));
    EXPECT_EQ(LiveChildren("Tiles"), tiles) << "the old tile is not drawn under the new one";
    EXPECT_EQ(LiveChildren("Borders"), borders - 4);

    // Removed: nothing is left of it, and the crossing's edge goes with it.
    std::erase(Document().Tiles, grass);
    Tiles().RemoveTile(*grass);
    EXPECT_EQ(CrossingBorders(), std::vector<std::string>(4, ""));
    EXPECT_FALSE(Tiles().FindTileObjectByPosition(upRight));
    EXPECT_EQ(Tiles().Tiles().size(), 8u);
    EXPECT_EQ(Tiles().BrushesHash().size(), 8u);
    EXPECT_EQ(LiveChildren("Tiles"), tiles - 1);

    // Added back as road, it has borders of its own again.
    Document().Tiles.push_back(road);
    Tiles().ApplyTile(road);
    EXPECT_EQ(Tiles().Borders().at(upRight).size(), 4u);
    EXPECT_EQ(LiveChildren("Tiles"), tiles);
    EXPECT_EQ(LiveChildren("Borders"), borders);

    // A model that has no tile on the ground changes nothing.
    Tiles().RemoveTile(*Tile(upRight, art.road));
    EXPECT_EQ(Tiles().FindTileObjectByPosition(upRight)->TileModel, road);
}

TEST_F(WorldEdits, ADecorationMovedIsFiledUnderItsNewTileAndOneRemovedIsInNoList)
{
    const auto palm = Document().SortObjects.front();
    const Vec2 before = GeomUtils::CalcTileIndex({palm->Position, 0});
    ASSERT_TRUE(Objects().ViewOf(*palm));

    auto moved = Decoration("palm", {70, 400}, art.decoration, 2);
    const Vec2 after = GeomUtils::CalcTileIndex({moved->Position, 0});
    ASSERT_NE(after, before);
    std::ranges::replace(Document().SortObjects, palm, moved);
    game.Await(Objects().ReplaceObject(*palm, moved));
    EXPECT_FALSE(Objects().ViewOf(*palm));
    WorldObject* view = Objects().ViewOf(*moved);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Model(), moved.get());
    EXPECT_FALSE(Objects().ObjectsIndexes().contains(before)) << "its old tile holds nothing now";
    EXPECT_EQ(Objects().ObjectsIndexes().at(after).size(), 1u);
    EXPECT_EQ(Objects().Objects().size(), 1u);
    EXPECT_EQ(LiveChildren("Sort Objects"), 1) << "drawn once, where it stands now";

    auto bush = Decoration("bush", {72, 402}, art.decoration, 2);
    Document().SortObjects.push_back(bush);
    game.Await(Objects().ApplyObject(bush));
    EXPECT_EQ(Objects().ObjectsIndexes().at(after).size(), 2u);

    std::erase(Document().SortObjects, moved);
    Objects().RemoveObject(*moved);
    EXPECT_FALSE(Objects().ViewOf(*moved));
    ASSERT_EQ(Objects().ObjectsIndexes().at(after).size(), 1u);
    EXPECT_EQ(Objects().ObjectsIndexes().at(after)[0]->Model(), bush.get());
    EXPECT_EQ(Objects().Objects().size(), 1u);
    EXPECT_EQ(LiveChildren("Sort Objects"), 1);
}

/// The shipped world, whose scene has the templates of every kind of light, sound and placed template.
class ShippedWorldEdits : public ::testing::Test {
protected:
    ShippedWorldEdits() { game.StartToHome(); }

    WorldModel& Document() { return *Config().WorldModel; }
    int LiveChildren(std::string_view layer)
    {
        game.Step();
        return game.World().BuildWorldController().Container(std::string(layer)).ChildCount();
    }

    WorldDriver game{support::GameOptions{}};
};

TEST_F(ShippedWorldEdits, LightsSoundsAndTemplatesAreAddedReplacedAndRemovedByTheirModels)
{
    const int lightNodes = LiveChildren("Global Effects");
    auto light = std::make_shared<LightModel>();
    light->ID = "lamp";
    light->Type = "default";
    light->Name = "light_hotel_s1_windows";
    light->Scale = {1, 1};
    light->Turn = true;
    LightController& lights = game.World().LightController();
    const std::size_t lightsBefore = lights.LightComponents().size();
    Document().Lights.push_back(light);
    lights.AddLight(light);
    ASSERT_TRUE(lights.ViewOf(*light));
    EXPECT_TRUE(lights.ViewOf(*light)->EnabledState()) << "as its description turns it";

    auto brighter = std::make_shared<LightModel>(*light);
    brighter->Position = {300, 200};
    brighter->Turn = false;
    std::ranges::replace(Document().Lights, light, brighter);
    lights.ReplaceLight(*light, brighter);
    EXPECT_FALSE(lights.ViewOf(*light));
    ASSERT_TRUE(lights.ViewOf(*brighter));
    EXPECT_EQ(Vec2(lights.ViewOf(*brighter)->GetNode().Position()), Vec2(300, 200));
    EXPECT_FALSE(lights.ViewOf(*brighter)->EnabledState());
    EXPECT_EQ(lights.LightComponents().size(), lightsBefore + 1);

    std::erase(Document().Lights, brighter);
    lights.RemoveLight(*brighter);
    EXPECT_EQ(lights.LightComponents().size(), lightsBefore);
    EXPECT_EQ(LiveChildren("Global Effects"), lightNodes);

    auto waves = std::make_shared<SoundModel>();
    waves->ID = "Sound_1";
    waves->AudioClip = "waves";
    waves->Position = {100, 100};
    SoundBuildController& sounds = game.World().SoundBuildController();
    const int soundsBefore = LiveChildren("Sounds");
    sounds.ApplySound(*waves);
    ASSERT_TRUE(sounds.ViewOf(*waves));
    auto farther = std::make_shared<SoundModel>(*waves);
    farther->Position = {500, 100};
    sounds.ReplaceSound(*waves, *farther);
    EXPECT_FALSE(sounds.ViewOf(*waves));
    EXPECT_EQ(Vec2(sounds.ViewOf(*farther)->Position()), Vec2(500, 100));
    EXPECT_EQ(LiveChildren("Sounds"), soundsBefore + 1);
    sounds.RemoveSound(*farther);
    EXPECT_EQ(LiveChildren("Sounds"), soundsBefore);

    auto boat = std::make_shared<PrefabObjectModel>();
    boat->ID = "Prefab_1";
    boat->PrefabName = "WorldBobbingBoat";
    PrefabObjectsController& prefabs = game.World().PrefabObjectsController();
    const int prefabsBefore = LiveChildren("Prefabs");
    ASSERT_TRUE(prefabs.ViewOf(*Document().Prefabs.front())) << "each placed one is found by its model";
    prefabs.ApplyObject(*boat);
    ASSERT_TRUE(prefabs.ViewOf(*boat));
    EXPECT_EQ(LiveChildren("Prefabs"), prefabsBefore + 1);
    prefabs.RemoveObject(*boat);
    EXPECT_FALSE(prefabs.ViewOf(*boat));
    EXPECT_EQ(LiveChildren("Prefabs"), prefabsBefore);
}

TEST_F(ShippedWorldEdits, AKeyObjectRemovedAndAddedAgainStandsOnceAtItsStage)
{
    KeyObjectController& keyObjects = game.World().KeyObjectController();
    const auto hotel = Config().WorldModel->FindKeyObject("KO_hotel");
    ASSERT_TRUE(hotel);
    const std::size_t standing = keyObjects.Buildings().size();
    ASSERT_EQ(keyObjects.ViewOf(*hotel), keyObjects.GetBuilding("KO_hotel"));

    keyObjects.RemoveKeyObject(*hotel);
    EXPECT_FALSE(keyObjects.GetBuilding("KO_hotel"));
    EXPECT_EQ(keyObjects.Buildings().size(), standing - 1);

    game.Await(keyObjects.ApplyKeyObject(hotel));
    Building* again = keyObjects.GetBuilding("KO_hotel");
    ASSERT_TRUE(again);
    EXPECT_EQ(again, keyObjects.ViewOf(*hotel));
    ASSERT_TRUE(again->CurrentUpgradeObject());
    EXPECT_EQ(again->CurrentUpgradeObject()->Index(), 0);
    EXPECT_EQ(keyObjects.Buildings().size(), standing);
    game.Step();
    EXPECT_EQ(std::ranges::count(keyObjects.Buildings(), again), 1);
}

TEST_F(ShippedWorldEdits, AKeyObjectRemovedTakesTheTilesItsLookLaidAndLaysThemAgainWhenAdded)
{
    KeyObjectController& keyObjects = game.World().KeyObjectController();
    TileController& tiles = game.World().TileController();
    // The first building whose shown look lays tiles of its own.
    std::shared_ptr<KeyObjectModel> paver;
    std::vector<Vec2> laid;
    for (const auto& keyObject : Document().KeyObjects) {
        for (const auto& stage : keyObject->KeyObjectUpgradeModels)
            for (const auto& look : stage->UpgradeVisualModels)
                for (const auto& tile : look->UpgradeTileModels.value_or(Elements<UpgradeTileModel>{}))
                    if (const TileObject* shown = tiles.FindTileObjectByPosition(tile->IndexSource);
                        shown && shown->TileModel == tile)
                        laid.push_back(tile->IndexSource);
        if (!laid.empty()) {
            paver = keyObject;
            break;
        }
    }
    ASSERT_TRUE(paver) << "a shipped building lays tiles";
    const std::size_t ground = tiles.Tiles().size();
    const int drawn = LiveChildren("Tiles");

    keyObjects.RemoveKeyObject(*paver);
    for (const Vec2 cell : laid)
        EXPECT_FALSE(tiles.FindTileObjectByPosition(cell))
            << "a tile of its look is left at " << cell.x << "_" << cell.y;
    EXPECT_EQ(tiles.Tiles().size(), ground - laid.size());
    EXPECT_EQ(LiveChildren("Tiles"), drawn - int(laid.size()));

    game.Await(keyObjects.ApplyKeyObject(paver));
    for (const Vec2 cell : laid)
        EXPECT_TRUE(tiles.FindTileObjectByPosition(cell));
    EXPECT_EQ(tiles.Tiles().size(), ground);
    EXPECT_EQ(LiveChildren("Tiles"), drawn) << "each laid once";
}

/// The shipped world built as the editor builds it, from the document with the document's own progress, beside the
/// game's, draws what the game draws for a new player: every building at its first stage and every zone closed.
TEST(WorldOfTheDocument, DrawsWhatTheGameDrawsAtTheFirstStageWithEveryZoneClosed)
{
    WorldDriver game{support::GameOptions{}};
    game.StartToHome();
    WorldController& world = game.World();
    ASSERT_TRUE(User().userWorld.ItemsData().empty() && User().userWorld.UnlockedZones().empty()) << "a new player";

    const DocumentProgress progress;
    WorldLayers layers({
        .document = *Config().WorldModel,
        .progress = progress,
        .templates = world.WorldObjectController(),
        .resources = Resources(),
        .sprites = world.ExpansionAssetController(),
        .presets = *Config().AnimationPresetModel,
        .map = world.MapConfig(),
        .brushes = world.BuildWorldController().DontDestroyWorldController().Kept().tiles.Brushes,
    });
    Node& scenes = game.Root().AddChild("Editor");
    BuildWorldController build(layers, world.MapConfig(), scenes.AddChild("World"), Hub().CameraManager().MainCamera());
    game.Await(build.BuildWorld(), 60);
    EXPECT_EQ(layers.KeyObjectController().Buildings().size(), world.KeyObjectController().Buildings().size());
    EXPECT_EQ(layers.LockZoneController().Zones().size(), world.LockZoneController().Zones().size());
    EXPECT_EQ(layers.TileController().Tiles().size(), world.TileController().Tiles().size());
    // The parts' pictures arrive from their packs.
    game.Advance(1);

    // The people and their effects are the game's alone; both pictures are drawn at one moment.
    Node& gameWorld = world.BuildWorldController().DontDestroyWorldController().GetNode();
    Node& documentWorld = build.DontDestroyWorldController().GetNode();
    for (const char* alone : {"Characters", "VFX"})
        if (Node* layer = gameWorld.Find(alone))
            layer->SetActive(false);
    documentWorld.SetActive(false);
    const engine::Bitmap played = game.Capture();
    gameWorld.SetActive(false);
    documentWorld.SetActive(true);
    // The sea is left out under the ground that is drawn.
    game.Require("World/Water")
        .Require<WaterController>()
        .SetGround(build.Container("Tiles").Require<engine::SpriteBatch>());
    const engine::Bitmap edited = game.Capture();
    game.Screenshot("world_of_the_document");

    ASSERT_EQ(edited.Size(), played.Size());
    int differing = 0;
    for (int row = 0; row < played.Size().y; ++row)
        for (int x = 0; x < played.Size().x; ++x)
            differing += played.At(x, row) != edited.At(x, row);
    EXPECT_EQ(differing, 0) << "of " << played.Size().x * played.Size().y << " pixels";
    gameWorld.SetActive(true);
}

} // namespace
} // namespace game::testing
