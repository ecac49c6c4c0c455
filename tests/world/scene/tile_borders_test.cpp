/*
 * Lays road and ground tiles through a TileController, with no game scene around it, and reads
 * back the border sprites that the road cells show. `Ground` owns the controller and what it
 * needs; most tests fill a WorldModel, hand it to `Ground::Lay` and compare `Shown` with the
 * expected sprite numbers. The choice of sprites is also checked without tiles: `PickBorders` runs
 * over all 256 neighbour masks against `DrawnTable`. Other tests cover borders short of sprites,
 * cells without border objects, the chunk a tile is filed in, and tiles laid or repainted by an
 * upgrade.
 */
#include "engine/json/fields.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "world/constructions/construction_fixture.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/tile_borders.h"
#include "world/ground/tile_brushes.h"
#include "world/ground/tile_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_fixture.h"
#include "world/scene/world_object_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <fmt/ranges.h>

namespace game::testing {
namespace {

/// The neighbour slots of a road cell, as the border mask numbers them.
enum Slot { UpRight, DownRight, DownLeft, UpLeft, Up, Right, Down, Left };

// One neighbourhood of a road cell and what it must show. A slot in neither list gets road.
struct BorderCase {
    const char* name;
    std::vector<Slot> grass;
    /// The border sprite that each of the road cell's four border objects shows, -1 for none.
    std::array<int, 4> shown;
    std::vector<Slot> bare = {};
};

// The cases follow the rows of `DrawnTable`. For both left edges and the right corner the mask is
// 4 + 8 + 32 = 44; its low four bits give row 12, whose first object takes variant 5 and whose
// third takes variant 8 because bit 5 is set, hence {5, -1, 8, -1}.
const std::vector<BorderCase> BorderCases{
    {"roads all round", {}, {-1, -1, -1, -1}},
    {"all four edges", {UpRight, DownRight, DownLeft, UpLeft}, {16, -1, -1, -1}},
    {"all four edges and corners", {UpRight, DownRight, DownLeft, UpLeft, Up, Right, Down, Left}, {16, -1, -1, -1}},
    {"one edge", {UpRight}, {3, -1, -1, -1}},
    {"one edge and a free corner", {UpRight, Down}, {3, 10, -1, -1}},
    {"one edge hides the corners beside it", {UpRight, Up, Right}, {3, -1, -1, -1}},
    {"opposite edges", {DownRight, UpLeft}, {0, 1, -1, -1}},
    {"both left edges and the right corner", {DownLeft, UpLeft, Right}, {5, -1, 8, -1}},
    {"three edges", {UpRight, DownRight, DownLeft}, {13, -1, -1, -1}},
    {"corners alone", {Up, Right, Down, Left}, {10, 9, 11, 8}},
    {"ground without a border counts for nothing", {}, {-1, -1, -1, -1}, {UpRight, DownLeft}},
};

/// Each case stands apart, its road cell on an unshifted row.
Vec2 CentreOf(std::size_t caseIndex)
{
    // Six columns apart, case 0 lies at {4, 10}, case 1 at {10, 10} and case 8 at {52, 10}, which
    // leaves room for each ring of neighbours.
    return {4 + 6 * float(caseIndex), 10};
}

// Appends each case's nine tiles to the world. The order is turned round within a case, not across
// cases, so backwards the road cell comes after its neighbours instead of before them.
void Lay(WorldModel& world, const FixtureArt& art, bool backwards)
{
    for (std::size_t i = 0; i < BorderCases.size(); ++i) {
        const Vec2 centre = CentreOf(i);
        const auto& slots = GeomUtils::NeighboursOf(GeomUtils::IsEven(centre.y));
        std::vector<std::shared_ptr<TileModel>> tiles{Tile(centre, art.road)};
        for (int slot = 0; slot < 8; ++slot) {
            const auto has = [&](const std::vector<Slot>& list) { return std::ranges::count(list, Slot(slot)) > 0; };
            const std::string& sprite = has(BorderCases[i].grass)  ? art.grass
                                        : has(BorderCases[i].bare) ? art.bare
                                                                   : art.road;
            tiles.push_back(Tile(centre + slots[slot], sprite));
        }
        if (backwards)
            std::ranges::reverse(tiles);
        world.Tiles.insert(world.Tiles.end(), tiles.begin(), tiles.end());
    }
}

// Turns the sprites of a cell's four border objects into their positions in the grass's border
// list. A null sprite and a sprite that is not in that list both give -1, so -1 alone does not
// prove an object empty. A cell without border objects makes `at` throw.
std::array<int, 4> Shown(TileController& tiles, const FixtureArt& art, Vec2 cell)
{
    std::array<int, 4> shown{};
    const auto& borders = tiles.Borders().at(cell);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const engine::SpritePtr& sprite = borders.at(i)->CurrentSprite();
        const auto found = sprite ? std::ranges::find(art.grassBorder, sprite->name) : art.grassBorder.end();
        shown[i] = found == art.grassBorder.end() ? -1 : int(found - art.grassBorder.begin());
    }
    return shown;
}

/// The ground layer alone, as the editor or a test makes it: tiles and borders made from the world's templates and
/// painted with sprites of their names, with no game scene, hub or save.
/// The fixture's brushes, the grass's border cut to its first `borderSprites` sprites when given.
TileController::Brushes BrushesOf(const FixtureArt& art, std::optional<std::size_t> borderSprites)
{
    if (!borderSprites)
        return art.Brushes();
    // The brushes are read anew from the JSON, so that the cut can come before `Init` runs on
    // them. With 0 the list of variants is left empty.
    auto brushes = engine::ReadJson<std::vector<std::shared_ptr<WorldEditorBrushConfig>>>(art.BrushesJson(), "brushes");
    brushes.front()->WorldEditorBrush.border->variants.resize(*borderSprites);
    for (const auto& brush : brushes)
        brush->Init();
    return {brushes.begin(), brushes.end()};
}

class Ground {
public:
    explicit Ground(std::optional<std::size_t> borderSprites = std::nullopt)
        : templates(driver
                        .Build(R"({"WorldObjectController": {"WorldObjects": {"TileObject": "WorldTileObject",
                            "UpgradeTileComponent": "WorldUpgradeTileComponent",
                            "BorderObject": "WorldBorderObject"}}})")
                        .Require<WorldObjectController>()),
          tiles(BrushesOf(art, borderSprites), templates, resources)
    {
        resources.names = {art.grass, art.bare, art.road};
        resources.names.insert(art.grassBorder.begin(), art.grassBorder.end());
        ground.Add<engine::SpriteBatch>();
        borders.Add<engine::SpriteBatch>();
        tiles.SetContainers(borders, ground);
        tiles.Keep(kept);
    }

    /// Lays the world's tiles in their order, as the world's build does.
    void Lay(const WorldModel& world)
    {
        for (const auto& tile : world.Tiles)
            tiles.ApplyTile(tile);
    }

    // Members are initialised in this order, whatever the constructor's list says: `templates` is
    // built from `driver`, and `tiles` from `art`, `templates` and `resources`, so those must stay
    // above it. Destruction runs the other way, so `tiles` goes before `kept` and the driver.
    const FixtureArt art;
    support::EngineDriver driver;
    MadeUpResources resources;
    const WorldObjectController& templates;
    KeptWorld::Tiles kept;
    TileController tiles;
    Node& ground = driver.Root().AddChild("Tiles");
    Node& borders = driver.Root().AddChild("Borders");
};

