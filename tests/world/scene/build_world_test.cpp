/*
 * Starts the whole game on a small world made for the test, or on the shipped one, and checks how
 * the ground, objects and zones are built, kept and drawn. The world's content lies under a holder
 * node beside the scene, so hiding the scene keeps it and showing the scene again reuses it.
 * Destroying the world, or leaving its first build unfinished, makes the next showing build a new
 * holder. A world has to be set in the options' prepare step, before the game starts, and logged
 * errors have to be expected before then too.
 */
#include "core/camera_manager.h"
#include "core/resources/resource_manager.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/time/scheduler.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/tile_object.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_object_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/world_fixture.h"
#include "world/zones/lock_zone_component.h"
#include "world/zones/lock_zone_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace game::testing {
namespace {

/// A strip of grass and road, two decorations on one tile and one further up.
void SmallWorld(WorldModel& world, const FixtureArt& art)
{
    // Four by six gives the 24 tiles that the tests count; the row y = 2 is road.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 6; ++y)
            world.Tiles.push_back(Tile({x, y}, y == 2 ? art.road : art.grass));
    // The last argument is the object's ZScale. Palm and bush are close enough to share a tile
    // index, while the rock at y = 400 has another.
    world.SortObjects.push_back(Decoration("palm", {70, 40}, art.decoration, 2));
    world.SortObjects.push_back(Decoration("bush", {72, 42}, art.decoration, 2));
    world.SortObjects.push_back(Decoration("rock", {70, 400}, art.decoration, 2));
}

support::GameOptions WithWorld(std::function<void(WorldModel&, const FixtureArt&)> fill)
{
    support::GameOptions options;
    // The art is made when prepare runs and not when the options are put together. The fill
    // function is copied into the step, so it may be a temporary.
    options.prepare = [fill] {
        const FixtureArt art;
        UseWorld(art, [&](WorldModel& world) { fill(world, art); });
    };
    return options;
}

// Plain pointers in child order, so that two snapshots are equal only if the same nodes stand in
// the same order. They own nothing.
std::vector<Node*> ChildrenOf(const Node& node)
{
    std::vector<Node*> children;
    for (const auto& child : node.Children())
        children.push_back(child.get());
    return children;
}

TEST(WorldBuild, MakesTheKeptLayersInOrderAtTheirDepthsAndFilesObjectsByTile)
{
    WorldDriver game(WithWorld(SmallWorld));
    game.StartToHome();

    const Node& holder = game.World().BuildWorldController().DontDestroyWorldController().GetNode();
    EXPECT_EQ(holder.Parent(), game.World().GetNode().Parent()) << "the holder lies beside the scene";
    // The list is in the order of the holder's children. A greater depth lies further back: the
    // ground at 9999 is behind the objects at 0, and the effects at -9000 are in front.
    const std::vector<std::pair<std::string, float>> layers{{"Tiles", 9999},
                                                            {"Borders", 9999},
                                                            {"Under Objects", 8000},
                                                            {"Under Water Objects", 11000},
                                                            {"Sort Objects", 0},
                                                            {"Above Objects", -9000},
                                                            {"Key Objects", 0},
                                                            {"Lock Zone", 0},
                                                            {"Global Effects", -9000},
                                                            {"Disappearance Objects", -9000},
                                                            {"Path", 0},
                                                            {"Sounds", -10000},
                                                            {"Prefabs", 0},
                                                            {"Characters", 0},
                                                            {"VFX", 0}};
    // Asserted, because the loop below takes the children by index.
    ASSERT_EQ(holder.ChildCount(), int(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(holder.Child(int(i)).Name(), layers[i].first);
        EXPECT_EQ(holder.Child(int(i)).Position().z, layers[i].second) << layers[i].first;
    }

    EXPECT_EQ(game.World().TileController().Tiles().size(), 24u);
    const SortObjectsController& objects = game.World().SortObjectsController();
    ASSERT_EQ(objects.Objects().size(), 3u);
    // The objects are filed under the index of the tile below them; `at` throws if no object was
    // filed there.
    const auto& first = objects.ObjectsIndexes().at(GeomUtils::CalcTileIndex({70, 40, 0}));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->ID(), "palm") << "in placing order";
    EXPECT_EQ(first[1]->ID(), "bush");
    // Depth is y over the object's ZScale, so the lower object stands in front.
    EXPECT_EQ(objects.Objects()[0]->GetNode().Position().z, 20);
    // The rock: 400 / 2 = 200, against 40 / 2 = 20 for the palm.
    EXPECT_EQ(objects.Objects()[2]->GetNode().Position().z, 200);
}

TEST(WorldBuild, ARestoreGivesBackTheVeryObjectsAndMakesNothing)
{
    WorldDriver game(WithWorld(SmallWorld));
    game.StartToHome();
    const Node* holder = &game.World().BuildWorldController().DontDestroyWorldController().GetNode();
    // One list for each layer, so an object that moved to another layer would show as well.
    std::vector<std::vector<Node*>> before;
    for (const auto& layer : holder->Children())
        before.push_back(ChildrenOf(*layer));
    TileObject* tile = game.World().TileController().FindTileObjectByPosition({1, 1});
    // A mark that no build would make: if the tile were built anew, it would come back without
    // this colour.
    tile->ChangeColor({0.5f, 0.5f, 0.5f, 1});

    Views().Show(Scene::NONE);
    // The switch of scenes is given two frames to take effect.
    game.Step(2);
    EXPECT_FALSE(holder->IsActiveInHierarchy()) << "kept, and dark, while the world is away";
    Views().Show(Scene::World);
    game.WaitForScene(Scene::World);

    EXPECT_EQ(&game.World().BuildWorldController().DontDestroyWorldController().GetNode(), holder);
    EXPECT_TRUE(holder->IsActiveInHierarchy());
    std::vector<std::vector<Node*>> after;
    for (const auto& layer : holder->Children())
        after.push_back(ChildrenOf(*layer));
    EXPECT_EQ(after, before) << "no object was made or lost";
    EXPECT_EQ(game.World().TileController().FindTileObjectByPosition({1, 1}), tile);
    EXPECT_EQ(tile->SpriteRenderer()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1)) << "in the state it was left";
    EXPECT_EQ(game.World().SortObjectsController().Objects().size(), 3u);
}

