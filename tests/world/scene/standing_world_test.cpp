/*
 * Builds a world from a document alone and checks that editing it while it stands gives the same
 * result as building it anew. The fixture fills the document, builds the world over it and keeps
 * both for the test. An edit changes the document first and then tells the layer concerned, since
 * a second world is built from that same document for comparison. The two are compared by the
 * sprites they draw and by the sizes of their indexes. Paths need no call to a layer, as they are
 * looked up in the document itself.
 */
#include "engine/json/fields.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/construction_fixture.h"
#include "world/constructions/light_component.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/tile_object.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/objects/world_object.h"
#include "world/paths/path_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/map_config.h"
#include "world/scene/scene_templates.h"
#include "world/scene/world_fixture.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_progress.h"
#include "world/zones/lock_zone_component.h"
#include "world/zones/lock_zone_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

namespace game::testing {
namespace {

/// Building parts' sprites that arrive as soon as they are asked for.
class ArrivingPacks final : public SpriteBundles {
public:
    // Keeps only a reference, so the resources must outlive every user of these packs.
    explicit ArrivingPacks(const IResourceManager& resources) : _resources(resources) {}

    bool Holds(std::string_view name) const override { return bool(_resources.GetSpriteByName(name)); }
    // Calls back before it returns, so a part has its answer without any step of the engine. The
    // lookup is the one Holds makes, so the two agree on which names exist.
    void Load(const std::string& name, std::function<void(SpritePtr)> done) override
    {
        done(_resources.GetSpriteByName(name));
    }
    // Does nothing, because Load hands out the resources' sprites and keeps no count of them.
    void Release(const std::string&) override {}

private:
    const IResourceManager& _resources;
};

/// The sprites of the fixture's decorations and parts: those of its resources, each measured as a pack lists it.
class FixtureSprites final : public WorldSprites {
public:
    explicit FixtureSprites(const IResourceManager& resources)
        : _resources(resources), _parts(std::make_shared<ArrivingPacks>(resources))
    {
    }

    // A coroutine that waits for nothing. The id comes by value, so the coroutine keeps a copy of
    // its own whatever the caller does with the original.
    Task<SpritePtr> GetSpriteAsset(std::string id) const override { co_return _resources.GetSpriteByName(id); }
    const SpriteModel* GetSpriteModelAsset(std::string_view spriteName) const override
    {
        // An unknown name gives null and leaves no entry behind, so a name that the resources gain
        // later is still found.
        if (!_resources.GetSpriteByName(spriteName))
            return nullptr;
        // The model is made at the first request and the same one is returned afterwards. Entries
        // of a std::map do not move when others are added, so pointers given out earlier stay
        // good. Every sprite gets the same measures, whatever its name.
        return &_models.try_emplace(std::string(spriteName), std::string(spriteName), 32, 16, Vec2{16, 0}, Vec2{16, 8})
                    .first->second;
    }
    AssetsController& PartSprites() const override { return _parts; }

private:
    const IResourceManager& _resources;
    // Mutable because the interface's const getters hand out a changeable controller and fill the
    // models on demand.
    mutable AssetsController _parts;
    mutable std::map<std::string, SpriteModel, std::less<>> _models;
};

/// A road crossing, with grass east of it and bare ground west.
constexpr Vec2 Crossing{4, 10};
/// Cells of grass east of the crossing that a lock zone holds.
constexpr std::array<Vec2, 2> LockedCells{{{6, 9}, {6, 11}}};

std::shared_ptr<KeyObjectModel> KeyObject(std::string_view json)
{
    auto model = std::make_shared<KeyObjectModel>();
    engine::PopulateJson(*model, json, "keyObjects.json");
    return model;
}

/// A cottage whose stage is a roof over its walls, at a place of its own.
std::shared_ptr<KeyObjectModel> Cottage(std::string id, Vec2 position)
{
    // Doubled braces are how fmt writes a single one, so only {0}, {1} and {2} are filled in. The
    // stage takes its ID from the building: "KO_cabin" gives "KO_cabin_0", the name under which
    // the roofs' layer is asked for it further down. Of the two parts only the eaves are marked as
    // roof.
    return KeyObject(fmt::format(
        R"({{"ID": "{0}", "Position": [{1}, {2}], "KeyObjectUpgradeModels": [
        {{"ID": "{0}_0", "Index": 0, "IsRoof": true, "UpgradeVisualModels": [{{"ID": "plain",
            "UpgradeComponentModels": [
            {{"ID": "walls", "ObjectType": "SORT", "SpriteName": "ko_cottage_walls", "Scale": [1, 1]}},
            {{"ID": "eaves", "ObjectType": "SORT", "SpriteName": "ko_cottage_roof", "Scale": [1, 1], "Roof": true}}]}}]}}]}})",
        id, position.x, position.y));
}