/// The border table as the designers draw it: for each set of edges with ground, what each of the four objects
/// shows, by the neighbour whose border it takes and the number of its sprite; `corner` cells only where that
/// neighbour has ground.
struct TableCell {
    // A cell with `from` at -1 shows nothing, which is what a default cell means.
    int from = -1;
    int variant = -1;
    bool corner = false;
};
using TableRow = std::array<TableCell, 4>;
// A corner's border, shown only if bit `from` of the mask is set, since the row is chosen by the
// edges alone.
constexpr TableCell If(int from, int variant)
{
    return {from, variant, true};
}
// An edge's border. It needs no test of its own: the row it stands in is picked by the mask's edge
// bits, which already include `from`.
constexpr TableCell E(int from, int variant)
{
    return {from, variant, false};
}
constexpr TableCell No{};
// clang-format off
constexpr std::array<TableRow, 16> DrawnTable{{
    /* none */          {If(6, 10), If(7, 9), If(4, 11), If(5, 8)},
    /* 0 */             {E(0, 3), If(6, 10), If(7, 9), No},
    /* 1 */             {E(1, 0), If(4, 11), If(7, 9), No},
    /* 0 and 1 */       {E(0, 4), No, If(7, 9), No},
    /* 2 */             {E(2, 2), If(4, 11), If(5, 8), No},
    /* 0 and 2 */       {E(0, 3), E(2, 2), No, No},
    /* 1 and 2 */       {E(1, 7), If(4, 11), No, No},
    /* 0, 1 and 2 */    {E(0, 13), No, No, No},
    /* 3 */             {E(3, 1), If(6, 10), If(5, 8), No},
    /* 0 and 3 */       {E(0, 6), If(6, 10), No, No},
    /* 1 and 3 */       {E(1, 0), E(3, 1), No, No},
    /* 0, 1 and 3 */    {E(0, 14), No, No, No},
    /* 2 and 3 */       {E(2, 5), No, If(5, 8), No},
    /* 0, 2 and 3 */    {E(0, 15), No, No, No},
    /* 1, 2 and 3 */    {E(2, 12), No, No, No},
    /* all four */      {E(0, 16), No, No, No},
}};
// clang-format on