TEST(WorldBuild, AWorldMarkedForAFirstBuildIsBuiltAgainIntoANewHolder)
{
    WorldDriver game(WithWorld(SmallWorld));
    game.StartToHome();
    // A Ref turns false once its object is destroyed, which is how the test sees the old holder
    // go.
    Ref<DontDestroyWorldController> old = game.World().BuildWorldController().DontDestroyWorldController();

    // The mark is static, so it outlives the world that is destroyed next and is there for the one
    // that follows.
    WorldController::MarkNextBuildAsFirst();
    game.World().Destroy();
    game.Step();
    EXPECT_FALSE(old) << "a destroyed world leaves nothing behind";
    Views().Show(Scene::World);
    game.WaitForScene(Scene::World);
    // The full count shows that the new holder was filled from the start.
    EXPECT_EQ(game.World().TileController().Tiles().size(), 24u);
}

/// A holder whose first build never ended (as when the world is hidden during it) holds half a world: the next
/// showing replaces it rather than building into it again.
TEST(WorldBuild, AHolderLeftInItsFirstBuildIsReplacedAndNothingIsBuiltTwice)
{
    // This test runs on the shipped world, so its numbers are not written out: they are taken
    // before the switch or read from the configuration.
    support::GameDriver game;
    game.StartToHome();
    const std::size_t tiles = Views().GetSceneController<WorldController>()->TileController().Tiles().size();
    Ref<DontDestroyWorldController> old =
        Views().GetSceneController<WorldController>()->BuildWorldController().DontDestroyWorldController();
    // Puts a finished holder back into the state that it has during its first build.
    old->SetInit(true);

    Views().Show(Scene::NONE);
    game.Step(2);
    Views().Show(Scene::World);
    game.WaitForScene(Scene::World);
    // One frame more for the old holder to be destroyed.
    game.Step();

    auto& world = *Views().GetSceneController<WorldController>();
    EXPECT_FALSE(old);
    int holders = 0;
    // The holder is a sibling of the scene, so a second one would show among the parent's
    // children. Each match adds 1.
    for (const auto& scene : world.GetNode().Parent()->Children())
        holders += scene->Get<DontDestroyWorldController>() != nullptr;
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(world.TileController().Tiles().size(), tiles);
    int tileObjects = 0;
    // The nodes are counted as well as the controller's list, since tiles built twice at the same
    // place need not make that list longer.
    for (const auto& node : world.BuildWorldController().Container("Tiles").Children())
        tileObjects += node->Get<TileObject>() != nullptr;
    EXPECT_EQ(std::size_t(tileObjects), tiles) << "each tile once";
    EXPECT_EQ(world.SortObjectsController().Objects().size(), Config().WorldModel->SortObjects.size());
}