// A building with no roof: its one stage leaves IsRoof out and draws a single sprite, so it adds
// nothing to the roofs' layer.
std::shared_ptr<KeyObjectModel> Shed(std::string id, Vec2 position)
{
    return KeyObject(fmt::format(
        R"({{"ID": "{0}", "Position": [{1}, {2}], "KeyObjectUpgradeModels": [
        {{"ID": "{0}_0", "Index": 0, "UpgradeVisualModels": [{{"ID": "plain", "UpgradeComponentModels": [
            {{"ID": "shed", "ObjectType": "SORT", "SpriteName": "ko_shed", "Scale": [1, 1]}}]}}]}}]}})",
        id, position.x, position.y));
}

// Lamps differ only in ID and place. They all share one Name, so a lamp cannot be told from
// another by it.
std::shared_ptr<LightModel> Lamp(std::string id, Vec2 position)
{
    auto light = std::make_shared<LightModel>();
    light->ID = std::move(id);
    light->Type = "allDay";
    light->Name = "light_hotel_s1_windows";
    light->Position = position;
    light->Scale = {1, 1};
    light->Turn = true;
    return light;
}

std::shared_ptr<SoundModel> Waves(std::string id, Vec2 position)
{
    auto sound = std::make_shared<SoundModel>();
    sound->ID = std::move(id);
    sound->Position = position;
    return sound;
}

std::shared_ptr<PrefabObjectModel> Boat(std::string id, Vec2 position)
{
    auto boat = std::make_shared<PrefabObjectModel>();
    boat->ID = std::move(id);
    boat->PrefabName = "WorldBobbingBoat";
    boat->Position = position;
    return boat;
}

// Needs at least one cell, because its cloud is put over the first of them. Cells are stored as
// text keys, the form in which a model lists its tiles. The zone may name no building, as the
// edited zones below do.
std::shared_ptr<LockZoneModel> Zone(std::string id, std::vector<Vec2> cells, std::vector<std::string> keyObjects)
{
    auto zone = std::make_shared<LockZoneModel>();
    zone->ID = std::move(id);
    zone->EnabledAtStart = true;
    for (const Vec2 cell : cells)
        zone->TilesIds.push_back(GeomUtils::indexToKey(cell));
    zone->KeyObjectIds = std::move(keyObjects);
    auto cloud = std::make_shared<LockZoneDecorModel>();
    cloud->Name = "cloud_0";
    cloud->Scale = {1, 1};
    cloud->Position = Vec2(GeomUtils::GetTargetPosition(cells.front()));
    zone->LockZoneDecorModels.push_back(cloud);
    return zone;
}

// The points are places in the world and not cells, so callers pass each cell through At.
std::shared_ptr<PathModel> Walk(std::string id, std::vector<Vec2> points)
{
    return std::make_shared<PathModel>(PathModel{.PathType = PathType::TileMode, .WayPoints = points, .ID = id});
}

std::shared_ptr<BuilderZoneModel> BuilderZone(std::string id, std::vector<Vec2> cells)
{
    auto zone = std::make_shared<BuilderZoneModel>();
    zone->ID = std::move(id);
    for (const Vec2 cell : cells)
        zone->TilesIds.push_back(GeomUtils::indexToKey(cell));
    return zone;
}

// Turns a cell, column first and then row, into the place in the world where its tile stands.
// Tiles and zones are given by cell; everything else in the document needs this step.
Vec2 At(Vec2 cell)
{
    return Vec2(GeomUtils::GetTargetPosition(cell));
}

