/*
 * Reads the shipped configuration once for the whole suite and checks that the story holds
 * together: its texts, costs, goals, steps, pictures and the places of its characters. The tests
 * share the loaded model through static members and only read it; the one thing they change is the
 * current language, which is set back. Most checks walk quests, scenarios or dialogues and look up
 * what these name elsewhere in the model, the world or the assets. The last test goes further and
 * replays the scenarios quest by quest, keeping track of who stands where on the map.
 */
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/base/enum_names.h"
#include "engine/json/fields.h"
#include "engine/scene/stage.h"
#include "model/config/config_reader.h"
#include "model/config/reward_model.h"
#include "model/config/system_model.h"
#include "model/state/user_world_data.h"
#include "model/story/dialogs_model.h"
#include "model/story/diary_model.h"
#include "model/story/personages_model.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_model.h"
#include "model/story/scenario_steps.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace game {
namespace {

using engine::Localization;
using Step = ScenarioStepModel;

/// What a won level pays (`level_end.cpp`): the story may cost no more than the levels pay, and no less.
constexpr int StarsPerWonLevel = 1;
constexpr int GoalsPerDay = 2;
/// The birds that scenarios fly are characters of the pool, not personages with cards.
const std::set<std::string> Birds = {"gull_1", "gull_2"};
/// The scenario player waits for these, and for a building whose look the player chooses, so the timeline's later
/// steps count from their end.
const std::set<std::string> AwaitedKinds = {"dialog", "tutorial", "reward", "miniGame", "cartoon"};

// Leads from the installed assets back to the content in the source tree, where the level files
// are counted.
std::filesystem::path SourceFolder()
{
    return engine::Assets::InstalledFolder() / "../../../content";
}

/// The story as the game reads it, beside the shipped world.
class Story : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The driver comes first, because the read callback below goes through the current assets.
        driver = std::make_unique<support::EngineDriver>();
        const auto read = [](const std::string& file) {
            // Assets go by bare name, so the folder and the extension of the file are dropped.
            return engine::Assets::Current().Read(engine::AssetKind::Data, std::filesystem::path(file).stem().string());
        };
        shipped = ConfigReader(read, true).ReadCommonFiles();
        // A plain pointer into what shipped owns; it is valid only as long as that is.
        story = shipped.get();
    }

    // Undoes the set-up in reverse: the pointer is dropped before its owner, and the configuration
    // goes while the engine is still there.
    static void TearDownTestSuite()
    {
        story = nullptr;
        shipped.reset();
        driver.reset();
    }

    static const WorldModel& World() { return *shipped->WorldModel; }
    static const QuestModel& Quests() { return *story->QuestModel; }

    // The path with this id, or null when the world has none; tests that follow a path check for
    // null or rely on the id being known.
    static const PathModel* FindPath(const std::string& id)
    {
        for (const auto& path : World().Path)
            if (path->ID == id)
                return path.get();
        return nullptr;
    }

    /// Whoever shows in a branch or in the branches that its answers lead to.
    static std::set<std::string> Participants(const std::string& branchId)
    {
        // Walks down the forks by calling itself and merges what each branch finds, so someone who
        // appears twice is listed once. An unknown branch adds nobody. The walk ends only if no
        // answer leads back to a branch above it.
        std::set<std::string> found;
        const auto branch = story->DialogsModel->GetDialogModelById(branchId);
        if (!branch)
            return found;
        // A participant's id carries a look after the first underscore: host_happy counts as host.
        // An id without an underscore is kept whole, since find then gives npos.
        for (const PhraseModel& phrase : branch->Phrases)
            for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
                for (const auto& participant : *side)
                    found.insert(participant.Id.substr(0, participant.Id.find('_')));
        for (const auto& answer : branch->Fork)
            found.merge(Participants(answer.ContinuationBranchId));
        return found;
    }

    static bool HasPicture(const std::string& name) { return engine::Assets::Current().FindSprite(name) != nullptr; }

    /// Every term that the story names, with where it names it.
    static std::vector<std::pair<std::string, std::string>> Terms();

    // Static because SetUpTestSuite fills them before the first test object exists.
    static std::unique_ptr<support::EngineDriver> driver;
    static std::unique_ptr<SystemModel> shipped;
    /// The shipped configuration, by the name of what a test looks at in it.
    static SystemModel* story;
};

std::unique_ptr<support::EngineDriver> Story::driver;
std::unique_ptr<SystemModel> Story::shipped;
SystemModel* Story::story = nullptr;