/// A first build whose frame share is spent goes on in the next frame: with no share at all it places one entry a
/// frame, so the loader over it keeps moving. The world comes whole all the same, and hiding it in the middle of its
/// build stops it there, leaving nothing that the next showing builds twice.
TEST(WorldBuild, AFirstBuildSpreadOverFramesComesWholeAndStopsWhenHidden)
{
    // Sets the share to 0 and remembers the old value in one go. The value is static and shared by
    // all tests in the program, so the destructor puts it back even when an ASSERT leaves the test
    // early. It is declared before the game and so is restored after the game has gone.
    struct NoShare {
        std::int64_t kept = std::exchange(BuildWorldController::MillisecondsPerFrame, 0);
        ~NoShare() { BuildWorldController::MillisecondsPerFrame = kept; }
    } noShare;
    // Both are written by handlers that hold references to them, so they are declared before the
    // game and outlive it.
    std::uint64_t shownFrame = 0;
    std::uint64_t loadedFrame = 0;
    support::GameOptions options = WithWorld(SmallWorld);
    // The old step is copied into the new one before it is replaced; otherwise the small world
    // would not be set.
    options.prepare = [&, prepare = options.prepare] {
        prepare();
        Views().SceneShowing.Connect([&](Scene scene) {
            // Written at every showing of the world, so it holds the frame of the latest one.
            if (scene == Scene::World)
                shownFrame = engine::Scheduler::Current().Frame();
        });
        WorldController::WorldLoaded().Connect([&] { loadedFrame = engine::Scheduler::Current().Frame(); });
    };
    WorldDriver game(options);
    game.StartToHome();
    // With 24 tiles and 3 decorations at one entry a frame, the build takes at least 27 frames.
    EXPECT_GE(loadedFrame - shownFrame, 24u + 3u) << "a frame for each tile and decoration";
    EXPECT_EQ(game.World().TileController().Tiles().size(), 24u);
    EXPECT_EQ(game.World().SortObjectsController().Objects().size(), 3u);

    WorldController::MarkNextBuildAsFirst();
    game.World().Destroy();
    game.Step();
    // From here on, 0 stands for a world that has not loaded since the last showing.
    loadedFrame = 0;
    Views().Show(Scene::World);
    // Six frames are well below the 27 that the build needs, so it is caught in the middle.
    game.Step(6);
    ASSERT_EQ(loadedFrame, 0u) << "still building";
    Views().Show(Scene::NONE);
    // More frames than the rest of the build would need, so a build that went on unseen would have
    // ended by now.
    game.Step(30);
    EXPECT_EQ(loadedFrame, 0u) << "a hidden build goes no further";

    Views().Show(Scene::World);
    // The time of the second build is left open; the test waits for the signal and not for a
    // number of frames.
    game.WaitUntil([&] { return loadedFrame != 0; });
    auto& world = game.World();
    int holders = 0;
    for (const auto& scene : world.GetNode().Parent()->Children())
        holders += scene->Get<DontDestroyWorldController>() != nullptr;
    EXPECT_EQ(holders, 1);
    int tileObjects = 0;
    for (const auto& node : world.BuildWorldController().Container("Tiles").Children())
        tileObjects += node->Get<TileObject>() != nullptr;
    // The tiles placed before the world was hidden must not stay beside those of the new build.
    EXPECT_EQ(tileObjects, 24) << "each tile once";
    EXPECT_EQ(world.SortObjectsController().Objects().size(), 3u);
}

