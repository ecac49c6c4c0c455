/*
 * Runs RepairAgainstConfiguration on player states that refer to things the configuration lacks,
 * and checks both the repaired state and the line logged for each repair. The fixture sets up a
 * small configuration, world and map; a test hands a JSON fragment to Repaired, which merges it
 * into the default state, announces the expected lines and then repairs in place. Many expected
 * values follow from the ids and limits in the fixture, so a change there has to be carried into
 * the tests.
 */
#include "model/model_fixture.h"
#include "model/saving/state_repair.h"
#include "model/world/world_model.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class RepairingStates : public ModelFixture {
protected:
    RepairingStates()
    {
        // The repair finds ids in these entries. The gull is in no list of personages and is known
        // only because a scenario step creates it, so it shows that such characters count too. The
        // three variations differ in their unlocking quest, which lets a test decide by the
        // completed quests which one a personage falls back to.
        Configure(R"({
            "ExpansionsModel": {"Expansions": [{"ExpansionId": "expansion_1", "Type": "map",
                                                "Top": 3000, "Bottom": 0, "Right": 5000, "Left": 0}]},
            "PersonagesModel": {"personages": [{"id": "talwyn", "variations": [
                {"variation": "base", "questForUnlock": "Quest_Plaza"},
                {"variation": "evening", "questForUnlock": "Quest_Lamp"},
                {"variation": "winter", "questForUnlock": "Quest_Snow"}]}]},
            "ScenariosModel": {"Scenarios": [{"id": "gulls", "steps": [
                {"type": "createPersonage", "personageId": "gull_1"}]}]},
            "QuestModel": {"Quests": [], "Days": [{"goals": [{"id": "goal_plaza"}]}]}})");
        // The plaza has one look at stage 0 and two at stage 1, so the highest look index depends
        // on the stage: 0 for the first, 1 for the second.
        engine::PopulateJson(*config.WorldModel, R"({
            "KeyObjects": [{"ID": "KO_plaza", "KeyObjectUpgradeModels": [
                {"ID": "plaza_0", "UpgradeVisualModels": [{"ID": "plaza_ruin"}]},
                {"ID": "plaza_1", "UpgradeVisualModels": [{"ID": "plaza_red"}, {"ID": "plaza_blue"}]}]}],
            "LockZones": [{"ID": "zone_north"}]})",
                             "world");
        engine::PopulateJson(map, R"({"moveLimits": {"Left": -200, "Right": 4000, "Top": 2000, "Bottom": -200}})",
                             "World.json");
    }

    /// The default state with the members of `document` added.
    static std::unique_ptr<UserData> Parsed(std::string_view document)
    {
        // Cutting the default state at its last brace leaves the object open; the document's own
        // closing brace ends it again. The document needs at least one member, since an empty one
        // would leave a comma before that brace.
        const std::string_view defaults = DefaultState.substr(0, DefaultState.rfind('}'));
        return UserData::Parse(fmt::format("{}, {}", defaults, document.substr(document.find('{') + 1)), "state.json");
    }

    /// The state as a start would find it in this document, and the lines that the repair gives.
    std::unique_ptr<UserData> Repaired(std::string_view document, const std::vector<std::string>& repairs)
    {
        auto state = Parsed(document);
        // Expectations have to stand before the repair runs, because it logs while it works. A
        // line may be given in part, as the camera test does with just the path of the value.
        for (const std::string& repair : repairs)
            errors.Expect("The state is repaired: " + repair);
        RepairAgainstConfiguration(*state, config, map.MoveLimits());
        return state;
    }

    MapConfig map;
};