// Gathers the terms in one list so that the test can go through it once for each language. A term
// named in several places is listed for each of them, and a missing text is then reported with all
// the places that need it.
std::vector<std::pair<std::string, std::string>> Story::Terms()
{
    std::vector<std::pair<std::string, std::string>> terms;
    const auto add = [&](const std::string& term, const std::string& where) { terms.emplace_back(term, where); };
    for (const auto& quest : Quests().Quests) {
        // The id of a quest is itself the key of its title.
        add(quest->id, "quest title");
        for (const auto& state : quest->persProps)
            if (const auto* speech = dynamic_cast<const QuestSpeechState*>(state.get()))
                for (const auto& phrase : speech->phrases)
                    add(phrase, quest->id);
    }
    for (const DayModel& day : Quests().Days) {
        add(day.dayNameId, "day");
        for (const DayGoal& goal : day.goals) {
            add(goal.CompleteTitle(), "goal");
            add(goal.CompleteDescription(), "goal");
        }
    }
    // The tutorial day is kept apart from the other days. If the configuration lacks it, value()
    // throws and the test fails instead of passing it over.
    add(Quests().TutorialDay.value().dayNameId, "tutorial day");
    for (const auto& scenario : story->ScenariosModel->Scenarios)
        for (const auto& step : scenario->steps) {
            // A black screen may come without words, so an empty key is no term here.
            if (const auto* black = step->As<Step::BlackStep>(); black && !black->localizationKey.empty())
                add(black->localizationKey, scenario->id);
            if (const auto* speech = step->As<Step::PersonageSpeechScenarioStep>())
                add(speech->speechId, scenario->id);
        }
    for (const auto& branch : story->DialogsModel->Dialogs) {
        for (const PhraseModel& phrase : branch->Phrases) {
            add(phrase.TextId, branch->Id);
            // The name shown for a speaker hangs on the part before the underscore, so host_happy
            // and host_sad need the one term host.
            for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
                for (const auto& participant : *side)
                    add(participant.Id.substr(0, participant.Id.find('_')), branch->Id + " speaker's name");
        }
        for (const auto& answer : branch->Fork)
            add(answer.AnswerTextId, branch->Id);
    }
    for (const auto& record : story->DiaryModel->Records)
        add(record.TextLocalizationKey, record.Id);
    // Each variation of a personage has a name and a description of its own, so both are asked for
    // per variation.
    for (const auto& personage : story->PersonagesModel->personages)
        for (const auto& variation : personage.variations) {
            add(variation.localeName, personage.id);
            add(variation.localeInfo, personage.id);
        }
    return terms;
}

TEST_F(Story, EveryTermHasATextInEveryLanguage)
{
    const auto terms = Terms();
    // Guards against a list that is nearly empty, with which the loops below would prove little.
    ASSERT_GT(terms.size(), 100u);
    Localization& localization = Localization::Current();
    for (const std::string& language : localization.Languages()) {
        // Changes the language for the whole process, not just for this test.
        ASSERT_TRUE(localization.SetLanguage(language));
        for (const auto& [term, where] : terms)
            EXPECT_TRUE(localization.Has(term) && !localization.Text(term).empty())
                << where << " names " << term << ", which has no " << language << " text";
    }
    // Back to the first language, as later tests in the suite, such as that of the diary links,
    // read texts in whichever one is current.
    localization.SetLanguage(localization.Languages().front());
}

TEST_F(Story, CostsWhatTheLevelsPayAndEveryQuestBelongsToOneGoalOfItsDay)
{
    // Counts the .txt files that lie directly in the folder, one for each level; subfolders are
    // not entered.
    const auto levels = std::ranges::count_if(std::filesystem::directory_iterator(SourceFolder() / "levels"),
                                              [](const auto& entry) { return entry.path().extension() == ".txt"; });
    int cost = 0;
    for (const auto& quest : Quests().Quests)
        cost += quest->cost;
    // Equality holds the story both ways: with 30 levels at one star each, quests costing 29 or 31
    // in all would fail. Adding a level therefore calls for a change in the costs too.
    EXPECT_EQ(cost, levels * StarsPerWonLevel);
    ASSERT_FALSE(Quests().Quests.empty());
    EXPECT_LE(Quests().Quests.front()->cost, StarsPerWonLevel) << "the first quest waits for more than one level";

    // The two lists must be of one length, because the index of a day below stands for its place
    // in both and is compared with the day that a quest gives.
    ASSERT_EQ(Quests().Days.size(), Quests().QuestDays.size());
    for (std::size_t day = 0; day < Quests().Days.size(); ++day) {
        const DayModel& model = Quests().Days[day];
        EXPECT_EQ(model.goals.size(), std::size_t(GoalsPerDay)) << model.dayNameId;
        EXPECT_EQ(model.dayQuestsCount, Quests().GetDayQuestsCount(int(day))) << model.dayNameId;
        for (const DayGoal& goal : model.goals) {
            EXPECT_TRUE(goal.dayGoalReward && !goal.dayGoalReward->rewards.empty()) << goal.id << " pays nothing";
            for (const std::string& id : goal.quests) {
                const auto quest = Quests().GetQuestById(id);
                // Ends the test on an unknown quest, since the next line reads through the result.
                ASSERT_TRUE(quest) << goal.id << " names " << id;
                EXPECT_EQ(quest->day, int(day)) << id << " is in a goal of another day";
            }
        }
    }
    for (const auto& quest : Quests().Quests) {
        // Counted over the goals of all days: 0 means that no goal holds the quest, and 2 that it
        // is listed twice, even if within a single goal.
        int goals = 0;
        for (const DayModel& day : Quests().Days)
            for (const DayGoal& goal : day.goals)
                goals += int(std::ranges::count(goal.quests, quest->id));
        EXPECT_EQ(goals, 1) << quest->id;
        EXPECT_TRUE(shipped->ExpansionsModel.GetMapExpansion(quest->expansionId)) << quest->id;
    }
}

