/*
 * Holds the shipped configuration to its own cross-references, then pins the reading rules on
 * small pieces of JSON. The fixture tests pass text to Configure, which reads into one shared
 * config, so a second call shows how a later file merges with an earlier one. They cover what is
 * added, replaced, refused or quietly skipped, and some lookups built from the result. The last
 * test goes the other way and writes a world model back to text.
 */
#include "engine/assets/assets.h"
#include "model/config/config_reader.h"
#include "model/config/configuration_check.h"
#include "model/model_fixture.h"
#include "model/story/mobs_phrases_model.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_steps.h"
#include "model/story/tutorial_model.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Configuration = ModelFixture;

TEST(ShippedConfiguration, HasNoUnknownKeyAndHangsTogether)
{
    const support::EngineDriver driver;
    const auto read = [](const std::string& file) {
        return engine::Assets::Current().Read(engine::AssetKind::Data, std::filesystem::path(file).stem().string());
    };
    const ConfigReader reader(read, true);
    const auto config = reader.ReadCommonFiles();
    reader.ReadGroupFiles(*config, [](CONFIG) { return ""; });
    UserData user;
    // Strict, so a key in the start state that UserData does not know is an error here.
    engine::PopulateJson(user, engine::Json::Parse(read("state.json"), "state"), {.file = "state", .strict = true});

    // The check that every soft update passes before it is installed.
    for (const std::string& fault : FindConfigurationFaults(*config, IsInstalledTemplate))
        ADD_FAILURE() << fault;

    // Without a pack for its first quest, a start without network never ends.
    ASSERT_FALSE(config->QuestModel->Quests.empty());
    // The start state has to hold only the first quest's expansion as loaded; of the other quests
    // the loop below asks merely that their map expansion exists.
    EXPECT_TRUE(user.expansionsData.value().LoadedCheck(config->QuestModel->Quests[0]->expansionId));
    for (const auto& quest : config->QuestModel->Quests)
        EXPECT_TRUE(config->ExpansionsModel.GetMapExpansion(quest->expansionId)) << quest->id;

    // Counters are never added to a state, so a booster without one could be bought and never held.
    for (const auto& booster : config->Boosters.GamefieldBoosters)
        EXPECT_TRUE(user.FindBooster(booster.type));
    for (const auto& booster : config->Boosters.StartBoosters)
        EXPECT_TRUE(user.FindBooster(booster.type));

    // For two goals it is enough that either one lists the other. The loops also pair a goal with
    // itself, so each goal has to stand in its own entry too.
    auto& priorities = config->Match3Levels.GoalsPriority;
    for (const auto a : engine::EnumValues<GOAL_TYPE>())
        for (const auto b : engine::EnumValues<GOAL_TYPE>())
            EXPECT_TRUE(priorities[a].contains(b) || priorities[b].contains(a)) << EnumName(a) << ", " << EnumName(b);
}

TEST_F(Configuration, LaterFilesAddToPlainListsAndReplaceListsOfKinds)
{
    // The key worldmodel still reaches WorldModel, so case does not matter, and the key unknown is
    // passed over without an error.
    Configure(R"({"worldmodel": {"KeyObjects": [{"ID": "a"}]}, "unknown": 1,
        "SalesModel": {"Sales": [{"Id": "first", "Type": "OneProduct", "bankGood": {}}]}})");
    // A null leaves the QuestModel in place instead of clearing it.
    Configure(R"({"WorldModel": {"KeyObjects": [{"ID": "b"}]}, "QuestModel": null,
        "SalesModel": {"Sales": [{"Id": "later kind", "Type": 1}, {"Id": "second", "Type": 0, "bankGood": {}}]}})");

    EXPECT_EQ(config.WorldModel->KeyObjects.size(), 2);
    EXPECT_TRUE(config.QuestModel);
    // Of three sales one is left: first goes when the later list replaces the earlier one, the
    // entry of type 1 is not kept, and type 0 is read as the same kind as the name OneProduct.
    ASSERT_EQ(config.SalesModel.Sales.size(), 1);
    EXPECT_TRUE(config.SalesModel.GetBy<OneProductSaleModel>("second"));
}

TEST_F(Configuration, WhatCannotBeUsedIsRefusedWithItsPlace)
{
    // In turn: a model without its list, a step without a type, a misspelt event type, and two
    // entries for one construction. The second text is the part that the error message must
    // contain, so that an author can find the place.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"QuestModel": {}})", "QuestModel"},
        {R"({"ScenariosModel": {"Scenarios": [{"steps": [{"delay": 1}]}]}})", "Scenarios[0].steps[0]"},
        {R"({"EventsModel": {"Events": [{"Type": "Rular"}]}})", "Events[0].Type"},
        {R"({"MobsPhrases": {"Unique": [], "Specific": [{"ConstructionId": "hut"}, {"ConstructionId": "hut"}]}})",
         "hut"},
    };
    for (const auto& [text, place] : cases)
        EXPECT_THAT([&] { Configure(text); }, ThrowsMessage<engine::JsonError>(HasSubstr(place)));
}