TEST(TileBorders, TheGameAndTheEditorPickTheDrawnTablesSpritesForEveryNeighbourhood)
{
    // Each neighbour a ground of its own, so that a sprite of the wrong neighbour's set shows.
    const std::array<std::string_view, 8> grounds{"grass", "garden", "shallows", "reef",
                                                  "lawn",  "meadow", "lagoon",   "moss"};
    const auto named = [&](int from, int variant) {
        return from < 0 ? std::string() : fmt::format("border_{}_{:02}", grounds[std::size_t(from)], variant);
    };
    for (unsigned mask = 0; mask < 256; ++mask) {
        const BorderPicks picks = PickBorders(mask);
        // The low four bits are the edges and pick the row; the upper four are the corners. Mask
        // 65 has bits 0 and 6, so row 1 applies: object 0 shows border_grass_03, object 1
        // border_lagoon_10 because bit 6 is set, and object 2 nothing because bit 7 is clear.
        const TableRow& row = DrawnTable[mask & 15];
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const TableCell& cell = row[slot];
            const bool shows = cell.from >= 0 && (!cell.corner || (mask >> cell.from & 1));
            const std::string expected = shows ? named(cell.from, cell.variant) : "";
            const std::string picked = picks[slot].Shows() ? named(picks[slot].from, picks[slot].variant) : "";
            EXPECT_EQ(picked, expected) << "mask " << mask << ", object " << slot;
        }
    }
}

TEST(TileBorders, ARoadShowsTheBordersOfTheGroundAroundItWhateverTheOrderOfLaying)
{
    // A fresh ground for each order, so nothing laid forwards is left when the tiles come
    // backwards. The borders must come out the same whether a road's neighbours are laid after it
    // or before.
    for (const bool backwards : {false, true}) {
        Ground ground;
        WorldModel world;
        Lay(world, ground.art, backwards);
        ground.Lay(world);
        for (std::size_t i = 0; i < BorderCases.size(); ++i)
            EXPECT_EQ(Shown(ground.tiles, ground.art, CentreOf(i)), BorderCases[i].shown)
                << BorderCases[i].name << (backwards ? ", laid backwards" : "");
    }
}

TEST(TileBorders, ABorderShortOfTheSpriteAskedForLeavesThatObjectEmpty)
{
    const Vec2 surrounded{4, 10}, besideOne{12, 10};
    // Four sprites have the numbers 0 to 3. One edge up right asks for number 3, the last one
    // there, while all four edges ask for number 16, which is beyond the list in both rounds.
    for (const std::size_t sprites : {std::size_t(4), std::size_t(0)}) {
        Ground ground(sprites);
        WorldModel world;
        world.Tiles = {Tile(surrounded, ground.art.road), Tile(besideOne, ground.art.road)};
        for (int slot = 0; slot < 4; ++slot)
            world.Tiles.push_back(Tile(surrounded + GeomUtils::neights[std::size_t(slot)], ground.art.grass));
        world.Tiles.push_back(Tile(besideOne + GeomUtils::neights[UpRight], ground.art.grass));
        ground.Lay(world);
        EXPECT_EQ(Shown(ground.tiles, ground.art, surrounded), (std::array<int, 4>{-1, -1, -1, -1}))
            << "all four edges ask for the 17th sprite; " << sprites << " sprites";
        EXPECT_EQ(Shown(ground.tiles, ground.art, besideOne)[0], sprites > 3 ? 3 : -1) << sprites << " sprites";
    }
}

TEST(TileBorders, OnlyRoadCellsHaveBorderObjects)
{
    Ground ground;
    WorldModel world;
    world.Tiles = {Tile({0, 0}, ground.art.grass), Tile({0, 1}, ground.art.road)};
    ground.Lay(world);
    const auto& borders = ground.tiles.Borders();
    EXPECT_FALSE(borders.contains({0, 0}));
    ASSERT_TRUE(borders.contains({0, 1}));
    EXPECT_EQ(borders.at({0, 1}).size(), 4u);
}