/// Some three dozen elements of every kind that the world files hold.
void Fill(WorldModel& world, const FixtureArt& art)
{
    // Five rows of five columns make 25 tiles. Counting in floats is exact for whole numbers this
    // small, so the comparisons with the crossing hold.
    for (float row = 8; row <= 12; ++row)
        for (float column = 2; column <= 6; ++column) {
            // The road is tested first, so it wins where grass or bare ground would also fit.
            // Column 4 and row 10 share the crossing, which makes 5 + 5 - 1 = 9 road cells. That
            // leaves 8 of grass in columns 5 and 6, and 8 bare in columns 2 and 3.
            const std::string& ground = column == Crossing.x || row == Crossing.y ? art.road
                                        : column > Crossing.x                     ? art.grass
                                                                                  : art.bare;
            world.Tiles.push_back(Tile({column, row}, ground));
        }
    // The third palm stands on a locked cell and the other two do not, so the zone must grey just
    // one of them.
    world.SortObjects = {Decoration("palm_1", At({2, 8}), art.decoration),
                         Decoration("palm_2", At({2, 12}), art.decoration),
                         Decoration("palm_3", At({6, 9}), art.decoration)};
    // Column 0 lies west of the ground, so the boat and the sound stand where there is no tile.
    world.Prefabs = {Boat("Prefab_1", At({0, 10}))};
    world.Sounds = {Waves("Sound_1", At({0, 12}))};
    world.Lights = {Lamp("Light_1", At({3, 9})), Lamp("Light_2", At({5, 11}))};
    world.KeyObjects = {Cottage("KO_cottage", At({3, 11})), Shed("KO_shed", At({6, 11}))};
    // Holds cells {6, 9} and {6, 11} and names the shed, which stands on the second of them.
    // ZonesOf follows LockZones without a check, so the list has to be set here.
    world.LockZones = Elements<LockZoneModel>{Zone("east", {LockedCells.begin(), LockedCells.end()}, {"KO_shed"})};
    world.Path = {Walk("Path_1", {At({4, 8}), At({4, 12})}), Walk("Path_2", {At({2, 10}), At({6, 10})})};
    world.BuilderZoneModels = {BuilderZone("BuilderZone_1", {{2, 8}, {3, 8}})};
    // Tied to the cottage by the building's ID, which must match the one given above.
    auto overlay = std::make_shared<DisappearanceObjectModel>();
    overlay->ID = "Roof_1";
    overlay->ParentID = "KO_cottage";
    overlay->Roof = true;
    world.DisappearanceObjectModels = {overlay};
}

/// A world of the fixture's elements standing as the editor makes it: from its document, at the document's own
/// progress, with no game scene, hub or save.
class StandingWorld : public ::testing::Test {
public:
    /// One world built from the document, under a parent of its own.
    using Built = DocumentWorld;