TEST_F(RepairingStates, ValuesThatTheConfigurationHasStayAsTheyAre)
{
    // The values sit on the edges of what is accepted, such as angles of -360 and 360. The camera
    // at (4900, -200) has its X within the expansion only and its Y within the base map only. It
    // lies in neither rectangle, yet it stays, so the repair goes by the range that spans both.
    const std::string_view sound = R"({
        "userWorld": {"WeatherType": 0, "globalEffectType": 5, "globalEffectTypeVisual": 1,
                      "CameraPosition": {"X": 4900, "Y": -200, "Zoom": 900},
                      "ItemsData": [{"Id": "KO_plaza", "UpgradeData": {"UpgradeId": 1, "CurrentVisual": 1}}],
                      "UnlockedZones": ["zone_north"], "UnlockedVisuals": [{"id": "plaza_blue"}]},
        "charactersState": {"CharacterStateModels": [{"CharacterId": "gull_1", "RotateAngle": -360, "AnimationId": "Balance"},
                                                     {"CharacterId": "talwyn", "RotateAngle": 360}]},
        "personages": {"activated": [{"id": "talwyn", "Variation": "winter"}]},
        "guiState": {"lastDayGoals": [{"DayGoalId": "goal_plaza"}]}})";
    EXPECT_EQ(Repaired(sound, {})->Serialize(), Parsed(sound)->Serialize());
}

TEST_F(RepairingStates, AStageOrALookPastTheKeyObjectsTakesTheNearestOne)
{
    // The stage is brought into range first and the look is then measured against the repaired
    // stage: 99999999 becomes 1, and look 5 becomes 1 because stage 1 has two looks. Stage -1 is
    // an exception to the clamping: it stays, and so does its look 7, although -5 is raised to 0.
    const struct {
        int upgrade, visual;
        UpgradeData repaired;
        std::vector<std::string> repairs;
    } cases[] = {
        {99999999,
         5,
         {1, 1},
         {"userWorld.ItemsData[0].UpgradeData.UpgradeId: 99999999 is no stage of KO_plaza; it takes 1",
          "userWorld.ItemsData[0].UpgradeData.CurrentVisual: 5 is no look of KO_plaza at stage 1; it takes 1"}},
        {-5, 0, {0, 0}, {"userWorld.ItemsData[0].UpgradeData.UpgradeId: -5 is no stage of KO_plaza; it takes 0"}},
        {1,
         2147483647,
         {1, 1},
         {"userWorld.ItemsData[0].UpgradeData.CurrentVisual: 2147483647 is no look of KO_plaza at stage 1; it takes "
          "1"}},
        {0,
         -3,
         {0, 0},
         {"userWorld.ItemsData[0].UpgradeData.CurrentVisual: -3 is no look of KO_plaza at stage 0; it takes 0"}},
        {-1, 7, {-1, 7}, {}},
    };
    for (const auto& [upgrade, visual, repaired, repairs] : cases) {
        SCOPED_TRACE(upgrade);
        const auto state = Repaired(fmt::format(R"({{"userWorld": {{"ItemsData": [
            {{"Id": "KO_plaza", "UpgradeData": {{"UpgradeId": {}, "CurrentVisual": {}}}}}]}}}})",
                                                upgrade, visual),
                                    repairs);
        const UpgradeData& kept = *state->userWorld.GetItem("KO_plaza")->UpgradeData;
        EXPECT_EQ(kept.UpgradeId, repaired.UpgradeId);
        EXPECT_EQ(kept.CurrentVisual, repaired.CurrentVisual);
    }
}

