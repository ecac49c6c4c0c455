/*
 * Follows key objects from the player's saved state to what stands in the world: the stage and
 * look a building takes, where its parts stand and take taps, and how tiles, lights, effects and
 * templates join in. A typical test saves a stage and look, builds a model and reads the building
 * back through the fixture. Several tests count the sprites held by the cache, which parts take
 * when they are built and give back when they go. Destroyed nodes get an engine step before such a
 * count, and errors that a test provokes are announced to the driver beforehand.
 */
#include "construction_fixture.h"
#include "engine/render/components/sorting_group.h"
#include "engine/scene/stage.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A hut: a ruin, then a house whose walls every look shares under a roof of its own. Its second stage shows its
/// second look unless the player chose another.
constexpr std::string_view Hut = R"({"ID": "hut", "Position": [640, 320], "KeyObjectUpgradeModels": [
    {"ID": "hut_ruin", "Index": 0, "IsTap": true, "UpgradeVisualModels": [{"ID": "ruin", "UpgradeComponentModels": [
        {"ID": "rubble", "ObjectType": "SORT", "SpriteName": "ko_hut_s0_rubble", "Scale": [1, 1], "NeedCollider": true,
         "UpgradePosition": [0, 10, 5]}]}]},
    {"ID": "hut_house", "Index": 1, "IsTap": true, "CurrentVisual": 1, "UpgradeVisualModels": [
        {"ID": "blue", "UpgradeComponentModels": [
            {"ID": "walls", "ObjectType": "SORT", "SpriteName": "ko_hut_s1_walls", "Scale": [1, 1],
             "NeedCollider": true},
            {"ID": "roof", "ObjectType": "ABOVE", "SpriteName": "ko_hut_s1_v0_roof", "Scale": [1, 1],
             "UpgradePosition": [0, 30, 0], "GroupIndex": 2}]},
        {"ID": "red", "UpgradeComponentModels": [
            {"ID": "walls", "ObjectType": "SORT", "SpriteName": "ko_hut_s1_walls", "Scale": [1, 1],
             "NeedCollider": true},
            {"ID": "roof", "ObjectType": "ABOVE", "SpriteName": "ko_hut_s1_v1_roof", "Scale": [1, 1],
             "UpgradePosition": [0, 30, 0], "GroupIndex": 2}]},
        {"ID": "fence", "UpgradeComponentModels": [
            {"ID": "walls", "ObjectType": "SORT", "SpriteName": "ko_hut_s1_walls", "Scale": [1, 1],
             "NeedCollider": true},
            {"ID": "fence", "ObjectType": "SORT", "BrushSide": "LEFT", "SpriteName": "ko_hut_s1_v2_fence",
             "Scale": [1, 1], "UpgradePosition": [-40, 0, 0]}]}]}]})";

struct KeyObjects : ConstructionFixture {
    KeyObjects()
    {
        // A part needs its sprite in two places: the pack list gives the measures, and the
        // resources give the picture that the cache hands out.
        ListSprites(
            {"ko_hut_s0_rubble", "ko_hut_s1_walls", "ko_hut_s1_v0_roof", "ko_hut_s1_v1_roof", "ko_hut_s1_v2_fence"});
        resources->names = {"ko_hut_s0_rubble", "ko_hut_s1_walls", "ko_hut_s1_v0_roof", "ko_hut_s1_v1_roof",
                            "ko_hut_s1_v2_fence"};
    }

    // Parsed afresh for each test, so a test may edit it. Tests that need a second, untouched hut
    // parse the text again.
    std::shared_ptr<KeyObjectModel> hut = KeyObject(Hut);
};