    // Names, presets and document are all filled before the build, because the world is made from
    // them there and then. The resources must know a sprite's name before the world asks for it.
    StandingWorld()
    {
        resources.names = {art.grass,     art.bare,           art.road,          art.decoration, "cloud_0",
                           "tile_sand_0", "ko_cottage_walls", "ko_cottage_roof", "ko_shed"};
        resources.names.insert(art.grassBorder.begin(), art.grassBorder.end());
        // Both presets hold a single step of type None, so the presets give the views no movement
        // to wait for.
        engine::PopulateJson(presets, R"({"AnimationPresets": [
            {"Id": "None", "steps": [{"Type": "None"}]},
            {"Id": "BottomPop", "AnimationPivot": "BottomCenter", "steps": [{"Type": "None"}]}]})",
                             "animationsPreset.json");
        Fill(document, art);
        world = Build();
        // Borrowed from the world, so it is good only while that world stands.
        layers = world->layers.get();
    }

    // Takes the world down while the driver still exists, then steps it once so that nodes only
    // marked for removal are dropped before the driver goes.
    ~StandingWorld() override
    {
        world.reset();
        driver.Step();
    }

    // Can be called again while another world stands: each one is separate, but all of them read
    // the same document, progress and resources. The caller owns the result and the world lasts as
    // long as that pointer. The step lets the new world settle before anyone looks at it.
    std::unique_ptr<Built> Build()
    {
        auto built = BuildDocumentWorld(driver,
                                        {
                                            .document = document,
                                            .progress = progress,
                                            .templates = templates,
                                            .resources = resources,
                                            .sprites = sprites,
                                            .presets = presets,
                                            .map = map,
                                            .brushes = art.Brushes(),
                                        },
                                        camera, "Scenes");
        driver.Step();
        return built;
    }

    /// What the world draws: each live renderer that shows a sprite, by its layer, sprite, tint and the place of the
    /// element it belongs to. A view left behind or drawn twice shows as an entry too many.
    std::multiset<std::string> Drawn(const Built& built)
    {
        // Removed nodes may linger until the next step, and new ones may not be ready, so the
        // engine moves on once before the count.
        driver.Step();
        // A multiset, because a sprite drawn twice at one place gives two equal entries, which a
        // plain set would merge. A shed at 96, 48 under a lock reads "<layer> at 96,48 ko_shed
        // tinted 0.50", with the name of its layer in front. Places are rounded to whole units, so
        // tiny differences of arithmetic do not count.
        std::multiset<std::string> drawn;
        for (const auto& [name, layer] : built.build->DontDestroyWorldController().Containers())
            for (const auto& element : layer->Children())
                Gather(*element, fmt::format("{} at {:.0f},{:.0f}", name, element->Position().x, element->Position().y),
                       drawn);
        return drawn;
    }
    std::multiset<std::string> Drawn() { return Drawn(*world); }

    /// The sizes of the kept world's indexes.
    static std::vector<std::size_t> Indexes(const Built& built)
    {
        const KeptWorld& kept = built.Kept();
        // The entries inside the buckets are counted as well as the buckets. Tiles that list 2
        // objects and 1 object give 2 buckets and 3 filed. A stale object in a bucket still in use
        // shows only in the second number, and an empty bucket left behind only in the first.
        std::size_t filed = 0;
        for (const auto& [tile, objects] : kept.sortObjects.ObjectsIndexes)
            filed += objects.size();
        // The same double count for borders: how many cells have some, and how many there are in
        // all.
        std::size_t laid = 0;
        for (const auto& [tile, borders] : kept.tiles.Borders)
            laid += borders.size();
        // Only sizes are compared, position by position, so the order is free but must be one for
        // both worlds. A new index of the kept world belongs in this list, or what an edit leaves
        // in it goes unnoticed.
        return {kept.zones.Zones.size(),
                kept.zones.TileCounts.size(),
                kept.buildings.size(),
                kept.sortObjects.Objects.size(),
                kept.sortObjects.ObjectsIndexes.size(),
                filed,
                kept.sortObjects.Views.size(),
                kept.placed.Prefabs.size(),
                kept.placed.Sounds.size(),
                kept.tiles.Tiles.size(),
                kept.tiles.Borders.size(),
                laid,
                kept.tiles.BrushesHash.size(),
                kept.tiles.BuilderZones.size(),
                kept.lights.LightComponents.size(),
                kept.disappearance.DisappearanceObjects.size(),
                kept.dictionary.Size()};
    }
    std::vector<std::size_t> Indexes() const { return Indexes(*world); }

    TileController& Ground() { return layers->TileController(); }

    /// An edge neighbour of the cell where no ground lies.
    Vec2 FreeNeighbour(Vec2 cell)
    {
        // Which cells touch depends on whether the row is even, so the offsets are chosen by the
        // cell's own row. The first four of them are the neighbours across an edge, hence the
        // bound of 4 below.
        const auto& slots = GeomUtils::NeighboursOf(GeomUtils::IsEven(cell.y));
        for (int edge = 0; edge < 4; ++edge)
            if (!Ground().FindTileObjectByPosition(cell + slots[edge]))
                return cell + slots[edge];
        // Reached when all four edges have ground, so a change to the document's layout fails here
        // by name and not later with a tile laid over another.
        throw std::logic_error("the cell is surrounded");
    }

    // Members are made from top to bottom and destroyed in reverse, so the order matters: the
    // sprites refer to the resources, and the templates and the camera are built on nodes of the
    // driver. The world comes after everything it is built from.
    const FixtureArt art;
    support::EngineDriver driver;
    MadeUpResources resources;
    FixtureSprites sprites{resources};
    const WorldObjectController& templates = SceneTemplates(driver);
    Camera& camera = driver.Build(R"({"Camera": {"size": 400}})").Require<Camera>();
    AnimationPresetModel presets;
    MapConfig map;
    WorldModel document;
    DocumentProgress progress;
    std::unique_ptr<Built> world;
    WorldLayers* layers = nullptr;

private:
    static void Gather(const Node& node, const std::string& element, std::multiset<std::string>& drawn)
    {
        // Ends the walk for the whole branch, since nothing below an inactive or doomed node
        // counts as drawn.
        if (!node.IsActiveInHierarchy() || node.IsDoomed())
            return;
        // Only the red of the tint is written, to two decimals. That is enough to see a lock's
        // grey, while a change of opacity alone does not alter the entry.
        const auto entry = [&](const engine::SpritePtr& sprite, Color color) {
            drawn.insert(fmt::format("{} {} tinted {:.2f}", element, sprite->name, color.r));
        };
        // A sprite can be drawn by a renderer of its own or through a batch, and both are looked
        // at. A node that had both would give two entries.
        if (const auto* renderer = node.Get<SpriteRenderer>();
            renderer && renderer->IsEnabled() && renderer->GetSprite())
            entry(renderer->GetSprite(), renderer->GetColor());
        if (const auto* batched = node.Get<engine::BatchedSprite>(); batched && batched->GetSprite())
            entry(batched->GetSprite(), batched->GetColor());
        // Children are listed under the same element, so a building's parts all carry the
        // building's place and not their own.
        for (const auto& child : node.Children())
            Gather(*child, element, drawn);
    }
};

