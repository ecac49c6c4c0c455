/*
 * Edits a built world while it runs and checks that the drawn layers follow, then checks that a
 * world built straight from the shipped files draws the same pixels as the game. The edit tests
 * hold shared models, call the matching controller with the old or new one, and compare lookups,
 * counts and child nodes before and after. Two fixtures give them a small made world or the
 * shipped one. The last test plays the game first, keeps its frame, camera and counts, and only
 * then builds the document's world under an engine of its own.
 */
#include "core/camera_manager.h"
#include "core/hub.h"
#include "core/resources/resource_manager.h"
#include "engine/json/fields.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "gui/view_manager.h"
#include "model/config/expansions_model.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_files.h"
#include "world/atmosphere/light_controller.h"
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
#include "world/scene/map_config.h"
#include "world/scene/scene_templates.h"
#include "world/scene/world_fixture.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_object_controller.h"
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
    // Which offsets lead to the neighbours depends on whether the row is even, so the parity of y
    // goes in; row 10 is even. With the crossing itself this lays nine road cells.
    for (const Vec2 offset : GeomUtils::NeighboursOf(GeomUtils::IsEven(Crossing.y)))
        world.Tiles.push_back(Tile(Crossing + offset, art.road));
    world.SortObjects.push_back(Decoration("palm", {70, 40}, art.decoration, 2));
}

/// A world being edited: the document's own lists change, and the layers are told.
class WorldEdits : public ::testing::Test {
protected:
    // The world must be in the configuration before the game builds its scene, so it is put there
    // by prepare. That lambda makes a FixtureArt of its own instead of using the member; both hold
    // the same names, because the constructor takes no input. The inner lambda may capture by
    // reference, as UseWorld calls it before it returns.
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
        // The step comes first so that nodes which an edit has removed are gone before the
        // children are counted.
        game.Step();
        return game.Layer(layer).ChildCount();
    }

    /// The border sprites that the crossing's four border objects show, "" for none.
    std::vector<std::string> CrossingBorders() { return BorderSprites(Tiles(), Crossing); }

    // Declared before the driver, so it is built first and destroyed last.
    const FixtureArt art;
    WorldDriver game;
};

TEST_F(WorldEdits, ATileAddedReplacedAndRemovedRedrawsItsNeighboursBordersAndLeavesNothingDrawn)
{
    const Vec2 upRight = Crossing + GeomUtils::NeighboursOf(GeomUtils::IsEven(Crossing.y))[0];
    // Copies the shared pointer out of the list, not the model. The old model therefore stays
    // alive after the list drops it, which ReplaceTile needs for its first argument and the last
    // part of the test needs to add the same tile again.
    const auto road = *std::ranges::find(Document().Tiles, upRight, &TileModel::IndexSource);
    ASSERT_EQ(CrossingBorders(), std::vector<std::string>(4, ""));
    ASSERT_EQ(Tiles().Borders().size(), 9u) << "every road cell has its own";
    // Both counts are taken before the first edit, and the checks below are written as differences
    // from them.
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
    // Only the replaced cell loses its four border objects. The crossing keeps its own four and
    // merely shows another sprite on one of them.
    EXPECT_EQ(LiveChildren("Borders"), borders - 4);

    // Removed: nothing is left of it, and the crossing's edge goes with it.
    std::erase(Document().Tiles, grass);
    Tiles().RemoveTile(*grass);
    EXPECT_EQ(CrossingBorders(), std::vector<std::string>(4, ""));
    EXPECT_FALSE(Tiles().FindTileObjectByPosition(upRight));
    // Nine cells less the removed one; the hash of brushes has to shrink with the tiles, or it
    // would still answer for an empty cell.
    EXPECT_EQ(Tiles().Tiles().size(), 8u);
    EXPECT_EQ(Tiles().BrushesHash().size(), 8u);
    EXPECT_EQ(LiveChildren("Tiles"), tiles - 1);

    // Added back as road, it has borders of its own again.
    Document().Tiles.push_back(road);
    // The same model goes back in, so the counts must return exactly to those taken at the start.
    Tiles().ApplyTile(road);
    EXPECT_EQ(Tiles().Borders().at(upRight).size(), 4u);
    EXPECT_EQ(LiveChildren("Tiles"), tiles);
    EXPECT_EQ(LiveChildren("Borders"), borders);

    // A model that has no tile on the ground changes nothing.
    Tiles().RemoveTile(*Tile(upRight, art.road));
    // The model passed to RemoveTile was a new object with the same index and sprite as the one on
    // the ground. The road tile still stands, so removal goes by the model itself and not by its
    // cell.
    EXPECT_EQ(Tiles().FindTileObjectByPosition(upRight)->TileModel, road);
}