TEST_F(KeyObjects, ABuildingStandsAtTheSavedStageAndLookWithEveryPartDrawn)
{
    const struct {
        int stage, look;
        std::vector<std::string> shown;
    } cases[] = {
        {0, 0, {"ko_hut_s0_rubble"}},
        {1, 0, {"ko_hut_s1_walls", "ko_hut_s1_v0_roof"}},
        {1, 1, {"ko_hut_s1_walls", "ko_hut_s1_v1_roof"}},
        {1, 2, {"ko_hut_s1_walls", "ko_hut_s1_v2_fence"}},
    };
    for (const auto& [stage, look, shown] : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << stage << ", look " << look);
        // Written before the build, which reads the stage and look from the player's state.
        Save("hut", stage, look);
        Building& building = Build(KeyObject(Hut));
        EXPECT_EQ(building.GetNode().Name(), "Building_hut");
        EXPECT_EQ(Vec2(building.Position()), Vec2(640, 320));
        const UpgradeObject& upgrade = *building.CurrentUpgradeObject();
        EXPECT_EQ(upgrade.Index(), stage);
        EXPECT_EQ(upgrade.CurrentVisual(), look);
        // The two looks that are not shown at stage 1 are built as well, which is why sprite
        // counts elsewhere exceed what is on the screen.
        EXPECT_EQ(upgrade.UpgradeVisualComponents().size(), stage == 0 ? 1u : 3u) << "every look is built";
        EXPECT_EQ(ShownSprites(building), shown);
        // Built at its last stage, it has no next one, and the next that is asked for is the current.
        EXPECT_EQ(building.NextUpgrade() ? building.NextUpgrade()->ID : "", stage == 0 ? "hut_house" : "");
        EXPECT_EQ(building.GetKeyObjectUpgradeByName("")->ID, "hut_house");
        // The next turn builds the same ID again, so this building has to be gone first.
        building.DestroyNode();
        driver.Step();
    }
}

TEST_F(KeyObjects, PartsStandWhereTheirModelPutsThemAndTakeTapsWhereTheirSpriteIs)
{
    Save("hut", 0, 0);
    Building& building = Build(hut);
    const UpgradePartComponent& rubble =
        *building.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents()[0];
    // The building's (640, 320) plus the part's (0, 10) gives (640, 330). The depth of 5 is the
    // part's own, kept because its type is SORT.
    EXPECT_EQ(rubble.GetNode().Position(), Vec3(640, 330, 5));

    ASSERT_EQ(building.PartColliders().size(), 1u);
    // Room for four hits; the returned count tells how many entries were filled.
    std::array<engine::Hit2D, 4> hits;
    auto& physics = engine::Physics2D::Current();
    const auto buildings = physics.Mask({"Buildings"});
    // The sprite is 32 x 16 with its pivot at the middle of its bottom edge.
    ASSERT_EQ(physics.OverlapPoint({650, 340}, buildings, hits), 1);
    // The collider sits on a part, and the building is found by going up through the parents, as a
    // tap would have to be traced.
    EXPECT_EQ(hits[0].collider->GetNode().GetInParents<Building>(), &building);
    // The rubble spans x 624 to 656 and y 330 to 346. So 660 is past its right edge, and 328 is
    // below its bottom one.
    EXPECT_EQ(physics.OverlapPoint({660, 340}, buildings, hits), 0);
    EXPECT_EQ(physics.OverlapPoint({650, 328}, buildings, hits), 0);

    building.SetActivePartColliders(false);
    // The same point hit a moment ago, so the miss comes from the colliders being switched off.
    EXPECT_EQ(physics.OverlapPoint({650, 340}, buildings, hits), 0);
}

TEST_F(KeyObjects, WhatThePlayerStateSaysDecidesTheStage)
{
    // No item: the first stage and look, whatever the description marks as current; the build writes nothing.
    hut->CurrentUpgradeID = 1;
    EXPECT_EQ(Build(hut).CurrentUpgradeObject()->Index(), 0);
    EXPECT_EQ(User().userWorld.GetItem("hut"), nullptr);

    // An item without a stage: the current stage of the description, with its own look.
    User().userWorld.ChangeItemState({"pier"});
    auto pier = KeyObject(Hut);
    // An ID of its own keeps the pier's saved item apart from the hut's.
    pier->ID = "pier";
    pier->CurrentUpgradeID = 1;
    // With no saved look, the 1 comes from the CurrentVisual of hut_house.
    EXPECT_EQ(Build(pier).CurrentUpgradeObject()->CurrentVisual(), 1);
    EXPECT_FALSE(User().userWorld.GetItem("pier")->UpgradeData);

    // No current stage at all: the building is listed without one.
    auto site = KeyObject(Hut);
    site->ID = "site";
    site->CurrentUpgradeID = -1;
    User().userWorld.ChangeItemState({"site"});
    // Build throws for a building that is not listed, so coming this far shows that it is listed
    // even without a stage.
    EXPECT_EQ(Build(site).CurrentUpgradeObject(), nullptr);
}