TEST_F(Story, StepsNameOnlyWhatTheStoryAndTheWorldHave)
{
    // A weather step may name a value of either enum, or Lightning, which is added by hand. New
    // enum values are accepted without a change here.
    std::set<std::string> weathers = {"Lightning"};
    for (const auto value : engine::EnumValues<WeatherType>())
        weathers.insert(EnumName(value));
    for (const auto value : engine::EnumValues<GlobalEffectType>())
        weathers.insert(EnumName(value));

    for (const auto& scenario : story->ScenariosModel->Scenarios) {
        const std::string& where = scenario->id;
        // The delay of the last awaited step so far, begun afresh for each scenario. After a
        // dialogue at 3 s a step listed later may have a delay of 3 or more; one with 2 would
        // already be overdue when the dialogue ends. The check thus depends on the order in which
        // the steps are listed.
        float awaitedDelay = 0;
        for (const auto& step : scenario->steps) {
            EXPECT_NE(step->type, "cartoon") << where;
            EXPECT_NE(step->type, "downloadExpansionPack") << where;
            EXPECT_GE(step->delay, awaitedDelay) << where << ": a " << step->type << " would start late";
            // Null for other kinds of step. An upgrade that names no stage leaves the choice to
            // the player and so is awaited like a dialogue.
            const auto* upgrade = step->As<Step::BuildingUpgradeScenarioStep>();
            if (AwaitedKinds.contains(step->type) || (upgrade && upgrade->upgradeId.empty()))
                awaitedDelay = step->delay;
            // One check for the two kinds of step that follow a path. A step is at most one of
            // them, so at least one of the two pointers is null and is skipped.
            for (const std::string* path : {step->As<Step::MovePersonageThrowPathScenarioStep>()
                                                ? &step->As<Step::MovePersonageThrowPathScenarioStep>()->pathId
                                                : nullptr,
                                            step->As<Step::BirdsFly>() ? &step->As<Step::BirdsFly>()->pathId : nullptr})
                if (path)
                    EXPECT_TRUE(FindPath(*path) && FindPath(*path)->WayPoints.size() >= 2)
                        << where << " names " << *path;
            // With no stage named, the player chooses one of at least three looks.
            if (const auto building = upgrade ? World().FindKeyObject(upgrade->buildingId) : nullptr;
                building && upgrade->upgradeId.empty())
                EXPECT_TRUE(std::ranges::any_of(building->KeyObjectUpgradeModels,
                                                [](const auto& s) { return s->UpgradeVisualModels.size() >= 3; }))
                    << where << " lets the player choose a look of " << upgrade->buildingId;
            if (const auto* weather = step->As<Step::WeatherScenarioStep>())
                EXPECT_TRUE(weathers.contains(weather->action)) << where << " names " << weather->action;
            // Only a step that turns an image on has to name one that exists.
            if (const auto* image = step->As<Step::ImageStep>(); image && image->on)
                EXPECT_TRUE(HasPicture(image->image)) << where << " names " << image->image;
            if (const auto* split = step->As<Step::SplitScreenStep>())
                for (const auto& picture : split->images)
                    EXPECT_TRUE(HasPicture(picture.imgName)) << where << " names " << picture.imgName;
        }
    }
    for (const auto& quest : Quests().Quests) {
        // The finish scenario has to exist before its steps can be searched, hence the assertion.
        // At least one of these steps must be a building upgrade, so that each finished quest
        // changes something on the map.
        const auto finish = story->ScenariosModel->GetScenario(quest->finishScenarioId);
        ASSERT_TRUE(finish) << quest->id << " has no finish scenario";
        EXPECT_TRUE(
            std::ranges::any_of(finish->steps, [](const auto& step) { return step->type == "buildingUpgrade"; }))
            << quest->finishScenarioId << " raises no building";
    }
}