/// One kind of element, edited through the calls of its layer. The first element is added, the second put in its
/// place; `drawn` is how many sprites one of them draws.
struct ElementEdit {
    const char* kind;
    // Each call changes both the document and the layer, so a world built anew afterwards is a
    // fair comparison.
    std::function<void(StandingWorld&)> add;
    std::function<void(StandingWorld&)> replace;
    std::function<void(StandingWorld&)> remove;
    /// Whether the layer finds the view of the first element and of the second.
    std::function<std::pair<bool, bool>(StandingWorld&)> found;
    // Used as a lower bound, because an added element can also change what its neighbours draw.
    std::size_t drawn;
};

// The calls to one layer, in the form that EditOf needs. A new model is passed as a shared pointer
// and an old one by reference, since the layer finds the old view by its model.
template <class Model>
struct LayerCalls {
    std::function<void(StandingWorld&, const std::shared_ptr<Model>&)> apply;
    std::function<void(StandingWorld&, const Model&, const std::shared_ptr<Model>&)> replace;
    std::function<void(StandingWorld&, const Model&)> remove;
    /// Whether the layer holds a view of the model, filed where it belongs.
    std::function<bool(StandingWorld&, const Model&)> viewed;
};

/// The edits of a kind whose models the document lists in `list`: `first` is added, then `second` put in its place,
/// then removed, each change made to the document and told to the layer.
template <class Model>
ElementEdit EditOf(const char* kind, Elements<Model>& (*list)(WorldModel&), std::shared_ptr<Model> first,
                   std::shared_ptr<Model> second, std::size_t drawn, LayerCalls<Model> calls)
{
    // The calls are copied out so that the functions below can each keep their own copy and
    // outlive this call. They also hold both models, so an element that has been removed can still
    // be asked about, and no new model can take its address meanwhile.
    const auto [apply, replace, remove, viewed] = calls;
    return {
        kind,
        [=](StandingWorld& world) {
            // The document changes before the layer is told, here and in the two edits below, so a
            // layer that reads the document meets the new state.
            list(world.document).push_back(first);
            apply(world, first);
        },
        [=](StandingWorld& world) {
            // Compares pointers and not contents, and puts the new model in the old one's slot.
            // The list keeps its order, so a world built anew meets the elements in the same
            // sequence.
            std::ranges::replace(list(world.document), first, second);
            // The document has let go of the first model by now; the captured pointer keeps it
            // alive for this call.
            replace(world, *first, second);
        },
        [=](StandingWorld& world) {
            // Removes by pointer as well, so another element with an equal ID would stay.
            std::erase(list(world.document), second);
            remove(world, *second);
        },
        [=](StandingWorld& world) { return std::pair{viewed(world, *first), viewed(world, *second)}; },
        drawn,
    };
}

// The member is a template argument, so each use is a plain function, which is what EditOf takes.
template <class Model, Elements<Model> WorldModel::* Member>
Elements<Model>& ListOf(WorldModel& world)
{
    return world.*Member;
}

// The lock zones sit behind one more step than the other lists, so ListOf cannot name them.
Elements<LockZoneModel>& ZonesOf(WorldModel& world)
{
    return *world.LockZones;
}

TEST_F(StandingWorld, IsBuiltFromItsDocumentWithNoGameSceneHubOrSave)
{
    // Asserted first, because with a system controller left over from elsewhere the checks below
    // would not show that the world stands without one.
    ASSERT_FALSE(ISystemController::Exists());
    EXPECT_EQ(layers->TileController().Tiles().size(), 25u);
    EXPECT_EQ(layers->TileController().Borders().size(), 9u) << "each road cell has its own";
    EXPECT_EQ(layers->SortObjectsController().Objects().size(), 3u);
    EXPECT_EQ(layers->KeyObjectController().Buildings().size(), 2u);
    EXPECT_EQ(layers->LightController().LightComponents().size(), 2u);
    ASSERT_EQ(layers->LockZoneController().Zones().size(), 1u);
    EXPECT_EQ(layers->DisappearanceObjectController().DisappearanceObjects().size(), 1u) << "the cottage's roof";
    // Compared by address: the layer must give back the document's own model and not a copy. Cell
    // {3, 8} is in the zone, and the crossing is in none.
    EXPECT_EQ(layers->TileController().BuilderZoneAt({3, 8}), document.BuilderZoneModels[0].get());
    EXPECT_FALSE(layers->TileController().BuilderZoneAt(Crossing));
    EXPECT_EQ(layers->PathController().GetPathModelById("Path_2"), document.Path[1]);

    // The zone greys its tiles and the building it names, and covers them with its cloud.
    const std::multiset<std::string> drawn = Drawn();
    // Entries end with the tint to two decimals, so a red of one half ends in "0.50" and an
    // untinted sprite in "1.00".
    const auto tinted = std::ranges::count_if(drawn, [](const std::string& entry) { return entry.ends_with("0.50"); });
    EXPECT_EQ(tinted, 4) << "two tiles, the palm on one of them and the shed";
    EXPECT_EQ(
        std::ranges::count_if(drawn, [](const std::string& entry) { return entry.find("cloud_0") != entry.npos; }), 1);
}

