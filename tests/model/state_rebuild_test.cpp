/*
 * Checks that an older save is rebuilt: belongings are carried over, while the completed quests,
 * the world and the characters are made anew by replaying the quest line. The replay takes quests
 * in the groups that QuestGraph yields, pays for them with stars and applies their scenarios,
 * which FillCharacterStateUtility does for the characters. StateRebuild adds the story to the
 * fixture's configuration, and LoadSave writes one save and loads it. The last tests run the graph
 * and the character steps without a save.
 */
#include "model/model_fixture.h"
#include "model/saving/force_validate.h"
#include "model/saving/quest_graph.h"
#include "model/story/fill_character_state_utility.h"
#include "model/story/quest_model.h"
#include "model/world/world_model.h"

namespace game {
namespace {

using testing::ElementsAre;

/// start (10), then hut (8) and pier (7) in either order, then feast (5), then finale (100).
constexpr std::string_view Story = R"({
    "QuestModel": {"Quests": [
        {"id": "start", "cost": 10, "nextQuestsId": ["hut", "pier"], "startScenarioId": "gone"},
        {"id": "hut", "cost": 8, "nextQuestsId": ["feast"], "finishScenarioId": "hut_built"},
        {"id": "pier", "cost": 7, "nextQuestsId": ["feast"], "startScenarioId": "pier_built"},
        {"id": "feast", "cost": 5, "nextQuestsId": ["finale"], "finishScenarioId": "night"},
        {"id": "finale", "cost": 100}]},
    "ScenariosModel": {"Scenarios": [
        {"id": "hut_built", "steps": [
            {"type": "buildingUpgrade", "buildingId": "hut", "upgradeId": "roofed"},
            {"type": "unlockZone", "id": "beach"},
            {"type": "createPersonage", "personageId": "ann", "coordinatesForSpawn": {"x": 10, "y": 4, "z": 0}}]},
        {"id": "pier_built", "steps": [
            {"type": "buildingUpgrade", "buildingId": "nowhere", "upgradeId": "any"},
            {"type": "buildingUpgrade", "buildingId": "pier", "upgradeId": "renamed"}]},
        {"id": "night", "steps": [
            {"type": "weather", "action": "Night"}, {"type": "weather", "action": "Storm"},
            {"type": "light", "lightId": "lamp", "on": true},
            {"type": "moveCamera", "endCoordinates": {"x": 3, "y": 4}, "notSave": true},
            {"type": "zoomCamera", "EndPercent": 50}]}]},
    "WorldModel": {
        "KeyObjects": [
            {"ID": "hut", "KeyObjectUpgradeModels": [
                {}, {"ID": "roofed", "Index": 1, "UpgradeVisualModels": [{}, {}, {}]}]},
            {"ID": "pier", "KeyObjectUpgradeModels": [{}, {"Index": 1, "UpgradeVisualModels": [{}, {}]}]}],
        "Path": [{"ID": "west", "WayPoints": [{"x": 9, "y": 9}, {"x": 5, "y": 2}, {"x": 1, "y": 2}]}]}})";

class StateRebuild : public ModelFixture {
protected:
    StateRebuild() { Configure(Story); }

    // Writes only the main file, so a later call replaces the earlier save. Its completed quest
    // "obsolete" and its level 1000 contradict the story and the stars on purpose: neither may
    // survive a rebuild.
    std::unique_ptr<UserData> LoadSave(int version, int starsHeld, int starsReceived)
    {
        // The rest of the text is passed as an argument, so its braces need no doubling for the
        // formatter.
        files.Write(mainFile, fmt::format(R"({{"version": {}, "stars": {{"value": {}, "received": {}}}, {})", version,
                                          starsHeld, starsReceived, R"(
            "money": {"hard": {"type": 1, "value": 777, "Value": 777}}, "life": null, "CurrentLanguage": "Russian",
            "boosters": [{"type": 1, "value": 9}], "completedTutorials": ["swap"], "lastRateUsCheck": 5,
            "statisticData": {"userId": "me", "grantedTransactions": ["t1"]},
            "quests": {"completedQuests": ["obsolete"]}, "MaxCompletedMatch3Level": 1000,
            "userWorld": {"UnlockedVisuals": [{"id": "gold"}], "ItemsData": [
                {"Id": "hut", "UpgradeData": {"UpgradeId": 1, "CurrentVisual": 2}},
                {"Id": "pier", "UpgradeData": {"UpgradeId": 1, "CurrentVisual": 2}}]}})"));
        return Load();
    }
};