TEST_F(Story, EveryPhraseHasOneSpeakerAndEveryDiaryLinkACard)
{
    const auto& dialogs = *story->DialogsModel;
    for (const auto& branch : dialogs.Dialogs) {
        EXPECT_FALSE(branch->Phrases.empty()) << branch->Id;
        for (const PhraseModel& phrase : branch->Phrases) {
            // Adds up the flags of both sides: 0 would leave a phrase without a voice, and 2 would
            // give it two.
            int speakers = 0;
            for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
                for (const auto& participant : *side)
                    speakers += participant.IsSpeaker;
            EXPECT_EQ(speakers, 1) << phrase.TextId;
        }
        // A branch offers two answers at most; one without any is fine.
        EXPECT_LE(branch->Fork.size(), 2u) << branch->Id;
    }

    // Links name a card by personage and variation joined with an underscore: personage host with
    // variation beach gives host_beach.
    std::set<std::string> variations;
    for (const auto& personage : story->PersonagesModel->personages)
        for (const auto& variation : personage.variations)
            variations.insert(personage.id + "_" + variation.variation);
    // The group takes everything up to the first closing bracket, so two links in one text are
    // found apart.
    const std::regex link("<link=([^>]+)>");
    Localization& localization = Localization::Current();
    for (const auto& record : story->DiaryModel->Records) {
        // Kept in a variable of its own, because the regex iterator refers to the string while it
        // runs and would be left dangling by a temporary. Only the text in the current language is
        // looked at.
        const std::string text = localization.Text(record.TextLocalizationKey);
        for (std::sregex_iterator found(text.begin(), text.end(), link), end; found != end; ++found)
            EXPECT_TRUE(variations.contains((*found)[1])) << record.Id << " links to " << (*found)[1];
    }
}

TEST_F(Story, EveryQuestDayGoalAndSpeakerHasItsPicture)
{
    for (const auto& quest : Quests().Quests)
        EXPECT_TRUE(HasPicture(quest->iconId)) << quest->id << " shows " << quest->iconId;
    // Pointers, so that the tutorial day, which is held apart, can go through the same loop as the
    // others without being copied.
    std::vector<const DayModel*> days = {&Quests().TutorialDay.value()};
    for (const DayModel& day : Quests().Days)
        days.push_back(&day);
    for (const DayModel* day : days) {
        EXPECT_TRUE(HasPicture(day->dayImageId)) << day->dayNameId << " shows " << day->dayImageId;
        for (const DayGoal& goal : day->goals)
            EXPECT_TRUE(HasPicture(goal.CompleteSpriteName())) << goal.id;
    }
    // The dialogue window has three portraits a side; a fourth would not be shown, nor would its name when it spoke.
    constexpr std::size_t PortraitsASide = 3;
    // Holds the full ids of all participants, silent ones too. Each look needs a portrait template
    // of its own, so host_happy and host_sad are looked up separately, but each only the first
    // time it appears.
    std::set<std::string> speakers;
    for (const auto& branch : story->DialogsModel->Dialogs)
        for (const PhraseModel& phrase : branch->Phrases)
            for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight}) {
                EXPECT_LE(side->size(), PortraitsASide) << phrase.TextId << " crowds one side";
                for (const auto& participant : *side)
                    if (speakers.insert(participant.Id).second)
                        EXPECT_TRUE(engine::Stage::Current().Templates().Contains("Participant_" + participant.Id))
                            << branch->Id << " shows " << participant.Id << ", who has no portrait";
            }
    // A path needs a start and an end, so two points are the least that can be walked.
    for (const auto& path : World().Path)
        EXPECT_GE(path->WayPoints.size(), 2u) << "the path " << path->ID;
}