TEST_F(StandingWorld, EachKindIsAddedReplacedAndRemovedLeavingNothingDrawnNothingTwiceAndItsIndexesTrue)
{
    // Cells off the ground beside the north and the south end of the road.
    const Vec2 north = FreeNeighbour({Crossing.x, 8});
    // Both cells are chosen before any edit, while the ground is still as the document first lays
    // it.
    const Vec2 south = FreeNeighbour({Crossing.x, 12});
    const std::vector<ElementEdit> edits{
        // Grass beside the road's north end, which casts its border on the road, then beside its south end.
        EditOf<TileModel>("tile", ListOf<TileModel, &WorldModel::Tiles>, Tile(north, art.grass), Tile(south, art.grass),
                          2,
                          {
                              [](StandingWorld& world, const auto& tile) { world.Ground().ApplyTile(tile); },
                              [](StandingWorld& world, const TileModel& tile, const auto& replacement) {
                                  world.Ground().ReplaceTile(tile, replacement);
                              },
                              [](StandingWorld& world, const TileModel& tile) { world.Ground().RemoveTile(tile); },
                              [](StandingWorld& world, const TileModel& tile) {
                                  // Finding some tile on the cell is not enough: it must show this
                                  // very model, or a tile left from before would pass.
                                  const TileObject* shown = world.Ground().FindTileObjectByPosition(tile.IndexSource);
                                  return shown && shown->TileModel.get() == &tile;
                              },
                          }),
        EditOf<SortObjectModel>(
            "decoration", ListOf<SortObjectModel, &WorldModel::SortObjects>,
            Decoration("palm_4", At({3, 12}), art.decoration), Decoration("palm_4", At({5, 8}), art.decoration), 1,
            {
                [](StandingWorld& world, const auto& object) {
                    // Applying is a task, and the view is there for certain only once it has
                    // finished, so the driver runs it to its end.
                    world.driver.Await(world.layers->SortObjectsController().ApplyObject(object));
                },
                [](StandingWorld& world, const SortObjectModel& object, const auto& replacement) {
                    world.driver.Await(world.layers->SortObjectsController().ReplaceObject(object, replacement));
                },
                [](StandingWorld& world, const SortObjectModel& object) {
                    world.layers->SortObjectsController().RemoveObject(object);
                },
                [](StandingWorld& world, const SortObjectModel& object) {
                    const WorldObject* view = world.layers->SortObjectsController().ViewOf(object);
                    // The tile is worked out afresh from the model's position, so an object filed
                    // under its former place after a replacement fails here.
                    const Vec2 tile = GeomUtils::CalcTileIndex({object.Position, 0});
                    const auto& filed = world.layers->SortObjectsController().ObjectsIndexes();
                    // Exactly once: a view filed twice under its tile would count 2 and fail, as
                    // would one that is missing.
                    return view && filed.contains(tile) && std::ranges::count_if(filed.at(tile), [&](const auto& each) {
                                                               return each.Get() == view;
                                                           }) == 1;
                },
            }),
        EditOf<PrefabObjectModel>("placed template", ListOf<PrefabObjectModel, &WorldModel::Prefabs>,
                                  Boat("Prefab_2", At({0, 8})), Boat("Prefab_2", At({0, 12})), 0,
                                  {
                                      [](StandingWorld& world, const auto& boat) {
                                          world.layers->PrefabObjectsController().ApplyObject(*boat);
                                      },
                                      [](StandingWorld& world, const PrefabObjectModel& boat, const auto& replacement) {
                                          world.layers->PrefabObjectsController().ReplaceObject(boat, *replacement);
                                      },
                                      [](StandingWorld& world, const PrefabObjectModel& boat) {
                                          world.layers->PrefabObjectsController().RemoveObject(boat);
                                      },
                                      [](StandingWorld& world, const PrefabObjectModel& boat) {
                                          // Both boats share an ID, so the place tells them apart:
                                          // a view left where the first one stood does not pass
                                          // for the second.
                                          const Node* view = world.layers->PrefabObjectsController().ViewOf(boat);
                                          return view && Vec2(view->Position()) == boat.Position;
                                      },
                                  }),
        EditOf<SoundModel>("sound", ListOf<SoundModel, &WorldModel::Sounds>, Waves("Sound_2", At({0, 8})),
                           Waves("Sound_2", At({0, 10})), 0,
                           {
                               [](StandingWorld& world, const auto& sound) {
                                   world.layers->SoundBuildController().ApplySound(*sound);
                               },
                               [](StandingWorld& world, const SoundModel& sound, const auto& replacement) {
                                   world.layers->SoundBuildController().ReplaceSound(sound, *replacement);
                               },
                               [](StandingWorld& world, const SoundModel& sound) {
                                   world.layers->SoundBuildController().RemoveSound(sound);
                               },
                               [](StandingWorld& world, const SoundModel& sound) {
                                   // A sound draws nothing, so its node and its place are the
                                   // evidence that it stands, along with the count of sounds in
                                   // Indexes.
                                   const Node* view = world.layers->SoundBuildController().ViewOf(sound);
                                   return view && Vec2(view->Position()) == sound.Position;
                               },
                           }),
        EditOf<LightModel>(
            "light", ListOf<LightModel, &WorldModel::Lights>, Lamp("Light_3", At({2, 9})), Lamp("Light_3", At({2, 11})),
            1,
            {
                [](StandingWorld& world, const auto& light) { world.layers->LightController().AddLight(light); },
                [](StandingWorld& world, const LightModel& light, const auto& replacement) {
                    world.layers->LightController().ReplaceLight(light, replacement);
                },
                [](StandingWorld& world, const LightModel& light) {
                    world.layers->LightController().RemoveLight(light);
                },
                [](StandingWorld& world, const LightModel& light) {
                    // The view is asked for by model and must stand where that model says, so a
                    // replaced lamp cannot be left at {2, 9}.
                    const BaseLightComponent* view = world.layers->LightController().ViewOf(light);
                    return view && Vec2(view->GetNode().Position()) == light.Position;
                },
            }),
        // A building with a roof, which the roofs' layer keeps while it stands.
        EditOf<KeyObjectModel>(
            "key object and its roof", ListOf<KeyObjectModel, &WorldModel::KeyObjects>, Cottage("KO_cabin", At({2, 9})),
            Cottage("KO_cabin", At({2, 11})), 2,
            {
                [](StandingWorld& world, const auto& keyObject) {
                    world.driver.Await(world.layers->KeyObjectController().ApplyKeyObject(keyObject));
                },
                [](StandingWorld& world, const KeyObjectModel& keyObject, const auto& replacement) {
                    world.driver.Await(world.layers->KeyObjectController().ReplaceKeyObject(keyObject, replacement));
                },
                [](StandingWorld& world, const KeyObjectModel& keyObject) {
                    world.layers->KeyObjectController().RemoveKeyObject(keyObject);
                },
                [](StandingWorld& world, const KeyObjectModel& keyObject) {
                    const Building* view = world.layers->KeyObjectController().ViewOf(keyObject);
                    // Both cabins have the same stage ID, so this finds a roof for either of them.
                    // Comparing it with the stage of the building found by model shows whose roof
                    // it is, and that the layer has not kept the one that went.
                    const RoofUpgradeObject* roof =
                        world.layers->DisappearanceObjectController().FindById("KO_cabin_0");
                    return view && Vec2(view->Position()) == keyObject.Position && roof &&
                           view->CurrentUpgradeObject() == roof;
                },
            }),
        // A zone over grass beside the road, which greys the tile there and covers it with a cloud.
        EditOf<LockZoneModel>(
            "lock zone", ZonesOf, Zone("north", {{5, 8}}, {}), Zone("north", {{5, 12}}, {}), 2,
            {
                [](StandingWorld& world, const auto& zone) { world.layers->LockZoneController().ApplyLockZone(zone); },
                [](StandingWorld& world, const LockZoneModel& zone, const auto& replacement) {
                    world.layers->LockZoneController().ReplaceLockZone(zone, replacement);
                },
                [](StandingWorld& world, const LockZoneModel& zone) {
                    world.layers->LockZoneController().RemoveLockZone(zone);
                },
                [](StandingWorld& world, const LockZoneModel& zone) {
                    // No other zone holds these cells, so the count must be exactly 1. It would be
                    // 2 if a replacement held the tile twice.
                    return world.layers->LockZoneController().ViewOf(zone) &&
                           world.layers->LockZoneController().HoldersOf(zone.TilesIds[0]) == 1;
                },
            }),
        EditOf<BuilderZoneModel>(
            "builder zone", ListOf<BuilderZoneModel, &WorldModel::BuilderZoneModels>,
            BuilderZone("BuilderZone_2", {{5, 8}, {6, 8}}), BuilderZone("BuilderZone_2", {{5, 12}, {7, 12}}), 0,
            {
                [](StandingWorld& world, const auto& zone) { world.Ground().ApplyBuilderZone(zone); },
                [](StandingWorld& world, const BuilderZoneModel& zone, const auto& replacement) {
                    world.Ground().ReplaceBuilderZone(zone, replacement);
                },
                [](StandingWorld& world, const BuilderZoneModel& zone) { world.Ground().RemoveBuilderZone(zone); },
                [](StandingWorld& world, const BuilderZoneModel& zone) {
                    // Every cell must lead back to this very zone. Cell {7, 12} lies beyond the
                    // last column of ground, so a zone also has to be found where there is no
                    // tile.
                    return std::ranges::all_of(zone.TilesIds, [&](const std::string& key) {
                        return world.Ground().BuilderZoneAt(GeomUtils::keyToIndex(key)) == &zone;
                    });
                },
            }),
    };

    // All kinds are edited in turn on one world, so each must leave it as it was, or the next
    // starts from a false state.
    for (const ElementEdit& edit : edits) {
        SCOPED_TRACE(edit.kind);
        const std::multiset<std::string> before = Drawn();
        const std::vector<std::size_t> indexes = Indexes();
        // The world edited while it stands draws, and files, what one built from the edited document does.
        const auto asIfBuilt = [&](const char* step) {
            SCOPED_TRACE(step);
            // Stands beside the edited world and goes at the end of this check. The two do not
            // mix, because Drawn walks only the layers of the world it is given.
            const std::unique_ptr<Built> built = Build();
            EXPECT_EQ(Drawn(), Drawn(*built));
            EXPECT_EQ(Indexes(), Indexes(*built));
        };

        edit.add(*this);
        // Found by model, so the second is not there yet although it has the same ID as the first
        // in most kinds.
        EXPECT_EQ(edit.found(*this), std::pair(true, false));
        std::vector<std::string> drawnOnlyNow;
        // Works on sorted ranges, which a multiset gives, and respects repeats: from {a, b} to {a,
        // b, b, c} the difference is {b, c}, so 2. An entry whose text changed counts as new too.
        std::ranges::set_difference(Drawn(), before, std::back_inserter(drawnOnlyNow));
        EXPECT_GE(drawnOnlyNow.size(), edit.drawn);
        asIfBuilt("added");

        edit.replace(*this);
        EXPECT_EQ(edit.found(*this), std::pair(false, true));
        asIfBuilt("replaced");

        edit.remove(*this);
        EXPECT_EQ(edit.found(*this), std::pair(false, false));
        // Compared with the state before the add and not with a new build, so anything left behind
        // by any of the three edits shows.
        EXPECT_EQ(Drawn(), before);
        EXPECT_EQ(Indexes(), indexes);
    }
}