TEST_F(WorldEdits, ADecorationMovedIsFiledUnderItsNewTileAndOneRemovedIsInNoList)
{
    const auto palm = Document().SortObjects.front();
    // Worked out before the move, since the old index is needed later to check that its entry is
    // gone.
    const Vec2 before = GeomUtils::CalcTileIndex({palm->Position, 0});
    ASSERT_TRUE(Objects().ViewOf(*palm));

    auto moved = Decoration("palm", {70, 400}, art.decoration, 2);
    // The two positions differ only in y, 40 against 400; the assertion below makes sure that this
    // really crosses into another tile, without which the test would prove nothing.
    const Vec2 after = GeomUtils::CalcTileIndex({moved->Position, 0});
    ASSERT_NE(after, before);
    std::ranges::replace(Document().SortObjects, palm, moved);
    // Replacing a decoration is a task that may take several frames, so it is awaited before its
    // result is looked at. The local palm keeps the old model alive meanwhile, although the
    // document no longer lists it.
    game.Await(Objects().ReplaceObject(*palm, moved));
    EXPECT_FALSE(Objects().ViewOf(*palm));
    WorldObject* view = Objects().ViewOf(*moved);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Model(), moved.get());
    // The entry itself must go, not just its contents: an empty list left under the old index
    // would fail here.
    EXPECT_FALSE(Objects().ObjectsIndexes().contains(before)) << "its old tile holds nothing now";
    EXPECT_EQ(Objects().ObjectsIndexes().at(after).size(), 1u);
    EXPECT_EQ(Objects().Objects().size(), 1u);
    EXPECT_EQ(LiveChildren("Sort Objects"), 1) << "drawn once, where it stands now";

    // Two units from the moved palm on each axis, near enough to share its tile, so that one index
    // holds two objects and the removal below has to pick the right one.
    auto bush = Decoration("bush", {72, 402}, art.decoration, 2);
    Document().SortObjects.push_back(bush);
    game.Await(Objects().ApplyObject(bush));
    EXPECT_EQ(Objects().ObjectsIndexes().at(after).size(), 2u);

    std::erase(Document().SortObjects, moved);
    Objects().RemoveObject(*moved);
    EXPECT_FALSE(Objects().ViewOf(*moved));
    ASSERT_EQ(Objects().ObjectsIndexes().at(after).size(), 1u);
    // The entry survives because the bush still stands there, and what is left in it is the bush
    // and not the removed palm.
    EXPECT_EQ(Objects().ObjectsIndexes().at(after)[0]->Model(), bush.get());
    EXPECT_EQ(Objects().Objects().size(), 1u);
    EXPECT_EQ(LiveChildren("Sort Objects"), 1);
}

/// The shipped world, whose scene has the templates of every kind of light, sound and placed template.
class ShippedWorldEdits : public ::testing::Test {
protected:
    // No world is put in the configuration here, so the game builds the one it ships with.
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
    // The shipped world may already have children in this layer, so the test compares with this
    // count and not with zero.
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

    // A copy with the same ID and name but a different object. ViewOf must find the new model and
    // no longer the old one, so the lookup cannot go by ID alone.
    auto brighter = std::make_shared<LightModel>(*light);
    brighter->Position = {300, 200};
    brighter->Turn = false;
    std::ranges::replace(Document().Lights, light, brighter);
    lights.ReplaceLight(*light, brighter);
    EXPECT_FALSE(lights.ViewOf(*light));
    ASSERT_TRUE(lights.ViewOf(*brighter));
    EXPECT_EQ(Vec2(lights.ViewOf(*brighter)->GetNode().Position()), Vec2(300, 200));
    EXPECT_FALSE(lights.ViewOf(*brighter)->EnabledState());
    // One more than at the start, not two: the replacement takes the old light's place in the
    // list.
    EXPECT_EQ(lights.LightComponents().size(), lightsBefore + 1);