TEST(TileBorders, EachTileIsFiledInTheChunkOfTheGroundWhereItLies)
{
    // Two tiles far apart: were they filed where they were made, one chunk would hold both and be drawn whenever
    // either corner of the island is in view.
    const Vec2 near{0, 0};
    const Vec2 far{40, 80};
    Ground ground;
    WorldModel world;
    world.Tiles = {Tile(near, ground.art.grass), Tile(far, ground.art.grass)};
    ground.Lay(world);
    ground.driver.Build(R"({"Camera": {"size": 400}})");
    engine::RenderSystem::Current().PrepareFrame();

    const TileController& tiles = ground.tiles;
    const auto centreOf = [&](Vec2 index) {
        return tiles.FindTileObjectByPosition(index)->SpriteRenderer()->WorldBounds().Center();
    };
    int holdingNear = 0;
    int holdingFar = 0;
    for (const auto& chunk : ground.ground.Children()) {
        const auto* renderer = chunk->Get<engine::Renderer>();
        if (!renderer || renderer->LocalBounds() == Rect{})
            continue;
        const Rect bounds = renderer->WorldBounds();
        // The bool counts as 0 or 1. A tile's centre must lie in the bounds of exactly one chunk,
        // and no chunk may span both tiles.
        holdingNear += bounds.Contains(centreOf(near));
        holdingFar += bounds.Contains(centreOf(far));
        EXPECT_FALSE(bounds.Contains(centreOf(near)) && bounds.Contains(centreOf(far))) << chunk->Name();
    }
    EXPECT_EQ(holdingNear, 1);
    EXPECT_EQ(holdingFar, 1);
}

std::shared_ptr<UpgradeTileModel> UpgradeTile(Vec2 index, std::string sprite)
{
    auto tile = std::make_shared<UpgradeTileModel>();
    // Only the TileModel part is assigned; the fields that UpgradeTileModel adds keep the values
    // they were made with.
    static_cast<TileModel&>(*tile) = *Tile(index, std::move(sprite));
    return tile;
}

TEST(TileBorders, AnUpgradeLaysItsTilesAndARepaintedOneJoinsTheLookShown)
{
    const Vec2 road{4, 10};
    const Vec2 upRight = road + GeomUtils::NeighboursOf(false)[UpRight];
    Ground ground;
    WorldModel world;
    world.Tiles = {Tile(road, ground.art.road)};
    ground.Lay(world);
    const FixtureArt& art = ground.art;
    TileController& tiles = ground.tiles;

    Node& building = ground.driver.Root().AddChild("Building");
    auto& stage = building.Add<StaticUpgradeObject>();
    auto& first = building.AddChild("First").Add<UpgradeVisualComponent>();
    auto& second = building.AddChild("Second").Add<UpgradeVisualComponent>();
    // The look set here is the one whose list takes the tile that `ApplyTileUpgrade` lays, so it
    // must be set before the call.
    stage.SetCurrentVisual(first);
    // No tile has been laid up right until now; road put there leaves the road cell without a
    // border.
    tiles.ApplyTileUpgrade(UpgradeTile(upRight, art.road), stage);
    ASSERT_TRUE(tiles.FindTileObjectByPosition(upRight));
    EXPECT_EQ(first.UpgradeTileComponents().size(), 1u);
    EXPECT_EQ(Shown(tiles, art, road), (std::array{-1, -1, -1, -1}));

    stage.SetCurrentVisual(second);
    // The cell already has a tile, so this repaints it. Its component is added to the second
    // look's list and stays in the first's, as the comparison of the two entries shows.
    tiles.ApplyTileUpgrade(UpgradeTile(upRight, art.grass), stage);
    EXPECT_EQ(tiles.FindTileObjectByPosition(upRight)->SpriteRenderer()->GetSprite()->name, art.grass);
    ASSERT_EQ(second.UpgradeTileComponents().size(), 1u) << "a later dissolve of the shown look finds it";
    EXPECT_EQ(second.UpgradeTileComponents()[0], first.UpgradeTileComponents()[0]);
    EXPECT_EQ(Shown(tiles, art, road), (std::array{3, -1, -1, -1})) << "the road beside it has its border now";

    stage.SetCurrentVisual(second);
    // The same call again must find the component already listed and not add it twice.
    tiles.ApplyTileUpgrade(UpgradeTile(upRight, art.grass), stage);
    EXPECT_EQ(second.UpgradeTileComponents().size(), 1u) << "listed once";
}

} // namespace
} // namespace game::testing
