/*
 * Lays small JSON changes over a story in which every reference resolves, and compares the fault
 * texts that FindConfigurationFaults returns. FaultsWith fills a new SystemModel on each call, so
 * no change reaches the next case. The story alone has to yield no fault, since the other
 * expectations take what is reported as the effect of the change. Exact lists show that a change
 * causes just one fault, while Contains allows for others beside it.
 */
#include "engine/json/fields.h"
#include "model/config/configuration_check.h"
#include "model/config/system_model.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two quests, their scenes, and all that these name.
constexpr std::string_view SoundStory = R"({
    "QuestModel": {"Quests": [
        {"id": "Q1", "startScenarioId": "S1", "finishScenarioId": "F1", "nextQuestsId": ["Q2"]},
        {"id": "Q2", "finishScenarioId": "F2"}]},
    "ScenariosModel": {"Scenarios": [
        {"id": "S1", "steps": [{"type": "dialog", "dialogId": "D1"}, {"type": "hidePersonage", "personageId": "ann"}]},
        {"id": "F1", "steps": [{"type": "buildingUpgrade", "buildingId": "KO_hut", "upgradeId": "KO_hut_1"}]},
        {"id": "F2", "steps": [{"type": "unlockZone", "id": "Z1"}, {"type": "miniGame", "id": "cake", "gameType": 1},
                               {"type": "miniGame", "id": "Jigsaw_1", "gameType": 0}]}]},
    "DialogsModel": {"Dialogs": [{"Id": "D1", "Phrases": [{"TextId": "D1_1",
        "ParticipantsOnLeft": [{"Id": "ann_happy", "IsSpeaker": true}]}]}]},
    "PersonagesModel": {"personages": [{"id": "ann", "variations": [{"variation": "base", "questForUnlock": "Q1"}]}]},
    "WorldModel": {"KeyObjects": [{"ID": "KO_hut", "KeyObjectUpgradeModels": [{"ID": "KO_hut_0"},
                                                                             {"ID": "KO_hut_1", "Index": 1}]}],
                   "LockZones": [{"ID": "Z1", "KeyObjectIds": ["KO_hut"]}]},
    "Investigations": [{"Id": "cake"}]})";

// Lists in the change are appended to those of the story and do not replace them: a change with
// another Q1 yields two quests of that id, and one with only Q3 leaves Q1 and Q2 standing. A
// change can add a broken entry but not take a sound one away.
std::vector<std::string> FaultsWith(std::string_view change)
{
    SystemModel configuration;
    engine::PopulateJson(configuration, SoundStory, "story");
    engine::PopulateJson(configuration, change, "change");
    // The check asks its caller whether a jigsaw puzzle exists. Jigsaw_1 is the only one here,
    // which makes Jigsaw_2 a fault.
    return FindConfigurationFaults(configuration, [](std::string_view name) { return name == "Jigsaw_1"; });
}

TEST(ConfigurationCheck, FindsNothingInASoundStory)
{
    // The empty object adds nothing, so this is the story alone. It also shows what is tolerated:
    // the participant ann_happy passes although ann lists only the variation base.
    EXPECT_THAT(FaultsWith("{}"), ElementsAre());
}