TEST_F(KeyObjects, ASavedLookThatTheStageLacksShowsTheStagesOwnAndStaysSaved)
{
    // The house has looks 0 to 2, so these two values lie just outside the range at either end.
    for (const int saved : {-1, 3}) {
        SCOPED_TRACE(saved);
        driver.Errors().Expect("hut_house error " + std::to_string(saved));
        Save("hut", 1, saved);
        Building& building = Build(KeyObject(Hut));
        // The look shown instead is the stage's own CurrentVisual, not simply the first.
        EXPECT_EQ(building.CurrentUpgradeObject()->CurrentVisual(), 1);
        EXPECT_THAT(ShownSprites(building), ElementsAre("ko_hut_s1_walls", "ko_hut_s1_v1_roof"));
        // Showing another look must not overwrite the player's choice: the saved value stays as it
        // was, out of range or not.
        EXPECT_EQ(User().userWorld.GetItem("hut")->UpgradeData->CurrentVisual, saved);
        building.DestroyNode();
        driver.Step();
    }
}

TEST_F(KeyObjects, ASavedStagePastTheListLeavesTheBuildingWithoutOne)
{
    // The hut has stages 0 and 1. A stage past them gives no stage object, yet the building is
    // still listed.
    Save("hut", 7, 0);
    EXPECT_EQ(Build(hut).CurrentUpgradeObject(), nullptr);
    EXPECT_EQ(keyObjects->Buildings().size(), 1u);
}

TEST_F(KeyObjects, EveryTakeOfASpriteIsCountedAndGivenBackOnce)
{
    Save("hut", 1, 1);
    Building& first = Build(hut);
    // The shared walls are taken once by each of the three looks.
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 3);
    // The red roof belongs to a single look, so it is taken once.
    EXPECT_EQ(Cache().Count("ko_hut_s1_v1_roof"), 1);

    auto other = KeyObject(Hut);
    other->ID = "other";
    Save("other", 1, 0);
    Building& second = Build(other);
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 6) << "a sprite that the cache already held is counted too";
    // The second hut shows its blue look, but its red look is built too and takes this roof: 1 +
    // 1.
    EXPECT_EQ(Cache().Count("ko_hut_s1_v1_roof"), 2);

    first.DestroyNode();
    driver.Step();
    // Of the six takes, the first hut gives its three back; the second hut's stay.
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 3);
    EXPECT_EQ(Cache().Count("ko_hut_s1_v1_roof"), 1);

    // A part that is unloaded and then destroyed gives back once.
    UpgradePartComponent& walls = *second.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents()[0];
    walls.Unload();
    // The second call must change nothing: 3 - 1 leaves 2, not 1.
    walls.Unload();
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 2);
    second.DestroyNode();
    driver.Step();
    // Two looks still held the walls. The unloaded part gives nothing more back, so the count ends
    // at 0 and not below.
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 0);
    EXPECT_EQ(Cache().Count("ko_hut_s1_v1_roof"), 0);
}

TEST_F(KeyObjects, APackSpriteIsReleasedWhenItsLastPartGoesEvenIfThePartWentBeforeItArrived)
{
    // The name is in the resources too, but a sprite held by a pack comes from the pack, so the
    // part stays empty until Arrive.
    packs->names = {"ko_hut_s0_rubble"};
    Save("hut", 0, 0);
    Building& building = Build(hut);
    EXPECT_THAT(ShownSprites(building), ElementsAre("(none)"));
    packs->Arrive();
    EXPECT_THAT(ShownSprites(building), ElementsAre("ko_hut_s0_rubble"));
    EXPECT_EQ(Cache().Count("ko_hut_s0_rubble"), 1);

    building.DestroyNode();
    driver.Step();
    EXPECT_THAT(packs->released, ElementsAre("ko_hut_s0_rubble"));
    // Once released, the sprite is gone from the cache as well, so the next hut has to load it
    // again.
    EXPECT_EQ(Cache().GetSprite("ko_hut_s0_rubble"), nullptr);

    // Destroyed while its sprite was on the way: the sprite is counted when it comes, and goes straight back.
    Building& again = Build(KeyObject(Hut));
    // Destroyed before Arrive, so the load is still waiting when its part is gone.
    again.DestroyNode();
    driver.Step();
    packs->Arrive();
    EXPECT_EQ(Cache().Count("ko_hut_s0_rubble"), 0);
    // One release for each of the two huts; a missing second entry would mean that the late sprite
    // was kept for good.
    EXPECT_THAT(packs->released, ElementsAre("ko_hut_s0_rubble", "ko_hut_s0_rubble"));
}