TEST_F(RepairingStates, IdsThatTheConfigurationLacksGoAndValuesWithoutAMeaningTakeTheirDefault)
{
    // The indices in the lines count positions in the document as read, not in the shortened list:
    // the stranger at [0] is dropped, and talwyn is still reported as [1]. The camera's point is
    // on the map; it is the zoom of -100 that rules it out. Talwyn falls back to evening since
    // Quest_Plaza and Quest_Lamp are completed while winter's Quest_Snow is not, and evening is
    // the later of the two variations that remain.
    const auto state = Repaired(
        R"({
        "userWorld": {"WeatherType": 999, "globalEffectType": 12345, "globalEffectTypeVisual": -2,
                      "CameraPosition": {"X": 1900, "Y": 980, "Zoom": -100},
                      "ItemsData": [{"Id": "KO_gone", "UpgradeData": {"UpgradeId": 1, "CurrentVisual": 0}},
                                    {"Id": "KO_plaza"}],
                      "UnlockedZones": ["zone_gone", "zone_north"],
                      "UnlockedVisuals": [{"id": "plaza_red"}, {"id": "look_gone"}]},
        "charactersState": {"CharacterStateModels": [
            {"CharacterId": "stranger"},
            {"CharacterId": "talwyn", "AnimationId": 5000, "RotateAngle": 1e20}]},
        "personages": {"activated": [{"id": "nobody", "Variation": "base"}, {"id": "talwyn", "Variation": "spring"}]},
        "quests": {"completedQuests": ["Quest_Plaza", "Quest_Lamp"]},
        "guiState": {"lastDayGoals": [{"DayGoalId": "goal_gone"}, {"DayGoalId": "goal_plaza"}]}})",
        {"userWorld.WeatherType: 999 has no meaning; it takes 0",
         "userWorld.globalEffectType: 12345 has no meaning; it takes Day",
         "userWorld.globalEffectTypeVisual: -2 has no meaning; it takes Day",
         "userWorld.CameraPosition: (1900, 980) at zoom -100 is off the map",
         "userWorld.ItemsData[0]: there is no key object KO_gone; it is dropped",
         "userWorld.UnlockedZones[0]: there is no zone zone_gone; it is dropped",
         "userWorld.UnlockedVisuals[1]: there is no look look_gone; it is dropped",
         "charactersState.CharacterStateModels[0]: there is no character stranger; it is dropped",
         "charactersState.CharacterStateModels[1].AnimationId: 5000 has no meaning; it takes Default",
         "charactersState.CharacterStateModels[1].RotateAngle: 1e+20 is no turn; it takes 180",
         "personages.activated[0]: there is no personage nobody; it is dropped",
         "personages.activated[1].Variation: spring is no variation of talwyn; it takes evening",
         "guiState.lastDayGoals[0]: there is no day goal goal_gone; it is dropped"});

    const UserWorldData& world = state->userWorld;
    EXPECT_EQ(int(world.WeatherType), 0);
    EXPECT_EQ(world.globalEffectType, GlobalEffectType::Day);
    EXPECT_EQ(world.globalEffectTypeVisual, GlobalEffectType::Day);
    // A bad zoom resets the whole position; X and Y are not kept on their own.
    EXPECT_TRUE(world.CameraPosition.IsDefault());
    ASSERT_EQ(world.ItemsData().size(), 1u);
    EXPECT_EQ(world.ItemsData()[0].Id, "KO_plaza");
    EXPECT_FALSE(world.ItemsData()[0].UpgradeData) << "an object saved without a stage keeps showing its own";
    EXPECT_THAT(world.UnlockedZones(), ElementsAre("zone_north"));
    ASSERT_EQ(world.UnlockedVisuals.size(), 1u);
    EXPECT_EQ(world.UnlockedVisuals[0].id, "plaza_red");

    ASSERT_EQ(state->charactersState.CharacterStateModels.size(), 1u);
    const CharacterStateData& talwyn = state->charactersState.CharacterStateModels[0];
    EXPECT_EQ(talwyn.AnimationId, AnimationKey::Default);
    EXPECT_EQ(talwyn.RotateAngle, 180);
    ASSERT_EQ(state->personages.activated.size(), 1u);
    EXPECT_EQ(state->personages.activated[0]->Variation, "evening");
    ASSERT_EQ(state->guiState.lastDayGoals.size(), 1u);
    EXPECT_EQ(state->guiState.lastDayGoals[0].DayGoalId, "goal_plaza");
}

TEST_F(RepairingStates, ACameraOffEveryPartOfTheMapStartsAtItsDefaultPosition)
{
    // The limits are inclusive: (5000, 3000) is the far corner and stays, while X values of -201
    // and 5001 are one unit outside.
    for (const auto& [x, y, off] : {std::tuple(-201.f, 0.f, true), std::tuple(5000.f, 3000.f, false),
                                    std::tuple(5001.f, 0.f, true), std::tuple(0.f, 1e30f, true)}) {
        SCOPED_TRACE(x);
        const auto state =
            Repaired(fmt::format(R"({{"userWorld": {{"CameraPosition": {{"X": {}, "Y": {}, "Zoom": 300}}}}}})", x, y),
                     off ? std::vector<std::string>{"userWorld.CameraPosition: "} : std::vector<std::string>{});
        EXPECT_EQ(state->userWorld.CameraPosition.IsDefault(), off);
    }
}

} // namespace
} // namespace game