TEST(WorldBuild, ABadEntryCostsOnlyItselfAndTheLoaderStillEnds)
{
    WorldDriver game(WithWorld([](WorldModel& world, const FixtureArt& art) {
        SmallWorld(world, art);
        // The numbers in the expected errors are positions in the list. The second entry goes in
        // at 5, behind the first at 3, so it does not move the first one.
        world.Tiles.insert(world.Tiles.begin() + 3, Tile({9, 9}, "no_such_tile"));
        // A picture that is there, but that no brush paints with.
        world.Tiles.insert(world.Tiles.begin() + 5, Tile({9, 11}, art.decoration));
        // The ZScale is 0, which the check of the depth at the end of the test needs.
        auto flat = Decoration("flat", {10, 10}, art.decoration, 0);
        world.SortObjects.push_back(flat);
        auto zone = std::make_shared<LockZoneModel>();
        zone->ID = "zone";
        zone->EnabledAtStart = true;
        // The bad key stands between two good ones, so the zone shows whether reading goes on
        // after it.
        zone->TilesIds = {"1_1", "1_x", "2_1"};
        zone->KeyObjectIds = {"KO_nowhere"};
        world.LockZones = Elements<LockZoneModel>{zone};
    }));
    game.Errors().Expect("tiles.json: [3] no_such_tile");
    game.Errors().Expect("tiles.json: [5] deco_palm_0");
    game.Errors().Expect("lockZones.json: [0] zone: not a tile key: 1_x");
    game.Errors().Expect("lockZones.json: [0] zone: no building KO_nowhere");
    game.StartToHome();

    // Two entries were added and both were left out, which leaves the 24 of the small world.
    EXPECT_EQ(game.World().TileController().Tiles().size(), 24u) << "the others are all there";
    EXPECT_FALSE(game.World().TileController().FindTileObjectByPosition({9, 9}));
    EXPECT_FALSE(game.World().TileController().FindTileObjectByPosition({9, 11}));
    // The zone is built without its bad key.
    ASSERT_TRUE(game.World().LockZoneController().GetZoneById("zone"));
    // Both good tiles wear the lock colour, also the one whose key comes after the bad one.
    for (const Vec2 index : {Vec2(1, 1), Vec2(2, 1)})
        EXPECT_EQ(game.World().TileController().FindTileObjectByPosition(index)->SpriteRenderer()->GetColor(),
                  LockZoneComponent::TileColor);
    // A ZScale of 0 would put the object at an infinite depth; it reads as 1.
    const auto& objects = game.World().SortObjectsController().Objects();
    ASSERT_EQ(objects.size(), 4u);
    // The flat object was added last and so is the last of the four. Its depth is 10 / 1 = 10.
    EXPECT_EQ(objects.back()->GetNode().Position().z, 10);
}

TEST(WorldBuild, ALongObjectIsCutIntoBlocksThatSortAlongTheGrid)
{
    WorldDriver game(WithWorld([](WorldModel& world, const FixtureArt& art) {
        auto fence = Decoration("fence", {100, 100}, "ko_hotel_s0_foundation");
        // The side decides which way the depths of the blocks run; the formula below holds for
        // RIGHT.
        fence->BrushSide = BrushSide::RIGHT;
        world.SortObjects.push_back(fence);
        (void)art;
    }));
    game.StartToHome();
    const Node& fence = game.World().SortObjectsController().Objects().at(0)->GetNode();
    // The blocks' depths are local to the fence, so a z scale other than 1 would stretch them.
    EXPECT_EQ(fence.LocalScale().z, 1);
    const engine::SpritePtr sprite = Resources().GetSpriteByName("ko_hotel_s0_foundation");
    // Rounded up, so that a last, partly filled column or row still counts as a block.
    const int columns = int(std::ceil(sprite->Size().x / SortObjectController::BlockSize));
    const int rows = int(std::ceil(sprite->Size().y / SortObjectController::BlockSize));
    ASSERT_GT(columns * rows, 4) << "a picture of several blocks";
    // The corners of a foundation's diamond are empty, and get no block.
    ASSERT_GT(fence.ChildCount(), 1);
    // Fewer than the full grid, because empty blocks are left out.
    ASSERT_LT(fence.ChildCount(), columns * rows);
    // For example, the block in column 0 and row 0 has the depth 32 * 2 = 64. Column 1 beside it
    // has 16 + 32 * 3 = 112, and row 1 above it has 32 * 1 = 32.
    for (const auto& block : fence.Children()) {
        const Vec3 at = block->LocalPosition();
        // Dividing by the block size and cutting off the rest gives the block's column, and below
        // it the row in the same way.
        const int i = int(at.x / SortObjectController::BlockSize);
        const int j = int(at.y / SortObjectController::BlockSize);
        // Right-anchored: each column further right comes 48 nearer the back, each row higher 32 nearer the front.
        EXPECT_EQ(at.z, 16.f * i + 32.f * (i - j + 2)) << i << " " << j;
        EXPECT_TRUE(block->Get<engine::MeshRenderer>());
    }
}