TEST_F(KeyObjects, AStageThatLeavesHandsOnTheSpritesThatTheNextDoesNotShowForOneLaterRelease)
{
    packs->names = {"ko_hut_s0_rubble"};
    // Nothing is saved for the hut, so it stands at its first stage, the ruin.
    Building& building = Build(hut);
    packs->Arrive();
    UpgradeObject& ruin = *building.CurrentUpgradeObject();
    auto& upgrades = keyObjects->KeyObjectUpgradeController();
    // Every call builds another stage object for the house under the building's node and leaves
    // the building's current one in place.
    const auto house = [&] {
        return driver.Await(upgrades.StaticKeyObjectUpgrade(hut->KeyObjectUpgradeModels[1], 0, building.GetNode()));
    };
    const Ref<UpgradeObject> first = house();
    const Ref<UpgradeObject> second = house();

    // Both houses are of the same stage, so the second shows every sprite of the first and none
    // has to wait. The walls then fall from 6 to 3 as the first house is destroyed.
    keyObjects->UnloadAssets(*first, *second);
    // The house does not show the rubble, so its sprite is handed on to wait. This comes before
    // the ruin is destroyed, while its parts still hold their sprites.
    keyObjects->UnloadAssets(ruin, *first);
    ruin.Destroy();
    first->Destroy();
    driver.Step();
    EXPECT_EQ(Cache().Count("ko_hut_s0_rubble"), 1) << "its part went, but its sprite waits to be released";
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 3) << "the second house shows the walls of the first";

    Cache().UnloadWaitingAssets();
    // The second call finds nothing waiting; the single entry below shows that the rubble was
    // released once.
    Cache().UnloadWaitingAssets();
    EXPECT_THAT(packs->released, ElementsAre("ko_hut_s0_rubble"));
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 3);
}

TEST_F(KeyObjects, ALookRebuiltInPlaceEmptiesItsListsAndGivesItsSpritesBack)
{
    Save("hut", 1, 0);
    Building& building = Build(hut);
    UpgradeObject& upgrade = *building.CurrentUpgradeObject();
    UpgradeVisualComponent& shown = *upgrade.CurrentUpgradeVisual();

    // Gives back one take of the walls, leaving those of the other two looks, and the one take of
    // the blue roof, leaving none.
    shown.Clear();
    EXPECT_THAT(shown.UpgradePartComponents(), IsEmpty());
    EXPECT_THAT(shown.AnimationGroupComponents(), IsEmpty());
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 2);
    EXPECT_EQ(Cache().Count("ko_hut_s1_v0_roof"), 0);

    // Fills the same component again, so the reference taken above still holds and is read below.
    keyObjects->VisualUpgradeController().ChangeVisualComponent(upgrade, false);
    driver.Step();
    EXPECT_THAT(ShownSprites(building), ElementsAre("ko_hut_s1_walls", "ko_hut_s1_v0_roof"));
    EXPECT_EQ(Cache().Count("ko_hut_s1_walls"), 3);
    // The walls name no group and fall into group 0; the roof is in group 2. Rebuilding must not
    // add these to the old groups.
    EXPECT_EQ(shown.AnimationGroupComponents().size(), 2u);
}