/// Each of these was installed from an update, and blocked or stopped the story.
TEST(ConfigurationCheck, NamesTheFileTheEntryAndTheMissingIdOfEachFault)
{
    // Each pair is a change and the full text of one fault that it must cause. Steps are counted
    // from 1. A miniGame step with gameType 1 is looked up among the investigations, and one
    // without a gameType is taken for a jigsaw puzzle, like gameType 0. Look 2 is refused because
    // KO_hut_1 lists no looks at all.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"ScenariosModel": {"Scenarios": [{"id": "F3", "steps": [{"type": "dialog", "dialogId": "D1"},
             {"type": "buildingUpgrade", "buildingId": "KO_gone", "upgradeId": "x"}]}]}})",
         R"(scenarios.json: F3, step 2 (buildingUpgrade): there is no building "KO_gone")"},
        {R"({"ScenariosModel": {"Scenarios": [{"id": "F3", "steps": [
             {"type": "buildingUpgrade", "buildingId": "KO_hut", "upgradeId": "KO_hut_9"}]}]}})",
         R"(scenarios.json: F3, step 1 (buildingUpgrade): the building "KO_hut" has no stage "KO_hut_9")"},
        {R"({"ScenariosModel": {"Scenarios": [{"id": "F3", "steps": [{"type": "dialog", "dialogId": "D9"}]}]}})",
         R"(scenarios.json: F3, step 1 (dialog): there is no dialogue "D9")"},
        {R"({"ScenariosModel": {"Scenarios": [{"id": "F3", "steps": [
             {"type": "createPersonage", "personageId": "bob"}]}]}})",
         R"(scenarios.json: F3, step 1 (createPersonage): there is no character "bob")"},
        {R"({"ScenariosModel": {"Scenarios": [{"id": "F3", "steps": [
             {"type": "miniGame", "id": "pie", "gameType": 1}, {"type": "miniGame", "id": "Jigsaw_2"},
             {"type": "miniGame", "id": "x", "gameType": 7}]}]}})",
         R"(scenarios.json: F3, step 1 (miniGame): there is no investigation "pie")"},
        {R"({"ScenariosModel": {"Scenarios": [{"id": "F3", "steps": [{"type": "miniGame", "id": "Jigsaw_2"}]}]}})",
         R"(scenarios.json: F3, step 1 (miniGame): there is no jigsaw puzzle "Jigsaw_2")"},
        {R"({"ScenariosModel": {"Scenarios": [{"id": "F3", "steps": [{"type": "unlockZone", "id": "Z9"}]}]}})",
         R"(scenarios.json: F3, step 1 (unlockZone): there is no lock zone "Z9")"},
        {R"({"QuestModel": {"Quests": [{"id": "Q3", "finishScenarioId": "F9"}]}})",
         R"(quests.json: Q3: there is no scenario "F9")"},
        {R"({"QuestModel": {"Quests": [{"id": "Q1"}]}})", R"(quests.json: Q1: there are two quests of this id)"},
        {R"({"QuestModel": {"Quests": [{"id": "Q3", "nextQuestsId": ["Q4"]}]}})",
         R"(quests.json: Q3: there is no quest "Q4")"},
        {R"({"DialogsModel": {"Dialogs": [{"Id": "D2", "Phrases": [{"TextId": "D2_1",
             "ParticipantsOnRight": [{"Id": "eve_sad", "IsSpeaker": true}]}], "Fork": [{"ContinuationBranchId": "D3"}]}]}})",
         R"(dialogs.json: D2, phrase D2_1: there is no character "eve_sad")"},
        {R"({"WorldModel": {"LockZones": [{"ID": "Z2", "KeyObjectIds": ["KO_tower"]}]}})",
         R"(lockZones.json: Z2: there is no building "KO_tower")"},
        {R"({"WorldModel": {"PreWatchModels": [{"Id": "P", "Kos": [{"KoId": "KO_hut", "KoUpgrade": "KO_hut_1",
             "KoVisual": 2}]}]}})",
         R"(preWatchConfig.json: P: the stage "KO_hut_1" has no look 2)"},
        {R"({"PersonagesModel": {"personages": [{"id": "bob", "variations": [{"variation": "base",
             "questForUnlock": "Q7"}]}]}})",
         R"(personages.json: bob_base: there is no quest "Q7")"},
    };
    // Contains, since a change may break more than it is paired with: the dialogue D2 also forks
    // to D3, which is defined nowhere. The whole text is compared, so rewording a message fails
    // here.
    for (const auto& [change, fault] : cases)
        EXPECT_THAT(FaultsWith(change), testing::Contains(std::string(fault))) << change;
}

TEST(ConfigurationCheck, RefusesAQuestLineThatIsEmptyLoopsOrCannotBeReached)
{
    // A default SystemModel has no quests, and that is the one fault it may report: its other
    // empty lists are accepted.
    SystemModel empty;
    EXPECT_THAT(FindConfigurationFaults(empty, [](std::string_view) { return false; }),
                ElementsAre(HasSubstr("quests.json: Quests: there are no quests")));

    // Q2 leads to itself; Q3 is where no quest leads.
    for (const std::string_view change : {R"({"QuestModel": {"Quests": [{"id": "Q3", "nextQuestsId": ["Q3"]}]}})",
                                          R"({"QuestModel": {"Quests": [{"id": "Q3"}]}})"})
        EXPECT_THAT(FaultsWith(change), ElementsAre(HasSubstr("quests.json: Q3: the quest can never start"))) << change;
    // Q1 needed no quest before it until now; here it follows Q3, to which nothing leads. Contains
    // leaves room for faults of other quests on the line.
    EXPECT_THAT(FaultsWith(R"({"QuestModel": {"Quests": [{"id": "Q3", "nextQuestsId": ["Q1"]}]}})"),
                testing::Contains(HasSubstr("quests.json: Q1: the quest can never start")));
}

} // namespace
} // namespace game
