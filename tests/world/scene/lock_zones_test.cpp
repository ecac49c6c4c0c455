// The locked zones of the shipped island: grey under clouds, and opened by the story from code.
#include "core/game_controller.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "journeys/level/level_player.h"
#include "model/lookup.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "model/world/world_objects.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/light_component.h"
#include "world/constructions/tile_object.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_controller.h"
#include "world/zones/lock_zone_component.h"
#include "world/zones/lock_zone_controller.h"

#include "engine/render/batch/sprite_batch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

// Two of the shipped zones share a strip of the woods.
constexpr std::string_view Woods = "zone_north_woods";
constexpr std::string_view Cove = "zone_west_cove";
// A key as indexToKey writes it, column 25 and row 101. Both zones must list it, or the holder
// counts below no longer fit.
constexpr std::string_view SharedTile = "25_101";

// Fetched anew at each call, so no test keeps a controller across a level. The world scene has to
// be up before the first call.
WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

LockZoneController& Zones()
{
    return World().LockZoneController();
}

/// A tile of the woods alone.
std::string WoodsOnlyTile()
{
    // Both zones must be in the world model, as the results of the searches are dereferenced
    // directly. A listed key with no tile object on the map is passed over, because it has no
    // colour to check. If nothing is left the result is empty, which the caller has to rule out
    // before using it as a key.
    const auto& zones = *Config().WorldModel->LockZones;
    const auto& woods = **std::ranges::find(zones, Woods, &LockZoneModel::ID);
    const auto& cove = **std::ranges::find(zones, Cove, &LockZoneModel::ID);
    for (const std::string& key : woods.TilesIds)
        if (!Contains(cove.TilesIds, key) &&
            World().TileController().FindTileObjectByPosition(GeomUtils::keyToIndex(key)))
            return key;
    return {};
}

bool IsGrey(std::string_view key)
{
    // A missing tile also reads as not grey. The tests therefore see a tile grey first, and only
    // then expect it to have cleared.
    const TileObject* tile = World().TileController().FindTileObjectByPosition(GeomUtils::keyToIndex(key));
    return tile && tile->SpriteRenderer()->GetColor() == LockZoneComponent::TileColor;
}

// Opening has two halves: the zone is taken off the map, and its id is entered in the player's
// state. The save at the end is what lets a test read the id back from the saved state. The false
// asks for opening; true puts a zone back.
void Open(std::string_view zone)
{
    Zones().UnlockZoneById(zone, false);
    Zones().StateUnlockZoneById(std::string(zone), false);
    Game().UserController().SaveUserData();
}

TEST(LockZones, OpeningOneOfTwoZonesThatShareTilesLeavesTheSharedOnesGreyAndTheStateListsIt)
{
    support::GameDriver game;
    game.StartToHome();
    ASSERT_EQ(Zones().Zones().size(), 4u);
    const std::string woodsOnly = WoodsOnlyTile();
    ASSERT_FALSE(woodsOnly.empty());
    EXPECT_TRUE(IsGrey(woodsOnly));
    EXPECT_TRUE(IsGrey(SharedTile));
    // A tile stays grey while at least one zone holds it: the count goes from 2 to 1 when the
    // woods open, and only the cove's opening frees the tile.
    EXPECT_EQ(Zones().HoldersOf(std::string(SharedTile)), 2);

    Open(Woods);
    game.Step();
    EXPECT_FALSE(Zones().GetZoneById(Woods));
    EXPECT_FALSE(game.Find(fmt::format("Lock Zone/{}", Woods))) << "its clouds are gone with it";
    EXPECT_FALSE(IsGrey(woodsOnly));
    EXPECT_TRUE(IsGrey(SharedTile)) << "the cove still holds it";
    EXPECT_EQ(Zones().HoldersOf(std::string(SharedTile)), 1);
    // ElementsAre also checks the order, so ids have to be listed in the order in which the zones
    // were opened.
    EXPECT_THAT(game.SavedState()->userWorld.UnlockedZones(), testing::ElementsAre(Woods));

    Open(Cove);
    EXPECT_FALSE(IsGrey(SharedTile));

    // Announced before the calls that use the unknown id. Neither call may add "nowhere" to the
    // list.
    game.Errors().Expect("нет зоны с таким айди nowhere");
    Zones().StateUnlockZoneById("nowhere", false);
    Zones().UnlockZoneById("nowhere", false);
    EXPECT_THAT(User().userWorld.UnlockedZones(), testing::ElementsAre(Woods, Cove));
}