TEST_F(KeyObjects, PartsOfAGroupMoveAboutTheirMiddleAndLongPartsKeepTheirSpriteModel)
{
    Save("hut", 1, 2);
    Building& building = Build(hut);
    const UpgradeVisualComponent& fenced = *building.CurrentUpgradeObject()->CurrentUpgradeVisual();
    // The fence is the second part of its look and the one part with a BrushSide. It stands at 640
    // - 40 = 600.
    const UpgradePartComponent& fence = *fenced.UpgradePartComponents()[1];
    EXPECT_TRUE(fence.HasSpriteModel());
    EXPECT_TRUE(fence.IsLoaded());
    EXPECT_EQ(Vec2(fence.GetNode().Position()), Vec2(600, 320));

    // A standing building does not follow the saved state, so the hut is destroyed and built again
    // to show the blue look.
    Save("hut", 1, 0);
    building.DestroyNode();
    driver.Step();
    const UpgradeVisualComponent& blue = *Build(KeyObject(Hut)).CurrentUpgradeObject()->CurrentUpgradeVisual();
    const auto groups = blue.AnimationGroupComponents();
    ASSERT_EQ(groups.size(), 2u);
    // A group's index is the number that its parts name, not its place in the list.
    EXPECT_EQ(groups[0]->Index(), 0);
    EXPECT_EQ(groups[1]->Index(), 2);
    // The roof's animation object stands at the middle of its sprite, and its group there too.
    EXPECT_EQ(Vec2(groups[1]->GetNode().Position()), Vec2(640, 358));
    // The roof itself stays where its model puts it, at 320 + 30 = 350. Its group is 8 higher,
    // half the sprite's height of 16, because the pivot is on the bottom edge.
    EXPECT_EQ(Vec2(groups[1]->UpgradePartComponents()[0]->GetNode().Position()), Vec2(640, 350));
}

/// A plaza of two stages whose looks lay different tiles.
constexpr std::string_view Plaza = R"({"ID": "plaza", "KeyObjectType": "Tile", "KeyObjectUpgradeModels": [
    {"ID": "plaza_sand", "Index": 0, "UpgradeVisualModels": [{"ID": "sand", "UpgradeTileModels": [
        {"Name": "tile_sand_0", "IndexSource": [4, 4]}]}]},
    {"ID": "plaza_stone", "Index": 1, "UpgradeVisualModels": [
        {"ID": "grey", "UpgradeTileModels": [{"Name": "tile_stone_0", "IndexSource": [4, 4]},
                                              {"Name": "tile_stone_0", "IndexSource": [5, 4]}]},
        {"ID": "gold", "UpgradeTileModels": [{"Name": "tile_gold_0", "IndexSource": [4, 4]}]}]}]})";

TEST_F(KeyObjects, OnlyTheShownLookLaysItsTilesAndItLaysThemAgainWhenItComesBack)
{
    const auto plaza = KeyObject(Plaza);
    // Stage 1 with its grey look, which lays two tiles of the same name. The gold look is built as
    // well but lays nothing until it is shown.
    Save("plaza", 1, 0);
    Building& building = Build(plaza);
    EXPECT_THAT(laidTiles, ElementsAre("tile_stone_0", "tile_stone_0"));
    auto& visuals = keyObjects->VisualUpgradeController();
    ASSERT_EQ(visuals.keyObjectTiles().size(), 1u);
    EXPECT_EQ(visuals.keyObjectTiles()[0].first, plaza);
    // The places come from IndexSource, in the order of the look's tile models.
    EXPECT_THAT(visuals.keyObjectTiles()[0].second, ElementsAre(Vec2(4, 4), Vec2(5, 4)));

    laidTiles.clear();
    UpgradeObject& upgrade = *building.CurrentUpgradeObject();
    // Going to gold lays one tile and coming back to grey lays two, hence three names in that
    // order.
    visuals.ChangeVisual(upgrade, 1);
    visuals.ChangeVisual(upgrade, 0);
    EXPECT_THAT(laidTiles, ElementsAre("tile_gold_0", "tile_stone_0", "tile_stone_0"));
    // The places are replaced at each change: after two changes there are again two, with none
    // left from gold and none listed twice.
    EXPECT_THAT(visuals.keyObjectTiles()[0].second, ElementsAre(Vec2(4, 4), Vec2(5, 4)));
}