    std::erase(Document().Lights, brighter);
    lights.RemoveLight(*brighter);
    EXPECT_EQ(lights.LightComponents().size(), lightsBefore);
    // Counted after a step, this shows that the nodes of both lamps are gone from the scene as
    // well as from the controller's list.
    EXPECT_EQ(LiveChildren("Global Effects"), lightNodes);

    auto waves = std::make_shared<SoundModel>();
    waves->ID = "Sound_1";
    waves->AudioClip = "waves";
    waves->Position = {100, 100};
    SoundBuildController& sounds = game.World().SoundBuildController();
    const int soundsBefore = LiveChildren("Sounds");
    // Sounds and placed templates are given to their controllers alone; unlike the lights above,
    // these models never enter the document's lists.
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
    // Needs the shipped world to have at least one placed template, as front() may not be called
    // on an empty list.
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
    // The document's list of key objects stays untouched in this test; only the controller is told
    // to drop the building and to take it back.
    KeyObjectController& keyObjects = game.World().KeyObjectController();
    const auto hotel = Config().WorldModel->FindKeyObject("KO_hotel");
    ASSERT_TRUE(hotel);
    const std::size_t standing = keyObjects.Buildings().size();
    ASSERT_EQ(keyObjects.ViewOf(*hotel), keyObjects.GetBuilding("KO_hotel"));

    keyObjects.RemoveKeyObject(*hotel);
    EXPECT_FALSE(keyObjects.GetBuilding("KO_hotel"));
    EXPECT_EQ(keyObjects.Buildings().size(), standing - 1);

    // Building is a task, so it is awaited before the new building is looked up. The pointer must
    // be fetched again, because the earlier building was removed.
    game.Await(keyObjects.ApplyKeyObject(hotel));
    Building* again = keyObjects.GetBuilding("KO_hotel");
    ASSERT_TRUE(again);
    EXPECT_EQ(again, keyObjects.ViewOf(*hotel));
    ASSERT_TRUE(again->CurrentUpgradeObject());
    // Index 0 is the first stage, where a building that has had no upgrade stands.
    EXPECT_EQ(again->CurrentUpgradeObject()->Index(), 0);
    EXPECT_EQ(keyObjects.Buildings().size(), standing);
    game.Step();
    // Counted by pointer after a further frame, so a second entry for the same building would show
    // even if the total happened to fit.
    EXPECT_EQ(std::ranges::count(keyObjects.Buildings(), again), 1);
}