TEST_F(StandingWorld, AGroundTileAddedBesideARoadRedrawsItsBordersAndRemovedGivesThemBack)
{
    const Vec2 end{Crossing.x, 8};
    // Reads the ground anew at each call, so the same name serves before, during and after the
    // edit.
    const auto shown = [&] { return BorderSprites(Ground(), end); };
    const std::vector<std::string> before = shown();
    // Grass on a free edge of the road's north end, where nothing had cast a border on the road
    // from that side.
    auto grass = Tile(FreeNeighbour(end), art.grass);
    document.Tiles.push_back(grass);
    Ground().ApplyTile(grass);
    EXPECT_NE(shown(), before);

    std::erase(document.Tiles, grass);
    Ground().RemoveTile(*grass);
    // The road cell itself is never touched: its borders must come back only because its neighbour
    // went.
    EXPECT_EQ(shown(), before);
}

// No layer is told of these edits. The controller must look in the document at each call, since a
// list copied at the build would miss all three.
TEST_F(StandingWorld, APathAddedReplacedOrRemovedIsWhatTheNextWalkFollows)
{
    PathController& paths = layers->PathController();
    auto shore = Walk("Path_3", {At({2, 12}), At({6, 12})});
    document.Path.push_back(shore);
    EXPECT_EQ(paths.GetPathModelById("Path_3"), shore);

    auto inland = Walk("Path_3", {At({2, 8}), At({6, 8})});
    // The ID stays the same, so only the pointer shows which of the two models the lookup gives.
    std::ranges::replace(document.Path, shore, inland);
    EXPECT_EQ(paths.GetPathModelById("Path_3"), inland);

    std::erase(document.Path, inland);
    // Looking up a path that is gone reports an error with its name, so the driver has to be told
    // to expect it before the call.
    driver.Errors().Expect("Path_3");
    EXPECT_FALSE(paths.GetPathModelById("Path_3"));
}

} // namespace
} // namespace game::testing