/// Quest states take over from the scenarios: a character starts its states where the start scenario left it, and
/// whoever the scenarios have put on the map is kept there by the quest that is active. A dialogue animates its
/// characters in the world only when all of them stand there.
TEST_F(Story, QuestStatesBeginWhereTheScenariosLeaveTheirCharacters)
{
    // Where each character on the map stands at this point of the story. It is carried from one
    // quest to the next and never cleared, so the result depends on the order of the quests in the
    // list.
    std::map<std::string, Vec3> onMap;
    // Applies the steps of a scenario to the map in their listed order, without regard to their
    // delays; where several move one character, the last decides. The scenario and the paths it
    // names must exist, as they are read without a check. A walk along a path ends at its last
    // point with z = 0. A dialogue moves nobody, but is checked against whoever is on the map at
    // that moment.
    const auto play = [&](const std::string& id) {
        for (const auto& step : story->ScenariosModel->GetScenario(id)->steps) {
            if (const auto* create = step->As<Step::CreatePersonageScenarioStep>())
                onMap[create->personageId] = create->coordinatesForSpawn;
            else if (const auto* move = step->As<Step::FreeMovePersonageScenarioStep>())
                onMap[move->personageId] = move->target;
            else if (const auto* walk = step->As<Step::MovePersonageThrowPathScenarioStep>())
                onMap[walk->personageId] = Vec3(FindPath(walk->pathId)->WayPoints.back(), 0);
            else if (const auto* hide = step->As<Step::HidePersonageScenarioStep>())
                onMap.erase(hide->personageId);
            else if (const auto* dialog = step->As<Step::DialogScenarioStep>();
                     dialog && dialog->ControlCharactersAnimations)
                for (const std::string& who : Participants(dialog->dialogId))
                    EXPECT_TRUE(onMap.contains(who)) << id << " animates " << who << ", who is not on the map";
        }
    };

    for (const auto& quest : Quests().Quests) {
        // Played before the quest's states are looked at, since they take over from the positions
        // that this scenario leaves.
        play(quest->startScenarioId);
        std::set<std::string> named;
        for (const auto& state : quest->persProps) {
            const std::string& who = state->personageId;
            ASSERT_TRUE(story->PersonagesModel->GetPersonageByID(who)) << quest->id << " names " << who;
            // Only the first state of each character is compared, as later ones may lie elsewhere.
            // The match is exact in all three coordinates, so someone who came along a path needs
            // a state with z = 0. A character not yet on the map may begin anywhere.
            if (named.insert(who).second && onMap.contains(who))
                EXPECT_EQ(state->position, onMap[who]) << quest->id << ": " << who << " would jump";
            // Either -1 or an angle from 0 up to, but not including, 360.
            EXPECT_TRUE(state->rotation == -1 || (state->rotation >= 0 && state->rotation < 360)) << quest->id;
            // Only these two kinds of state must last longer than 0; the duration of the others is
            // not looked at.
            if (dynamic_cast<const QuestAnimationState*>(state.get()) ||
                dynamic_cast<const QuestRepeatState*>(state.get()))
                EXPECT_GT(state->duration, 0) << quest->id << ": " << who;
            if (const auto* path = dynamic_cast<const QuestMoveThrowPathState*>(state.get()))
                EXPECT_TRUE(FindPath(path->pathId) && FindPath(path->pathId)->WayPoints.size() >= 2) << quest->id;
        }
        // Looks at the map between the two scenarios, while the quest is active. Those whom the
        // finish scenario brings are not asked for here, but in the next quest, unless its start
        // scenario hides them.
        for (const auto& [who, where] : onMap)
            EXPECT_TRUE(Birds.contains(who) || named.contains(who))
                << quest->id << " leaves " << who << " without a state";
        // Played last, so that what it changes counts for the quests that follow and not for this
        // one.
        play(quest->finishScenarioId);
    }

    // Quests that one completion starts run side by side, and a character can follow the states of only one.
    const auto characters = [&](const std::string& id) {
        // A set both drops repeated names and keeps them sorted, which set_intersection requires
        // of its two ranges.
        std::set<std::string> named;
        for (const auto& state : Quests().GetQuestById(id)->persProps)
            named.insert(state->personageId);
        return named;
    };
    // Takes each pair of following quests once: three of them give the pairs 0 and 1, 0 and 2, 1
    // and 2. A quest with one or no successor has nothing to compare.
    for (const auto& quest : Quests().Quests)
        for (std::size_t a = 0; a < quest->nextQuestsId.size(); ++a)
            for (std::size_t b = a + 1; b < quest->nextQuestsId.size(); ++b) {
                std::vector<std::string> shared;
                std::ranges::set_intersection(characters(quest->nextQuestsId[a]), characters(quest->nextQuestsId[b]),
                                              std::back_inserter(shared));
                // The message is put together only when the expectation fails, and then shared
                // holds at least one name, so front() is valid.
                EXPECT_TRUE(shared.empty())
                    << quest->nextQuestsId[a] << " and " << quest->nextQuestsId[b] << " share " << shared.front();
            }
}

} // namespace
} // namespace game
