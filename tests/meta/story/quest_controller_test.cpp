/*
 * Plays the story's quest line in a running game and compares the player's live quest lists and
 * stars with what was saved. The fixture starts the game on one temporary folder as often as
 * needed, so a second start reads what the first one left on disk. Tests shape the state before
 * the start, skip the scenarios, and then complete quests through the quest controller. Some also
 * stop the disk halfway or damage the saved file, and check what the next start makes of it.
 */
#include "meta/story/quest_controller.h"

#include "core/game_controller.h"
#include "engine/storage/file_system.h"
#include "meta/story/scenario_controller.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "model/config/system_model.h"
#include "model/saving/state_files.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace game {
namespace {

using Texts = std::vector<std::string>;

// Quests are named by their place in the story, so the tests do not depend on ids. The
// configuration must be loaded, and a place past the end throws.
const QuestItemModel& QuestAt(std::size_t index)
{
    return *Config().QuestModel->Quests.at(index);
}

Texts ActiveIds(const UserData& user)
{
    Texts ids;
    for (const auto& quest : user.quests.activeQuests)
        ids.push_back(quest->Id);
    return ids;
}

/// The game on one data folder, started again as often as a test likes.
class Quests : public testing::Test {
protected:
    /// Each of `logged` must be among the error lines of the start.
    void Start(support::GameOptions options = {}, const Texts& logged = {})
    {
        driver.reset();
        // The fixture sets the folder and the story flag itself, over whatever the caller passed,
        // so a test only needs to give `prepare`.
        options.driver.dataFolder = folder / "data";
        options.story = true;
        driver.emplace(std::move(options));
        // The lines are announced before the start, because they are logged while it runs.
        for (const std::string& line : logged)
            driver->Errors().Expect(line);
        driver->StartToHome();
        // Connected once home is reached, and again for each new game. The list of ends is not
        // cleared by a restart; a test that needs only later ends clears it itself.
        Game().ScenarioController().ScenarioEnd.Connect(&listener,
                                                        [this](const std::string& id) { ends.push_back(id); });
    }

    /// Skips the scenarios that play, as a player who holds the ring would.
    void WaitForScenarios()
    {
        // Each pass skips one step and lets half a second of game time go by. After 100 passes the
        // test is marked as failed and the wait given up, so a stuck scenario cannot hang the run.
        for (int tries = 0; Game().ScenarioController().IsScenarioInProgress(); ++tries) {
            if (tries == 100) {
                ADD_FAILURE() << "a scenario after " << (ends.empty() ? "none" : ends.back())
                              << " cannot be skipped; the top window is "
                              << (Views().TopWindow() ? engine::EnumName(*Views().TopWindow()) : "none");
                return;
            }
            Game().ScenarioController().SetSkipFlag(true);
            Game().ScenarioController().SkipScenario();
            // A dialog or a choice that the scenario has opened is closed by hand.
            for (const Window window : {Window::CharactersDialog, Window::ChooseObject})
                if (Views().IsShowing(window))
                    Views().Hide(window);
            // A search of the story is skipped in its own window, and confirmed.
            if (auto* search = Views().Get<HiddenWindowController>(Window::HiddenMiniGame))
                search->OnWindowClosed(Window::SkipMiniGame, true);
            driver->Advance(0.5);
        }
    }

    /// Ends the run as a kill would, with the saved list of completed quests of a kind that cannot be read.
    void KillWithCompletedQuestsUnreadable()
    {
        driver->SavedState();
        driver->EndWithoutQuitting();
        const StateFiles files;
        const std::string text = engine::FileSystem::Current().Read(files.StateFilePath(), StateFiles::MaxBytes);
        // Only the value changes its kind: `"completedQuests": ["a", "b"]` becomes
        // `"completedQuests": 5`. The rest of the file stays readable, so the start has to deal
        // with this one field.
        const std::string damaged =
            std::regex_replace(text, std::regex(R"("completedQuests":\s*\[[^\]]*\])"), R"("completedQuests": 5)");
        // Fails if the pattern matched nothing, for instance after a change of the file's format;
        // otherwise the tests would go on with an undamaged save.
        ASSERT_NE(damaged, text);
        // Both files get the damaged text, so neither of them keeps a readable list.
        for (const auto& path : {files.StateFilePath(), files.TempStateFilePath()})
            engine::FileSystem::Current().WriteAtomically(path, damaged);
    }