TEST(LockZones, TheCountsOfSharedTilesOutlastALevel)
{
    LevelPlayer player;
    player.EnterLevel();
    player.WinAndReturnToWorld();

    // The cove goes first here, the reverse of the test above, so the woods are the last holder.
    // Counts lost on the way through the level would clear the tile too early, and counts added
    // twice would keep it grey after both openings.
    Open(Cove);
    EXPECT_TRUE(IsGrey(SharedTile)) << "the woods, kept through the level, still hold it";
    Open(Woods);
    EXPECT_FALSE(IsGrey(SharedTile));
}

/// Whether the light is drawn, and burns brighter than half its opacity.
bool Shines(const BaseLightComponent& light)
{
    const auto* renderer = light.GetNode().Get<engine::SpriteRenderer>();
    // The hierarchy check matters because a lamp can be switched off through a parent while its
    // own node is still active. With a Fade of 0.8, the opacity must be above 0.4.
    return light.GetNode().IsActiveInHierarchy() && renderer->IsEnabled() &&
           light.Opacity() > light.GetModel().Fade / 2;
}

/// The lamps along the paths (not those of buildings) whose tile the zones hold.
std::vector<const BaseLightComponent*> LampsUnderClouds(std::string_view zone)
{
    const auto& tiles = (*std::ranges::find(*Config().WorldModel->LockZones, zone, &LockZoneModel::ID))->TilesIds;
    std::vector<const BaseLightComponent*> lamps;
    // Each lamp's position is turned into a tile index and then into a key, so that it can be
    // compared with the zone's list of keys. The returned pointers own nothing and are valid only
    // while the world keeps its lights.
    for (const auto& light : World().LightController().LightComponents())
        if (!light->GetModel().IsKoLight &&
            Contains(tiles, GeomUtils::indexToKey(GeomUtils::CalcTileIndex(light->GetNode().Position()))))
            lamps.push_back(light.Get());
    return lamps;
}

// At night a lamp under the clouds would shine over them: it stays dark until its zone opens.
TEST(LockZones, AtNightTheLampsOfALockedZoneStayDarkUntilItOpens)
{
    support::GameDriver game({.prepare = [] { User().userWorld.globalEffectType = GlobalEffectType::Night; }});
    game.StartToHome();
    game.Advance(1);
    const auto cove = LampsUnderClouds(Cove);
    const auto woods = LampsUnderClouds(Woods);
    ASSERT_FALSE(cove.empty());
    ASSERT_FALSE(woods.empty());
    // Without this count the checks for darkness would also pass on a map where no lamp burns at
    // all.
    int shining = 0;
    for (const auto& light : World().LightController().LightComponents())
        shining += Shines(*light);
    EXPECT_GT(shining, 20) << "the lamps of the open island burn";
    for (const BaseLightComponent* lamp : cove)
        EXPECT_FALSE(Shines(*lamp)) << lamp->GetModel().ID;

    Open(Cove);
    game.Step();
    // Some of the cove's lamps may stand on the strip shared with the woods. Those must stay dark,
    // so the expected value comes from the holder count of each lamp's tile.
    for (const BaseLightComponent* lamp : cove)
        EXPECT_EQ(Shines(*lamp),
                  Zones().HoldersOf(GeomUtils::indexToKey(GeomUtils::CalcTileIndex(lamp->GetNode().Position()))) == 0)
            << lamp->GetModel().ID << ": lit once no zone holds its tile";
    for (const BaseLightComponent* lamp : woods)
        EXPECT_FALSE(Shines(*lamp)) << lamp->GetModel().ID;

    // A zone put back, as a preview does, darkens its lamps again.
    Zones().UnlockZoneById(Cove, true);
    // No frame is stepped in between: the lamps must be dark as soon as the call returns.
    for (const BaseLightComponent* lamp : cove)
        EXPECT_FALSE(Shines(*lamp)) << lamp->GetModel().ID;
}

} // namespace
} // namespace game
