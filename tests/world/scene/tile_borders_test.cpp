#include "engine/render/batch/sprite_batch.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/tile_controller.h"
#include "world/scene/world_fixture.h"
#include "world/scene/world_object.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing {
namespace {

/// The neighbour slots of a road cell, as the border mask numbers them.
enum Slot { UpRight, DownRight, DownLeft, UpLeft, Up, Right, Down, Left };

struct BorderCase {
    const char* name;
    std::vector<Slot> grass;
    /// The border sprite that each of the road cell's four border objects shows, -1 for none.
    std::array<int, 4> shown;
    std::vector<Slot> bare = {};
};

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
    return {4 + 6 * float(caseIndex), 10};
}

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

TEST(TileBorders, ARoadShowsTheBordersOfTheGroundAroundItWhateverTheOrderOfLaying)
{
    for (const bool backwards : {false, true}) {
        support::GameOptions options;
        options.prepare = [backwards] {
            const FixtureArt art;
            UseWorld(art, [&](WorldModel& world) { Lay(world, art, backwards); });
        };
        WorldDriver game(std::move(options));
        game.StartToHome();
        const FixtureArt art;
        for (std::size_t i = 0; i < BorderCases.size(); ++i)
            EXPECT_EQ(Shown(game.World().TileController(), art, CentreOf(i)), BorderCases[i].shown)
                << BorderCases[i].name << (backwards ? ", laid backwards" : "");
    }
}

TEST(TileBorders, OnlyRoadCellsHaveBorderObjects)
{
    support::GameOptions options;
    options.prepare = [] {
        const FixtureArt art;
        UseWorld(art, [&](WorldModel& world) { world.Tiles = {Tile({0, 0}, art.grass), Tile({0, 1}, art.road)}; });
    };
    WorldDriver game(std::move(options));
    game.StartToHome();
    const auto& borders = game.World().TileController().Borders();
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
    support::GameOptions options;
    options.prepare = [=] {
        const FixtureArt art;
        UseWorld(art, [&](WorldModel& world) { world.Tiles = {Tile(near, art.grass), Tile(far, art.grass)}; });
    };
    WorldDriver game(std::move(options));
    game.StartToHome();
    engine::RenderSystem::Current().PrepareFrame();

    const TileController& tiles = game.World().TileController();
    const auto centreOf = [&](Vec2 index) {
        return tiles.FindTileObjectByPosition(index)->SpriteRenderer()->WorldBounds().Center();
    };
    int holdingNear = 0;
    int holdingFar = 0;
    for (const auto& chunk : game.Layer("Tiles").Children()) {
        const auto* renderer = chunk->Get<engine::Renderer>();
        if (!renderer || renderer->LocalBounds() == Rect{})
            continue;
        const Rect bounds = renderer->WorldBounds();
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
    static_cast<TileModel&>(*tile) = *Tile(index, std::move(sprite));
    return tile;
}

TEST(TileBorders, AnUpgradeLaysItsTilesAndARepaintedOneJoinsTheLookShown)
{
    const Vec2 road{4, 10};
    const Vec2 upRight = road + GeomUtils::NeighboursOf(false)[UpRight];
    support::GameOptions options;
    options.prepare = [=] {
        const FixtureArt art;
        UseWorld(art, [&](WorldModel& world) { world.Tiles = {Tile(road, art.road)}; });
    };
    WorldDriver game(std::move(options));
    game.StartToHome();
    const FixtureArt art;
    TileController& tiles = game.World().TileController();

    Node& building = game.Root().AddChild("Building");
    auto& stage = building.Add<StaticUpgradeObject>();
    auto& first = building.AddChild("First").Add<UpgradeVisualComponent>();
    auto& second = building.AddChild("Second").Add<UpgradeVisualComponent>();
    stage.SetCurrentVisual(first);
    tiles.ApplyTileUpgrade(UpgradeTile(upRight, art.road), GeomUtils::indexToKey(upRight), stage);
    ASSERT_TRUE(tiles.FindTileObjectByPosition(upRight));
    EXPECT_EQ(first.UpgradeTileComponents().size(), 1u);
    EXPECT_EQ(Shown(tiles, art, road), (std::array{-1, -1, -1, -1}));

    stage.SetCurrentVisual(second);
    tiles.ApplyTileUpgrade(UpgradeTile(upRight, art.grass), GeomUtils::indexToKey(upRight), stage);
    EXPECT_EQ(tiles.FindTileObjectByPosition(upRight)->SpriteRenderer()->GetSprite()->name, art.grass);
    ASSERT_EQ(second.UpgradeTileComponents().size(), 1u) << "a later dissolve of the shown look finds it";
    EXPECT_EQ(second.UpgradeTileComponents()[0], first.UpgradeTileComponents()[0]);
    EXPECT_EQ(Shown(tiles, art, road), (std::array{3, -1, -1, -1})) << "the road beside it has its border now";

    stage.SetCurrentVisual(second);
    tiles.ApplyTileUpgrade(UpgradeTile(upRight, art.grass), GeomUtils::indexToKey(upRight), stage);
    EXPECT_EQ(second.UpgradeTileComponents().size(), 1u) << "listed once";
}

} // namespace
} // namespace game::testing