TEST_F(KeyObjects, ATileKeyObjectMovedToAnotherStageHasOnlyThatStagesLooks)
{
    const auto plaza = KeyObject(Plaza);
    Save("plaza", 0, 0);
    Building& building = Build(plaza);
    UpgradeObject& upgrade = *building.CurrentUpgradeObject();
    auto& upgrades = keyObjects->KeyObjectUpgradeController();

    laidTiles.clear();
    // The stage object is reused: the same one is returned, now holding the second stage with its
    // look 1.
    EXPECT_EQ(&upgrades.ApplyTileKeyObjectUpgrade(plaza->KeyObjectUpgradeModels[1], 1, upgrade, false), &upgrade);
    driver.Step();
    EXPECT_EQ(upgrade.UpgradeId(), "plaza_stone");
    // The stone stage has two looks; a third would be the sand look left over from the stage
    // before.
    EXPECT_EQ(upgrade.UpgradeVisualComponents().size(), 2u);
    EXPECT_EQ(upgrade.CurrentUpgradeVisual()->UpgradeVisualModel()->ID, "gold");
    EXPECT_THAT(laidTiles, ElementsAre("tile_gold_0"));
    // The gold look lays a single tile, so one place remains.
    EXPECT_THAT(keyObjects->VisualUpgradeController().keyObjectTiles()[0].second, ElementsAre(Vec2(4, 4)));

    keyObjects->VisualUpgradeController().ChangeVisual(upgrade, 0);
    // Look 0 now means the first look of the stone stage and no longer the sand.
    EXPECT_EQ(upgrade.CurrentUpgradeVisual()->UpgradeVisualModel()->ID, "grey");
}

TEST_F(KeyObjects, BuildingsAndTheirPartsAreFoundById)
{
    Save("hut", 1, 0);
    Build(hut);
    EXPECT_EQ(keyObjects->GetBuilding("barn"), nullptr);
    ASSERT_NE(keyObjects->FindComponentById("roof"), nullptr);
    // The blue and the red look both have a part called roof. The sprite tells that the one found
    // belongs to the blue look, which is shown.
    EXPECT_EQ(keyObjects->FindComponentById("roof")->SpriteName(), "ko_hut_s1_v0_roof");
    EXPECT_EQ(keyObjects->FindComponentById("rubble"), nullptr) << "that part belongs to a stage not shown";
}

TEST_F(KeyObjects, ALookThatCannotBeBuiltLeavesTheBuildingAtItsStage)
{
    auto broken = KeyObject(Hut);
    // The fixture's presets are None and BottomPop, so no preset answers to this animation and the
    // look cannot be built.
    broken->KeyObjectUpgradeModels[0]->UpgradeVisualModels[0]->UpgradeComponentModels[0]->AnimationUpgradeModels = {
        std::make_shared<AnimationUpgradeModel>(AnimationUpgradeModel{.AnimationId = "Wobble"})};
    driver.Errors().Expect("the key object hut could not show its stage hut_ruin");
    // The failure is logged and does not reach the caller: the building comes back listed, with
    // its stage object.
    Building& building = Build(broken);
    EXPECT_NE(building.CurrentUpgradeObject(), nullptr) << "a look that cannot be built leaves the stage standing";
}

TEST_F(KeyObjects, ALightIdThatNamesNoLightIsLoggedAndSkippedAndTheSavedLookIsStillShown)
{
    auto lit = KeyObject(Hut);
    // The light is named by the first look, while the third is the saved one. The finder is asked
    // all the same, since the looks are built together.
    lit->KeyObjectUpgradeModels[1]->UpgradeVisualModels[0]->UpgradeLightModelsIds = {"lamp_gone"};
    std::vector<std::string> asked;
    keyObjects->VisualUpgradeController().SetLightFinder([&](std::string_view id) -> BaseLightComponent* {
        asked.emplace_back(id);
        return nullptr;
    });
    Save("hut", 1, 2);
    driver.Errors().Expect("no light lamp_gone");
    Building& building = Build(lit);
    // The id is asked for once, and the null answer does not stop the rest of the build.
    EXPECT_THAT(asked, ElementsAre("lamp_gone"));
    EXPECT_EQ(building.CurrentUpgradeObject()->CurrentVisual(), 2);
    EXPECT_THAT(ShownSprites(building), ElementsAre("ko_hut_s1_walls", "ko_hut_s1_v2_fence"));
}