TEST_F(ShippedWorldEdits, AKeyObjectRemovedTakesTheTilesItsLookLaidAndLaysThemAgainWhenAdded)
{
    KeyObjectController& keyObjects = game.World().KeyObjectController();
    TileController& tiles = game.World().TileController();
    // The first building whose shown look lays tiles of its own.
    std::shared_ptr<KeyObjectModel> paver;
    // The cells whose tiles the chosen building has laid; the checks after removal and after
    // adding both go through this list.
    std::vector<Vec2> laid;
    for (const auto& keyObject : Document().KeyObjects) {
        // Goes through every look of every stage, shown or not. A tile counts only if the ground
        // holds this very model at its cell, which leaves out the tiles of looks that are not
        // shown. A look without a tile list counts as having an empty one.
        for (const auto& stage : keyObject->KeyObjectUpgradeModels)
            for (const auto& look : stage->UpgradeVisualModels)
                for (const auto& tile : look->UpgradeTileModels.value_or(Elements<UpgradeTileModel>{}))
                    if (const TileObject* shown = tiles.FindTileObjectByPosition(tile->IndexSource);
                        shown && shown->TileModel == tile)
                        laid.push_back(tile->IndexSource);
        // Stops at the first building that has laid something, so the list never mixes the tiles
        // of two buildings.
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
    // The cells are left empty and not filled with other tiles: with 3 cells laid out of 100, 97
    // remain.
    EXPECT_EQ(tiles.Tiles().size(), ground - laid.size());
    EXPECT_EQ(LiveChildren("Tiles"), drawn - int(laid.size()));

    game.Await(keyObjects.ApplyKeyObject(paver));
    for (const Vec2 cell : laid)
        EXPECT_TRUE(tiles.FindTileObjectByPosition(cell));
    // Back to the starting number, so no cell was laid twice and none was left out.
    EXPECT_EQ(tiles.Tiles().size(), ground);
    EXPECT_EQ(LiveChildren("Tiles"), drawn) << "each laid once";
}

/// The shipped world built as the editor builds it, from the document with the document's own progress, beside the
/// game's, draws what the game draws for a new player: every building at its first stage and every zone closed.
/// Leaves active, under `node`, only the nodes kept, what lies under them and what leads to them.
void HideAllBut(Node& node, const std::vector<const Node*>& kept)
{
    // Climbs from each kept node to the root and tells whether it meets the child on the way. A
    // null entry in the list ends its climb at once and matches nothing.
    const auto leadsTo = [&](const Node& child) {
        return std::ranges::any_of(kept, [&](const Node* shown) {
            for (const Node* up = shown; up; up = up->Parent())
                if (up == &child)
                    return true;
            return false;
        });
    };
    // A kept child is passed over with all that lies under it. A child on the way to a kept one
    // stays active and is searched in turn, since switching it off would hide the kept node too.
    // Nothing is ever switched on here, so a node that was already inactive stays so.
    for (const auto& child : node.Children())
        if (std::ranges::find(kept, child.get()) == kept.end()) {
            if (leadsTo(*child))
                HideAllBut(*child, kept);
            else
                child->SetActive(false);
        }
}

// Counts through the enumeration's numbers, both ends included, so it relies on the packs being
// numbered without gaps between the first and the last. The result is in ascending order, which
// the comparison with the player's sorted packs depends on.
std::vector<Expansions> EveryPack()
{
    std::vector<Expansions> every;
    for (int pack = int(Expansions::expansion_1); pack <= int(Expansions::expansion_10_ruler); ++pack)
        every.push_back(Expansions(pack));
    return every;
}

/// What the game shows of its world when a new player comes home: the frame of the world alone, the camera it is seen
/// with, and how many of each element stand.
struct GameWorld {
    engine::Bitmap frame;
    Vec3 cameraAt;
    float cameraSize = 0;
    float cameraFar = 0;
    std::uint32_t cameraMask = 0;
    std::size_t buildings = 0, zones = 0, tiles = 0;
};

// The driver lives only inside this function, so the game is gone when the caller starts its own
// engine. Whatever the caller compares is therefore returned by value. The checks are EXPECT and
// not ASSERT, because a fatal assertion cannot stand in a function that returns a value; the
// caller looks for failures itself.
GameWorld DrawTheGamesWorld()
{
    WorldDriver game{support::GameOptions{}};
    game.StartToHome();
    WorldController& world = game.World();
    EXPECT_TRUE(User().userWorld.ItemsData().empty() && User().userWorld.UnlockedZones().empty()) << "a new player";
    std::vector<Expansions> owned = User().expansionsData->Exp();
    // The order in which the player holds the packs does not matter, so they are sorted before
    // being compared.
    std::ranges::sort(owned);
    EXPECT_EQ(owned, EveryPack()) << "the test driver's player has every pack";
    const Camera& camera = Hub().CameraManager().MainCamera();
    // The counts are read before anything is hidden. The frame is left out here and filled in
    // last, once only the world is still active.
    GameWorld shown{.cameraAt = camera.GetNode().Position(),
                    .cameraSize = camera.Size(),
                    .cameraFar = camera.Far(),
                    .cameraMask = camera.CullingMask(),
                    .buildings = world.KeyObjectController().Buildings().size(),
                    .zones = world.LockZoneController().Zones().size(),
                    .tiles = world.TileController().Tiles().size()};
    // The people, their effects, the water and the interface are the game's alone.
    Node& holder = world.BuildWorldController().DontDestroyWorldController().GetNode();
    for (const char* alone : {"Characters", "VFX"})
        if (Node* layer = holder.Find(alone))
            layer->SetActive(false);
    // Comes in addition to the loop above, since the holder is kept whole and its layers of people
    // and effects would otherwise stay visible. The camera's node is kept because the frame is
    // drawn through it.
    HideAllBut(game.Root(), {&holder, &camera.GetNode()});
    shown.frame = game.Capture();
    game.Screenshot("world_of_the_game");
    return shown;
}

/// The shipped world as the world editor builds it: its files read into a document, at the document's own progress,
/// with sprites from the groups and packs it loads itself, and no game scene, hub or save.
TEST(WorldOfTheDocument, DrawsWhatTheGameDrawsAtTheFirstStageWithEveryZoneClosed)
{
    const GameWorld played = DrawTheGamesWorld();
    // Stops here if the game was not in the expected state, as its frame would then be no measure
    // for the document's world.
    ASSERT_FALSE(::testing::Test::HasFailure());

    support::EngineDriver driver;
    // Proves that the played game has been taken down and that what follows does without it.
    ASSERT_FALSE(ISystemController::Exists()) << "no hub";
    ResourceManager resources;
    using enum GroupTypes;
    driver.Await(resources.LoadGroups({core, configs, gamefield, gui, default_keyObjects, object_icons}), 60);
    driver.Await(resources.LoadExpansion(EveryPack()), 60);
    WorldModel document;
    // All the files are read into the same document, and each must come back with an empty list of
    // problems. Files that the game does not read are left out, so both worlds start from the same
    // data.
    for (const WorldFile file : AllWorldFiles)
        if (GameReads(file))
            EXPECT_EQ(ReadWorldFile(document, resources.RequireDataFile(FileNameOf(file)), FileNameOf(file)),
                      std::vector<std::string>{});
    AnimationPresetModel presets;
    ReadAnimationPresetFile(presets, resources.RequireDataFile("animationsPreset.json"), "animationsPreset.json");
    const engine::Json packsFile =
        engine::Json::Parse(resources.RequireDataFile("expansionsAssets.json"), "expansionsAssets.json");
    ExpansionsModel packs;
    engine::JsonReader(*packsFile.Find("ExpansionsModel"), {.file = "expansionsAssets.json"}).Read(packs);
    AssetsController parts(std::make_shared<MountedPackSprites>(), resources);
    PackSprites sprites(resources, parts);
    for (const Expansions pack : EveryPack())
        sprites.AddPack(packs, pack);

    // The world scene's template lends its table of templates, its map and its brushes.
    const WorldObjectController& templates = SceneTemplates(driver);
    Camera& camera = driver.Build(R"({"Camera": {}})").Require<Camera>();
    const engine::Json& scene = engine::Stage::Current().Templates().Expanded("World");
    const engine::Json& settings = *scene.Find("WorldController");
    MapConfig map;
    engine::JsonReader(*settings.Find("config"), {.file = "World.json"}).Read(map);
    auto brushes = engine::JsonReader(*settings.Find("brushes"), {.file = "World.json"})
                       .As<std::vector<std::shared_ptr<WorldEditorBrushConfig>>>();
    // The brushes come straight from JSON, so Init has to run on each before they are handed to
    // the world.
    for (const auto& brush : brushes)
        brush->Init();

    // Takes over the position, size, far plane and culling mask of the game's camera; a difference
    // in any of them could change pixels without the worlds being different.
    camera.GetNode().SetPosition(played.cameraAt);
    camera.SetSize(played.cameraSize);
    camera.SetFar(played.cameraFar);
    camera.SetCullingMask(played.cameraMask);
    GeomUtils::init(&camera);

    const DocumentProgress progress;
    auto world = BuildDocumentWorld(driver,
                                    {
                                        .document = document,
                                        .progress = progress,
                                        .templates = templates,
                                        .resources = resources,
                                        .sprites = sprites,
                                        .presets = presets,
                                        .map = map,
                                        .brushes = {brushes.begin(), brushes.end()},
                                    },
                                    camera, "Editor", 60);
    WorldLayers& layers = *world->layers;
    // The counts are compared before the pixels, so a missing building, zone or tile is named as
    // such and not just seen as a differing picture.
    EXPECT_EQ(layers.KeyObjectController().Buildings().size(), played.buildings);
    EXPECT_EQ(layers.LockZoneController().Zones().size(), played.zones);
    EXPECT_EQ(layers.TileController().Tiles().size(), played.tiles);
    driver.Advance(1);
    const engine::Bitmap edited = driver.Capture();
    driver.Screenshot("world_of_the_document");

    // The loops below index both bitmaps by the size of one, so unequal sizes must end the test
    // here.
    ASSERT_EQ(edited.Size(), played.frame.Size());
    int differing = 0;
    for (int row = 0; row < edited.Size().y; ++row)
        for (int x = 0; x < edited.Size().x; ++x)
            differing += played.frame.At(x, row) != edited.At(x, row);
    EXPECT_EQ(differing, 0) << "of " << edited.Size().x * edited.Size().y << " pixels";
    // Taken down by hand so that one more frame can run without the world while the document,
    // sprites and resources it was built on still exist.
    world.reset();
    driver.Step();
}

} // namespace
} // namespace game::testing