TEST_F(StateRebuild, AnOlderSaveKeepsItsBelongingsAndPlaysTheQuestLineAgain)
{
    const auto user = LoadSave(1'000'060, 12, 40);

    EXPECT_EQ(user->version, AppVersion);
    EXPECT_TRUE(user->stateValidated && !user->stateNeedValidate);
    EXPECT_EQ(user->money.GetValue(), 777);
    EXPECT_EQ(user->boosters.at(0).Value(), 9);
    EXPECT_EQ(user->CurrentLanguage(), "Russian");
    EXPECT_THAT(user->completedTutorials, ElementsAre("swap"));
    EXPECT_THAT(user->statisticData.grantedTransactions, ElementsAre("t1"));
    EXPECT_TRUE(user->userWorld.HasUnlockVisual("gold"));
    // Not everything is carried over: the save has 5 here, and the rebuilt state starts from 0.
    EXPECT_EQ(user->lastRateUsCheck, 0);

    // What the old save lacked is a new player's.
    EXPECT_EQ(user->life.Value, 5);
    EXPECT_EQ(user->start_boosters.size(), 1);

    // The first four quests cost 30 together, and finale at 100 is out of reach. The scenario
    // "gone" and the building "nowhere" do not exist; the replay passes over them.
    EXPECT_THAT(user->quests.completedQuests, ElementsAre("start", "hut", "pier", "feast"));
    // The 40 stars received count as 39 for this old version. With the 5 of the default state that
    // makes 44, less 30 for the quests.
    EXPECT_EQ(user->stars.GetValue(), 14);
    EXPECT_EQ(user->MaxCompletedMatch3Level(), 39);

    const UserWorldData& world = user->userWorld;
    ASSERT_EQ(world.ItemsData().size(), 2);
    // The stage comes from the replay and the look from the old save. Look 2 is kept for hut,
    // whose stage has three, while pier falls back to 0.
    EXPECT_THAT(*world.GetItem("hut")->UpgradeData, testing::FieldsAre(1, 2));
    EXPECT_THAT(*world.GetItem("pier")->UpgradeData, testing::FieldsAre(1, 0)) << "it has only the looks 0 and 1";
    EXPECT_THAT(world.UnlockedZones(), ElementsAre("beach"));
    // Both come from steps of the type "weather": Storm sets the weather, and Night sets the
    // global effect without being replaced by it.
    EXPECT_EQ(world.WeatherType, WeatherType::Storm);
    EXPECT_EQ(world.globalEffectType, GlobalEffectType::Night);
    EXPECT_THAT(world.GlobalEffects(), ElementsAre(testing::FieldsAre("lamp", true)));
    EXPECT_THAT(world.CameraPosition, testing::FieldsAre(3, 4, 350))
        << "half of the zoom range, which the camera reads";
    // The step gives z as 0; the stored z equals y, as it does for the characters in the last
    // test.
    EXPECT_EQ(user->charactersState.FindCharacter("ann").Position, Vec3(10, 4, 4));
}

TEST_F(StateRebuild, StarsDecideTheLevelAndHowFarTheReplayGoes)
{
    // The purse is the stars received plus the default 5; the stars held do not enter. start, hut
    // and pier form one group of 25: 21 + 5 leaves 1, too little for feast. 14 + 5 does not pay
    // for the group, so only start is bought, for 10, which leaves 9. For version 1,000,060 the
    // level is one less than the stars received, but not below 0.
    const struct {
        int version, held, received;
        std::size_t quests;
        int stars, level;
    } cases[] = {
        {1'000'091, 12, 40, 4, 15, 40},
        {1'000'091, 1, 21, 3, 1, 21},
        {1'000'091, 1, 14, 1, 9, 14}, // Of a group that is too dear only the first quest, though stars are left.
        {1'000'060, 0, 0, 0, 5, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.received);
        const auto user = LoadSave(row.version, row.held, row.received);
        EXPECT_EQ(user->quests.completedQuests.size(), row.quests);
        EXPECT_EQ(user->stars.GetValue(), row.stars);
        EXPECT_EQ(user->MaxCompletedMatch3Level(), row.level);
    }
}