TEST_F(KeyObjects, InUpgradeModePartsWaitInvisibleForTheirAriseAndEffectsComeOnlyInFinalForm)
{
    // One effect has a template and the other has none, so the same look tries both a good name
    // and a missing one.
    engine::Stage::Current().Templates().Define("fx_smoke", R"({"SpriteRenderer": {}})");
    auto& look = *hut->KeyObjectUpgradeModels[1]->UpgradeVisualModels[0];
    for (const char* prefab : {"fx_smoke", "fx_lost"}) {
        auto effect = std::make_shared<UpgradeEffectModel>();
        effect->PrefabName = prefab;
        effect->ObjectType = OBJECT_TYPE::UNDER_WATER;
        effect->Scale = {1, 1};
        look.UpgradeEffectModels.push_back(effect);
    }
    // Nothing is saved, so this builds the ruin. The effects hang on the house and are not touched
    // yet.
    Building& building = Build(hut);
    auto& upgrades = keyObjects->KeyObjectUpgradeController();

    const Ref<UpgradeObject> arising =
        driver.Await(upgrades.ApplyKeyObjectUpgrade(hut->KeyObjectUpgradeModels[1], 0, building.GetNode()));
    const UpgradeVisualComponent& hidden = *arising->CurrentUpgradeVisual();
    EXPECT_THAT(hidden.UpgradeEffectComponents(), IsEmpty());
    // White with an alpha of 0: the parts are there with their sprites, but cannot be seen.
    for (const UpgradePartComponent* part : hidden.UpgradePartComponents())
        EXPECT_EQ(part->CurrentSpriteRenderer()->GetColor(), Color(1, 1, 1, 0));

    // Announced only now, because the first of the two calls made no effects and so logged nothing
    // about the missing one.
    driver.Errors().Expect("fx_lost is null");
    const Ref<UpgradeObject> standing =
        driver.Await(upgrades.StaticKeyObjectUpgrade(hut->KeyObjectUpgradeModels[1], 0, building.GetNode()));
    const auto effects = standing->CurrentUpgradeVisual()->UpgradeEffectComponents();
    // Two effects were named and one was made; the missing template costs no more than its own
    // effect.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetNode().Get<engine::SortingGroup>()->SortingLayer(), "Under_water");
    EXPECT_EQ(standing->CurrentUpgradeVisual()->UpgradePartComponents()[0]->CurrentSpriteRenderer()->GetColor(),
              Color(1, 1, 1, 1));
}

TEST_F(KeyObjects, APartMadeOfATemplateStandsMirroredAboutItsPartWhenFlipped)
{
    // The template has a place of its own, off the centre, so that mirroring can be seen in the
    // result.
    engine::Stage::Current().Templates().Define("ko_hut_lantern", R"({"position": [12, 3, 0]})");
    for (const bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "as it is");
        auto& look = *hut->KeyObjectUpgradeModels[0]->UpgradeVisualModels[0];
        auto lantern = std::make_shared<UpgradeComponentModel>();
        lantern->ID = "lantern";
        lantern->ObjectType = OBJECT_TYPE::SORT;
        // With UseModel set, this names a template and not a sprite.
        lantern->SpriteName = "ko_hut_lantern";
        lantern->UseModel = true;
        lantern->Flip = flip;
        lantern->Scale = {1, 1};
        // Replaces the whole list, so the rubble is gone and each turn builds a look with the
        // lantern alone.
        look.UpgradeComponentModels = {lantern};
        Save("hut", 0, 0);
        Building& building = Build(hut);
        const auto parts = building.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents();
        ASSERT_EQ(parts.size(), 1u);
        const auto children = parts[0]->GetNode().Children();
        ASSERT_EQ(children.size(), 1u) << "the template is the part's one child";
        // Flipping mirrors the child across the part: x goes from 12 to -12, while y stays 3.
        EXPECT_EQ(children[0]->LocalPosition(), Vec3(flip ? -12 : 12, 3, 0));
        // Both turns build the same hut, so the first has to be gone before the flipped one is
        // built.
        building.DestroyNode();
        driver.Step();
    }
}

} // namespace
} // namespace game
