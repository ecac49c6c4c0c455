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

} // namespace
} // namespace game::testing