    // Declared before the driver and so destroyed after it: the folder is still there while the
    // last game shuts down.
    support::TemporaryFolder folder;
    std::optional<support::GameDriver> driver;
    Object listener;
    Texts ends;
};

TEST_F(Quests, ANewPlayerGetsTheFirstQuestAndItsStartScenarioAtTheWorld)
{
    Start();
    EXPECT_EQ(ActiveIds(User()), Texts{QuestAt(0).id});
    EXPECT_TRUE(Game().ScenarioController().IsScenarioInProgress());
    WaitForScenarios();
    EXPECT_EQ(ends, Texts{QuestAt(0).startScenarioId});
    EXPECT_EQ(ActiveIds(*driver->SavedState()), Texts{QuestAt(0).id});
}

/// A state rebuilt for a new version keeps the completed quests only; what follows the last of them starts again.
TEST_F(Quests, AfterARebuildTheQuestAfterTheLastCompletedOneIsActiveAndItsScenarioPlays)
{
    // Two quests are complete and none is active. The start has to find the third by itself and
    // play its opening scenario, and no scenario of the two finished quests.
    Start({.prepare = [] {
        User().quests.activeQuests.clear();
        User().quests.completedQuests = {QuestAt(0).id, QuestAt(1).id};
    }});
    EXPECT_EQ(ActiveIds(User()), Texts{QuestAt(2).id});
    WaitForScenarios();
    EXPECT_EQ(ends, Texts{QuestAt(2).startScenarioId});
}

TEST_F(Quests, ACompletionPlaysTheFinishThenTheNextStartScenarios)
{
    Start();
    WaitForScenarios();
    // Drops the end of the opening scenario, so that the list below holds only what the completion
    // causes.
    ends.clear();

    QuestController& quests = Game().QuestController();
    const QuestItemModel& first = QuestAt(0);
    EXPECT_FALSE(quests.TryCompleteQuest(QuestAt(1).id, false)) << "not active";
    User().stars.Add(first.cost);
    const int stars = User().stars.GetValue();
    ASSERT_TRUE(quests.TryCompleteQuest(first.id, true));
    EXPECT_EQ(User().stars.GetValue(), stars - first.cost);
    // The next quest is active as soon as the call returns, before any scenario has been played.
    EXPECT_EQ(ActiveIds(User()), Texts{QuestAt(1).id});
    WaitForScenarios();
    EXPECT_EQ(ends, Texts{QuestAt(1).startScenarioId}) << "one end for the queue, with the latest id";

    const auto saved = driver->SavedState();
    EXPECT_EQ(saved->quests.completedQuests, Texts{first.id});
    EXPECT_EQ(saved->stars.GetValue(), stars - first.cost);
}

TEST_F(Quests, EveryQuestOfTheStoryCanBeCompletedInTurn)
{
    Start();
    WaitForScenarios();
    for (int completions = 0; !User().quests.activeQuests.empty(); ++completions) {
        // Each round completes one quest, so there can be no more rounds than quests. A quest that
        // became active again would end the test here instead of looping for ever.
        ASSERT_LT(completions, std::ssize(Config().QuestModel->Quests));
        const std::string id = User().quests.activeQuests.front()->Id;
        User().stars.Add(Config().QuestModel->GetQuestById(id)->cost);
        ASSERT_TRUE(Game().QuestController().TryCompleteQuest(id, true)) << id;
        WaitForScenarios();
    }
    // An empty active list alone could also mean that the line broke off early; the count proves
    // that every quest was reached.
    EXPECT_EQ(driver->SavedState()->quests.completedQuests.size(), Config().QuestModel->Quests.size());
}

/// Wherever the disk stops during a completion, the stars are spent if and only if the quest is complete.
TEST_F(Quests, AKillDuringACompletionKeepsTheSpendAndTheCompletionTogether)
{
    // Each round lets that many renames succeed and fails all later ones, which moves the stop
    // through the steps of the save.
    for (int renames = 0; renames <= 6; ++renames) {
        Start({.prepare = [] {
            UserData& user = User();
            user.quests.completedQuests.clear();
            user.quests.activeQuests.clear();
            user.quests.StartQuest(QuestAt(0));
            // Brings the stars to exactly 10 whatever the player had, so that the sum checked
            // after the restart is known.
            user.stars.Add(10 - user.stars.GetValue());
        }});
        // The scenarios end before the fault rule is set, so their saves do not use up the
        // renames.
        WaitForScenarios();
        const std::string first = QuestAt(0).id;
        driver->Errors().Allow("Cannot access");
        // With 2 renames allowed, the counter is 2, then 1, and both pass; at 0 the third fails,
        // and so do all after it, as the counter only goes down. Other operations leave it
        // untouched.
        engine::FileSystem::Current().SetFaultRule([left = renames](engine::FileOperation operation, auto&) mutable {
            return operation == engine::FileOperation::Rename && left-- <= 0;
        });
        ASSERT_TRUE(Game().QuestController().TryCompleteQuest(first, true));
        driver->Advance(0.5);
        driver->EndWithoutQuitting();
        // The disk works again before the restart, which then reads whatever the stopped
        // completion left.
        engine::FileSystem::Current().SetFaultRule(nullptr);

        Start();
        const auto saved = driver->SavedState();
        const bool spent = saved->stars.GetValue() == 10 - QuestAt(0).cost;
        const bool completed = saved->quests.IsQuestCompleted(QuestAt(0).id);
        EXPECT_EQ(spent, completed) << "after " << renames << " renames";
    }
}

/// A save or an update may leave quest lists that do not fit the quest line; the story goes on from what fits.
TEST_F(Quests, QuestListsThatDoNotFitTheStoryAreRepairedAsItStarts)
{
    // This first start only loads the configuration. The ids are copied into strings, as each case
    // below starts the game anew.
    Start();
    const std::string first = QuestAt(0).id, second = QuestAt(1).id, third = QuestAt(2).id;
    struct Case {
        Texts completed;
        Texts active;
        Texts completedAfter;
        Texts activeAfter;
        Texts logged;
    };
    // In the second case the repeated completed quest is kept once, the active entry for it is
    // dropped, and the doubled active quest is kept once. In the third nothing active is left
    // after the repair, so the quest after the last completed one starts.
    const Case cases[] = {
        // An update renamed a quest that the player had completed.
        {{first, "Quest_Renamed", second},
         {},
         {first, second},
         {third},
         {R"(completed quest "Quest_Renamed" is not in the story)"}},
        {{first, first},
         {first, second, second},
         {first},
         {second},
         {R"(completed quest ")" + first + R"(" is completed twice)",
          R"(active quest ")" + first + R"(" is completed already)",
          R"(active quest ")" + second + R"(" is active twice)"}},
        {{first},
         {"Quest_Renamed"},
         {first},
         {second},
         {R"(active quest "Quest_Renamed" is not in the story)", "no active quest is left"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.logged.front());
        const auto prepare = [&] {
            User().quests.completedQuests = test.completed;
            User().quests.activeQuests.clear();
            for (const std::string& id : test.active)
                User().quests.activeQuests.push_back(std::make_shared<QuestDataItem>(QuestDataItem{.Id = id}));
        };
        Start({.prepare = prepare}, test.logged);
        EXPECT_EQ(ActiveIds(User()), test.activeAfter);
        EXPECT_EQ(User().quests.completedQuests, test.completedAfter);
        EXPECT_FALSE(Game().QuestController().TryCompleteQuest(first, false)) << "completed once only";
        WaitForScenarios();
        // The repaired list is saved too, so the next start has nothing left to mend.
        EXPECT_EQ(ActiveIds(*driver->SavedState()), test.activeAfter);
    }
}

TEST_F(Quests, AnUnreadableListOfCompletedQuestsIsRebuiltFromTheWorld)
{
    Start();
    WaitForScenarios();
    // The quests are completed through the controller, so they leave their results in the world.
    // Those are what the list is rebuilt from at the next start.
    for (const std::size_t quest : {0, 1}) {
        User().stars.Add(QuestAt(quest).cost);
        ASSERT_TRUE(Game().QuestController().TryCompleteQuest(QuestAt(quest).id, true));
        WaitForScenarios();
    }
    const int stars = User().stars.GetValue();
    KillWithCompletedQuestsUnreadable();

    Start({}, {"completedQuests: expected an array", "the completed quests are rebuilt from the world, 2 of them"});
    EXPECT_EQ(User().quests.completedQuests, (Texts{QuestAt(0).id, QuestAt(1).id}));
    EXPECT_EQ(ActiveIds(User()), Texts{QuestAt(2).id});
    // Both quests were recovered, so no stars are given back for them.
    EXPECT_EQ(User().stars.GetValue(), stars);
}

TEST_F(Quests, AnUnreadableListThatTheWorldCannotTellGivesBackTheStarsSpentOnIt)
{
    // Here the list is only written, not earned: nothing is completed through the controller, so
    // the world holds no trace of the two quests.
    Start({.prepare = [] {
        const int spent = QuestAt(0).cost + QuestAt(1).cost;
        User().quests.completedQuests = {QuestAt(0).id, QuestAt(1).id};
        User().quests.activeQuests.clear();
        User().quests.StartQuest(QuestAt(2));
        // The cost is added and really spent, with one star to spare. For costs of 1 and 2, four
        // are added and three spent; after the restart the three come back.
        User().stars.Add(spent + 1);
        User().stars.Spend(spent, 0);
    }});
    WaitForScenarios();
    const int stars = User().stars.GetValue();
    const int spent = QuestAt(0).cost + QuestAt(1).cost;
    KillWithCompletedQuestsUnreadable();

    Start({}, {"completedQuests: expected an array", "rebuilt from the world, 0 of them", "stars spent on quests",
               "waits for quests that are not complete"});
    EXPECT_TRUE(User().quests.completedQuests.empty());
    // The third quest cannot stay active when the two before it no longer count as complete, so
    // the story begins again at the first.
    EXPECT_EQ(ActiveIds(User()), Texts{QuestAt(0).id});
    EXPECT_EQ(User().stars.GetValue(), stars + spent);
}

} // namespace
} // namespace game