TEST_F(Configuration, ListsOfKindsSkipWhatTheyDoNotKnow)
{
    Configure(R"({"ScenariosModel": {"Scenarios": [{"id": "s", "steps": [{"type": "fly"}, {"type": "birdsFly"}]}]},
        "Tutorials": [{"startConditions": [{}, {"type": "ui"}], "steps": [{"highlights": [{}, {"type": "geometry"}]}]}],
        "ExpansionsModel": {"Expansions": [{"ExpansionId": "c", "Type": "map", "Order": 3}, {"Type": "skin"},
            {"ExpansionId": "a", "Type": "event", "Order": 1}, {"ExpansionId": "b", "Type": "map", "Order": 1}]}})");

    // The unknown step is removed, not left as a gap, so birdsFly moves from index 1 to index 0.
    const ScenarioSteps& steps = config.ScenariosModel->GetScenario("s")->steps;
    ASSERT_EQ(steps.size(), 1);
    EXPECT_TRUE(steps[0]->As<ScenarioStepModel::BirdsFly>());
    EXPECT_EQ(config.Tutorials.at(0)->startConditions.size(), 1);
    EXPECT_TRUE(config.Tutorials[0]->steps.at(0).highlights.empty());

    std::string order;
    for (const auto& expansion : config.ExpansionsModel.GetOrderedExpansions())
        order += expansion->ExpansionId;
    // Sorted by Order, not by place in the file: c comes first there but has 3, while a and b
    // share 1 and stay in the order they were written.
    EXPECT_EQ(order, "abc");
    // The id exists, but as an event expansion, and this lookup answers for maps only.
    EXPECT_FALSE(config.ExpansionsModel.GetMapExpansion("a"));
}

TEST_F(Configuration, QuestsKnowWhatLeadsToThemAndTheirCharactersGoRound)
{
    Configure(R"({"QuestModel": {"Quests": [{"id": "a", "nextQuestsId": ["c"]}, {"id": "b", "nextQuestsId": ["c"]},
        {"id": "c", "day": 1, "persProps": [{"type": "idle"}, {"type": "speech"}, {"type": "repeat"}]}]}})");
    // The links are turned round on reading: a and b each name c as next, so c lists both, in the
    // order of the quests.
    EXPECT_THAT(config.QuestModel->QuestDependences.at("c"), ElementsAre("a", "b"));
    // Quests a and b give no day and count as day 0; c is on day 1.
    EXPECT_EQ(config.QuestModel->GetDayQuestsCount(0), 2);

    const QuestPersonageStates& states = config.QuestModel->GetQuestById("c")->persProps;
    CharacterQuestStateModel cursor;
    cursor.Init(nullptr, states);
    // Starting from null, the first switch gives the first state. The list ends in a repeat state,
    // so after index 2 the cursor goes back to 0.
    for (const int index : {0, 1, 2, 0})
        EXPECT_EQ(cursor.SwitchNextState(), states[index]);
    // Starts on the last state of a list without a repeat, so there is no next state and the
    // result is null.
    cursor.Init(states[1], {states[0], states[1]});
    EXPECT_FALSE(cursor.SwitchNextState());
}

TEST_F(Configuration, ANamedCharacterNeverBorrowsThePhrasesOfTheCrowd)
{
    Configure(R"({"MobsPhrases": {"Common": ["hello"], "Specific": [{"ConstructionId": "hut", "Purchase": ["nice"]}],
        "Unique": [{"CharacterId": "ann", "Common": ["hi"], "Specific": []}]}})");
    const MobsPhrasesModel& phrases = *config.MobsPhrases;
    EXPECT_EQ(phrases.GetRandomizedPhraseId(TypeOfSpeakReaction::BUYING, "hut", ""), "nice");
    EXPECT_EQ(phrases.GetRandomizedPhraseId(TypeOfSpeakReaction::GENERAL, "", "ann"), "hi");
    // The crowd has a purchase phrase for the hut, but ann has only a common one. Her lookup must
    // not fall back to it: it logs this error and returns no phrase.
    errors.Expect("No phrases for BUYING action for ann character with hut construction.");
    EXPECT_EQ(phrases.GetRandomizedPhraseId(TypeOfSpeakReaction::BUYING, "hut", "ann"), "");
}

TEST(WorldDescription, IsWrittenInTheOrderOfItsFilesWithoutItsDefaults)
{
    // Both the input and the expected output, so it has to be spelt just as the writer does it: no
    // spaces, members in the writer's order and no member at its default value. Reordering the
    // model's fields would change the text and fail here.
    const std::string text =
        R"({"SortObjects":[{"ObjectType":1,"ZScale":0.5,"Name":"palm","Position":{"x":1.5,"y":2.5},"ID":"p"}],)"
        R"("Lights":[{"Type":"color"},{"RoofObjectId":"roof","Turn":true,"Type":"underRoofAllDay","ID":"l"}]})";
    EXPECT_EQ(engine::WriteJson(engine::ReadJson<WorldModel>(text, "world"), {.omitDefaults = true}), text);
}

} // namespace
} // namespace game