TEST_F(StateRebuild, ACurrentOrNewerSaveIsRebuiltOnlyOnDemandAndNeverForATestLevel)
{
    EXPECT_FALSE(LoadSave(AppVersion + 1, 1, 1)->stateValidated);
    EXPECT_FALSE(LoadSave(AppVersion, 1, 1)->stateValidated);
    ForceValidate::Set();
    EXPECT_TRUE(Load()->stateValidated);
    // With the loader one version ahead, the save on disk counts as older, which would call for a
    // rebuild. The third argument turns that down.
    EXPECT_FALSE(StateLoader(DefaultState, AppVersion + 1, false).LoadState()->stateValidated);
}

TEST_F(StateRebuild, ABrokenQuestLineEndsTheReplayButCostsNoStars)
{
    // feast now also waits for finale, which itself comes after feast. The 20 stars left would pay
    // for feast, so it is the loop and not the price that ends the replay. Nothing is charged for
    // quests that were not reached.
    config.QuestModel->GetQuestById("finale")->nextQuestsId = {"feast"};
    errors.Expect("Quest validation failed");
    const auto user = LoadSave(1'000'091, 12, 40);
    EXPECT_THAT(user->quests.completedQuests, ElementsAre("start", "hut", "pier"));
    EXPECT_EQ(user->stars.GetValue(), 20);
    EXPECT_EQ(user->MaxCompletedMatch3Level(), 40);
}

TEST(QuestGraph, FollowsOneBranchBeforeTheNextAndEndsAGroupWhereTheyNarrowToOne)
{
    const auto model = engine::ReadJson<QuestModel>(R"({"Quests": [
        {"id": "S", "nextQuestsId": ["A", "B"]}, {"id": "B", "nextQuestsId": ["C"]},
        {"id": "A", "nextQuestsId": ["a"]}, {"id": "a", "nextQuestsId": ["C"]},
        {"id": "C", "nextQuestsId": ["D"]}, {"id": "D"}]})",
                                                    "quests");
    QuestGraph graph(model.Quests);
    std::string order;
    // An empty group marks the end of the graph.
    for (auto group = graph.NextGroup(); !group.empty(); group = graph.NextGroup()) {
        for (const QuestItemModel* quest : group)
            order += quest->id;
        order += '|';
    }
    // A comes before B because S names it first, although B stands earlier in the list. The branch
    // A, a is followed to its end before B, and C waits until both branches have arrived. As
    // everything passes through C, it starts a group of its own.
    EXPECT_EQ(order, "SAaB|C|D|");
}

TEST_F(StateRebuild, AScenarioLeavesItsCharactersWhereTheyWouldHaveWalked)
{
    // Shared by the calls of fill, so each one continues from where the last left the characters.
    CharactersStateData characters;
    const auto fill = [&](std::string_view steps) {
        FillCharacterStateUtility::Fill(engine::ReadJson<ScenarioSteps>(steps, "steps"), *config.WorldModel,
                                        characters);
    };
    fill(R"([
        {"type": "createPersonage", "personageId": "ann", "coordinatesForSpawn": {"x": 10, "y": 4},
            "AnimationKey": "Cry"},
        {"type": "rotatePersonage", "personageId": "only turned", "angle": 45},
        {"type": "freeMovePersonage", "personageId": "ann", "target": {"x": 12, "y": 4}},
        {"type": "movePersonagePath", "personageId": "bob", "pathId": "west"},
        {"type": "animatePersonage", "personageId": "bob", "AnimationKey": "Sweep"},
        {"type": "speechPersonage", "personageId": "bob"},
        {"type": "hidePersonage", "personageId": "cat"}])");

    using testing::FieldsAre;
    using testing::FloatEq;
    // Entries stand in the order in which characters first appear. ann walks from x 10 to 12, so
    // she faces 90 and her "Cry" ends with the move. The last leg of bob's path goes from x 5 to
    // 1, hence 270, and his sweeping outlasts the speech. Turning alone creates no entry, while
    // hiding does, with the default place and angle.
    EXPECT_THAT(characters.CharacterStateModels,
                ElementsAre(FieldsAre("ann", Vec3(12, 4, 4), FloatEq(90), "", AnimationKey::Idle, false),
                            FieldsAre("bob", Vec3(1, 2, 2), FloatEq(270), "", AnimationKey::Sweep, false),
                            FieldsAre("cat", Vec3(0), 180, "", AnimationKey::Idle, true)));
    // There is no path "east". An unknown path throws, unlike the unknown building that the replay
    // passes over.
    EXPECT_THROW(fill(R"([{"type": "movePersonagePath", "personageId": "bob", "pathId": "east"}])"),
                 std::runtime_error);
}

} // namespace
} // namespace game