/// The build reads the player's progress and records none of it: a new player's state gains no key object, light or
/// zone from the first showing of the shipped world.
TEST(WorldBuild, BuildingTheShippedWorldWritesNothingToThePlayersState)
{
    struct Progress {
        std::vector<std::string> items, lights, zones;
        bool operator==(const Progress&) const = default;
    };
    // Copies the IDs out of the player's state, so that a snapshot does not change when the state
    // does later.
    const auto progress = [] {
        const UserWorldData& world = User().userWorld;
        Progress now;
        std::ranges::transform(world.ItemsData(), std::back_inserter(now.items), &UserWorldItemData::Id);
        std::ranges::transform(world.GlobalEffects(), std::back_inserter(now.lights), &GlobalEffectItemData::Id);
        now.zones = world.UnlockedZones();
        return now;
    };
    // Each is filled once, by the first showing and the first load, so later signals cannot
    // overwrite them.
    std::optional<Progress> shown, loaded;
    support::GameOptions options;
    options.prepare = [&] {
        // This signal comes before the build and WorldLoaded after it, so the two snapshots
        // enclose all that the build does.
        Views().SceneShowing.Connect([&](Scene scene) {
            if (scene == Scene::World && !shown)
                shown = progress();
        });
        WorldController::WorldLoaded().Connect([&] {
            if (!loaded)
                loaded = progress();
        });
    };
    WorldDriver game(options);
    game.StartToHome();
    ASSERT_TRUE(shown && loaded);
    // In a world without buildings or lights, the comparisons below would hold without showing
    // anything.
    ASSERT_FALSE(game.World().KeyObjectController().Buildings().empty());
    ASSERT_FALSE(game.World().LightController().LightComponents().empty());
    // Compared list by list, so that a failure tells which one has grown.
    EXPECT_EQ(loaded->items, shown->items);
    EXPECT_EQ(loaded->lights, shown->lights);
    EXPECT_EQ(loaded->zones, shown->zones);
}

TEST(WorldBuild, DrawsTheGroundInBatchesThatAreBuiltOnce)
{
    WorldDriver game(WithWorld(SmallWorld));
    game.StartToHome();
    // The screenshot is what makes the frame be drawn, and the batch builds its chunks for it.
    game.Screenshot("world_fixture");
    auto& batch = game.Layer("Tiles").Require<engine::SpriteBatch>();
    const int rebuilds = batch.Rebuilds();
    EXPECT_GT(rebuilds, 0);
    game.Screenshot("world_fixture");
    EXPECT_EQ(batch.Rebuilds(), rebuilds) << "still ground costs no rebuild";
    // One tile changes, so one chunk is built again and the others are kept.
    game.World().TileController().FindTileObjectByPosition({1, 1})->ChangeColor({0.5f, 0.5f, 0.5f, 1});
    game.Screenshot("world_fixture");
    EXPECT_EQ(batch.Rebuilds(), rebuilds + 1) << "only the chunk of a changed tile";

    // A wide view draws pictures of the chunks, made once each and again only after a change.
    game.World().WorldCameraController().ZoomCamera(100);
    // Lets the new zoom take effect before the picture is drawn.
    game.Step();
    game.Screenshot("world_fixture_wide");
    const int bakes = batch.Bakes();
    // One picture for each chunk. The count starts at none, so the close views before have made no
    // pictures.
    EXPECT_EQ(bakes, batch.ChunkCount());
    game.Screenshot("world_fixture_wide");
    EXPECT_EQ(batch.Bakes(), bakes);
    // The same rule as for the rebuilds: the changed tile's chunk gets a new picture, and the rest
    // keep theirs.
    game.World().TileController().FindTileObjectByPosition({1, 1})->ChangeColor({1, 1, 1, 1});
    game.Screenshot("world_fixture_wide");
    EXPECT_EQ(batch.Bakes(), bakes + 1);
}

} // namespace
} // namespace game::testing
