#include "meta/story/scenario_controller.h"

#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "core/hub.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "gui/controls/hold_button.h"
#include "meta/story/black_screen_controller.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/scenario_steps.h"
#include "sandbox/local_server.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"
#include "support/game/reported_statistics.h"
#include "world/atmosphere/weather_system.h"

#include <gtest/gtest.h>

#include <random>

namespace game {
namespace {

using Texts = std::vector<std::string>;

/// A branch of the shipped story with three phrases.
constexpr auto ThreePhrases = "Dialog_plaza_start";
/// A building of the shipped world and a stage of it.
constexpr auto Building = "KO_plaza";
constexpr auto Stage = "KO_plaza_1";
constexpr auto DayPresent = "Test_Present";
constexpr int PresentCoins = 75;

/// The game on its home screen, with scenarios of the test's own beside the story's.
class Scenarios : public support::GameDriver {
public:
    Scenarios()
    {
        Sandbox().Server().StartRecording();
        StartToHome();
        Game().ScenarioController().ScenarioEnd.Connect(&_listener,
                                                        [this](const std::string& id) { ends.push_back(id); });
    }

    static ScenarioController& Player() { return Game().ScenarioController(); }

    /// Adds a scenario of that id and those steps to the story.
    static void Add(std::string_view id, std::string_view steps)
    {
        Config().ScenariosModel->Scenarios.push_back(engine::ReadJson<std::shared_ptr<ScenarioItemModel>>(
            fmt::format(R"({{"id": "{}", "steps": [{}]}})", id, steps), "scenario"));
    }

    static void AddDayPresent()
    {
        auto present = engine::ReadJson<std::shared_ptr<DayRewardModel>>(
            fmt::format(
                R"({{"id": "{}", "rewards": [{{"type": "money", "reward": {{"type": "Hard", "value": {}}}}}]}})",
                DayPresent, PresentCoins),
            "present");
        Config().RewardsModel.DayRewards.push_back({.parts = {present}});
    }

    Texts ScenarioReports() { return support::ActionsOf(*this, "scenario"); }

    Texts ends;

private:
    Object _listener;
};

/// Holds the ring that skips the scene, as a player would: the dialogue's own, or else that on the film's bars, which
/// stays within reach over the dialogue. False when neither can be reached.
bool HoldToSkip(Scenarios& game)
{
    Node* ring = nullptr;
    for (const char* path : {"CharactersDialog/HoldSkip", "CinemaMod/Skip"})
        if (!ring && game.CanTap(path))
            ring = game.Find(path);
    if (!ring)
        return false;
    const Vec2 at = game.MiddleOf(*ring);
    game.Press(at);
    game.Advance(2);
    game.Release(at);
    return true;
}

TEST(ScenarioTimeline, ScenariosQueueBehindOneAnotherAndEndOnceWithTheLatestId)
{
    Scenarios game;
    game.Add("first", R"({"type": "cinema", "delay": 0, "duration": 2, "on": true},
                         {"type": "cinema", "delay": 1, "duration": 0, "on": false})");
    game.Add("second", R"({"type": "moveCamera", "delay": 0.5, "duration": 1,
                          "startCoordinates": {"x": -2147483648, "y": -2147483648}, "endCoordinates": {"x": 1900, "y": 900}})");
    EXPECT_TRUE(game.Player().StartScenario("first"));
    EXPECT_TRUE(game.Player().StartScenario("second"));
    EXPECT_TRUE(game.Player().StartScenario("no such scenario"));
    EXPECT_TRUE(game.Player().IsScenarioInProgress());
    EXPECT_FALSE(Views().IsActive()) << "the interface is locked while scenarios play";

    game.Advance(1.9);
    EXPECT_TRUE(game.ends.empty());
    game.Advance(0.2);
    EXPECT_TRUE(game.Player().IsScenarioInProgress()) << "the second plays after the first";
    game.Advance(1.6);
    EXPECT_EQ(game.ends, Texts{"second"});
    EXPECT_FALSE(game.Player().IsScenarioInProgress());
    EXPECT_TRUE(Views().IsActive());
    const auto saved = game.SavedState();
    EXPECT_EQ(Vec2(saved->userWorld.CameraPosition.X, saved->userWorld.CameraPosition.Y), Vec2(1900, 900));
}

/// The steps after a dialogue count from its end. A skip must judge them by when they really ran: one that has run is
/// not run again.
TEST(ScenarioTimeline, ASkipAfterADialogueRunsNoStepTwice)
{
    Scenarios game;
    game.Add("talk",
             fmt::format(R"({{"type": "dialog", "delay": 1, "dialogId": "{}", "ControlCharactersAnimations": false}},
                                    {{"type": "cinema", "delay": 1.5, "duration": 0, "on": true}},
                                    {{"type": "cinema", "delay": 9, "duration": 0, "on": false}})",
                         ThreePhrases));
    game.Player().StartScenario("talk");
    game.WaitForWindow(Window::CharactersDialog);
    Views().Hide(Window::CharactersDialog);
    game.WaitForNoWindow();
    game.Advance(1);

    game.Player().SkipScenario();
    EXPECT_EQ(game.ends, Texts{"talk"});
    EXPECT_FALSE(game.Player().HasCartoon()) << "past the end there is nothing left to play";
    game.Advance(1);
    EXPECT_EQ(game.ScenarioReports(), (Texts{"show", "step", "step", "skip", "hide", "step"}))
        << "the first two steps ran once, and only the last was started anew by the skip";
}

/// Under the film's bars a dialogue shows no ring of its own; holding the bars' ring skips the scene through it, rather
/// than reading the dialogue on, and leaves that ring disabled until the bars have gone.
TEST(ScenarioTimeline, TheFilmsRingSkipsTheSceneWhileItsDialogueIsOpen)
{
    Scenarios game;
    game.Add("talk", fmt::format(R"({{"type": "cinema", "delay": 0, "duration": 0, "on": true}},
                                    {{"type": "dialog", "delay": 1, "dialogId": "{}", "ControlCharactersAnimations": false}},
                                    {{"type": "cinema", "delay": 2, "duration": 0, "on": false}})",
                                 ThreePhrases));
    game.Player().StartScenario("talk");
    game.WaitForWindow(Window::CharactersDialog);
    game.Advance(1);
    EXPECT_FALSE(game.Find("CharactersDialog/HoldSkip"));
    const Ref<HoldButton> ring = game.Require("CinemaMod/Skip").Require<HoldButton>();
    const Vec2 at = game.MiddleOf(ring->GetNode());
    game.Press(at);
    game.WaitUntil([] { return !Views().IsShowing(Window::CharactersDialog); }, 2);
    EXPECT_FALSE(ring->IsEnabled());
    game.Release(at);
    game.WaitUntil([&] { return !game.ends.empty(); }, 3);
    EXPECT_EQ(game.ends, Texts{"talk"});
    game.Advance(2);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    EXPECT_FALSE(Hub().BlackScreenController().IsShow()) << "with no cartoon ahead the black screen lifts";
    EXPECT_FALSE(Hub().BlackScreenController().IsCinemaMode());
    EXPECT_EQ(support::ActionsOf(game, "dialog"), (Texts{"show", "dialog_key", "skip", "hide"}))
        << "the dialogue was skipped at its first phrase";
}

TEST(ScenarioTimeline, ASkipWithNothingPlayingEndsNothing)
{
    Scenarios game;
    game.Player().SkipScenario();
    game.Advance(1);
    EXPECT_TRUE(game.ends.empty());
    EXPECT_FALSE(game.Player().HasCartoon());
}

TEST(ScenarioTimeline, ARequestByEventIsHeardAfterTheWorldWasLeft)
{
    Scenarios game;
    game.Add("asked", R"({"type": "cinema", "delay": 0, "duration": 0.5, "on": true})");
    EventAggregator::ForceClean();
    EventAggregator::Invoke(StartScenarioEvent{"asked"});
    EXPECT_TRUE(game.Player().IsScenarioInProgress());
    game.Advance(1);
    EXPECT_EQ(game.ends, Texts{"asked"});
}

/// A step that should wait for the player but cannot lets the scenario go on, so that the game never locks.
TEST(ScenarioTimeline, AnAwaitedStepThatCannotWaitLogsAndGoesOn)
{
    Scenarios game;
    game.Errors().Expect("the miniGame step cannot wait for the player");
    game.Errors().Expect("the buildingUpgrade step cannot wait for the player (Not enough visuals)");
    // The square's next stage has two looks, too few to choose from.
    game.Add("stuck", fmt::format(R"({{"type": "miniGame", "delay": 0.5, "id": "any", "gameType": 7}},
                                     {{"type": "buildingUpgrade", "delay": 1, "buildingId": "{}", "upgradeId": ""}},
                                     {{"type": "cinema", "delay": 1.5, "duration": 0, "on": false}})",
                                  Building));
    game.Player().StartScenario("stuck");
    game.Advance(3);
    EXPECT_EQ(game.ends, Texts{"stuck"});
    EXPECT_TRUE(Views().IsActive());
    EXPECT_TRUE(Views().IsInputEnabled());
}

/// A mini-game step that meets another game already open does not wait behind it for ever.
TEST(ScenarioTimeline, AMiniGameStepWithAGameOpenAlreadyGoesOn)
{
    Scenarios game;
    game.Errors().Expect("the miniGame step cannot wait for the player (a mini-game is open already)");
    Views().Show(Window::PuzzleMiniGame, std::string("jigsaw_hotel_beach_puzzle"));
    game.Advance(1);
    game.Add("second", R"({"type": "miniGame", "delay": 0.5, "id": "cake", "gameType": 1})");
    game.Player().StartScenario("second");
    game.Advance(2);
    EXPECT_EQ(game.ends, Texts{"second"});
    EXPECT_FALSE(Views().IsShowing(Window::Investigation));
}

/// A skip asked for while the player is in a mini-game ends with the game: the scene after it plays on.
TEST(ScenarioTimeline, TheSceneAfterAMiniGamePlaysOnNormally)
{
    Scenarios game;
    game.Add("after", fmt::format(R"({{"type": "miniGame", "delay": 0.5, "id": "cake", "gameType": 1}},
                                     {{"type": "dialog", "delay": 1, "dialogId": "{}"}})",
                                  ThreePhrases));
    game.Player().StartScenario("after");
    game.Advance(1);
    ASSERT_TRUE(Views().IsShowing(Window::Investigation));
    game.Player().SetSkipFlag(true);
    support::minigames::SkipMiniGame(game, Window::Investigation);
    game.Advance(2);
    EXPECT_TRUE(Views().IsShowing(Window::CharactersDialog));
}

/// The scene's music follows the scenario, but the player's own switch stays as they set it.
TEST(ScenarioSteps, TheMusicStepLeavesThePlayersSwitchAlone)
{
    Scenarios game;
    User().isActiveMusic = false;
    game.Add("music", R"({"type": "music", "delay": 0, "on": true}, {"type": "music", "delay": 0.5, "on": false},
                         {"type": "music", "delay": 1, "on": true})");
    game.Player().StartScenario("music");
    game.Advance(2);
    EXPECT_FALSE(User().isActiveMusic);
    EXPECT_FALSE(game.SavedState()->isActiveMusic);
}

/// A pack step that names no pack says so, and the scene goes on.
TEST(ScenarioSteps, APackStepNamingNoPackIsLoggedAndTheSceneGoesOn)
{
    Scenarios game;
    game.Errors().Expect("Bad expansion id: nowhere");
    game.Add("pack", R"({"type": "downloadExpansionPack", "delay": 0.5, "id": "nowhere"})");
    game.Player().StartScenario("pack");
    game.Advance(1);
    EXPECT_EQ(game.ends, Texts{"pack"});
}

/// A reward is credited once the rest of the end state has been written, so that a refused request pays nothing and a
/// second request pays once; an id that names no reward is logged and pays nothing, and the scenario plays.
TEST(ScenarioSteps, RewardsAreCreditedOnlyWithAWholeEndState)
{
    Scenarios game;
    game.AddDayPresent();
    game.Errors().Expect("there is no reward \"nothing\"");
    game.Errors().Expect("the world has no building \"nowhere\"");
    game.Errors().Expect("Construction null: nowhere");
    const int coins = User().money.GetValue();
    game.Add("broken", fmt::format(R"({{"type": "reward", "rewardId": "{}"}},
                                      {{"type": "buildingUpgrade", "buildingId": "nowhere", "upgradeId": "x"}})",
                                   DayPresent));
    game.Add("unknown", R"({"type": "reward", "delay": 5, "rewardId": "nothing"})");
    game.Add("paying", fmt::format(R"({{"type": "buildingUpgrade", "buildingId": "{}", "upgradeId": "{}"}},
                                      {{"type": "reward", "delay": 5, "rewardId": "{}"}})",
                                   Building, Stage, DayPresent));

    EXPECT_FALSE(game.Player().StartScenario("broken"));
    EXPECT_FALSE(game.Player().StartScenario("broken"));
    EXPECT_EQ(User().money.GetValue(), coins);
    EXPECT_TRUE(game.Player().SkipScenario("unknown"));
    EXPECT_EQ(User().money.GetValue(), coins);
    EXPECT_TRUE(game.Player().SkipScenario("paying"));
    EXPECT_EQ(game.SavedState()->money.GetValue(), coins + PresentCoins);
}

/// What a scenario leaves in the player's state.
std::string EndState(const UserData& user)
{
    return engine::WriteJson(user.userWorld) + engine::WriteJson(user.charactersState) +
           engine::WriteJson(user.quests) + std::to_string(user.stars.GetValue()) +
           std::to_string(user.money.GetValue());
}

/// Plays the scenarios that are asked for to their end as a player would: a tap a phrase, the first answer of a fork.
/// A mini-game, whose pay depends on how it is played, is skipped.
void PlayThrough(Scenarios& game)
{
    while (Game().ScenarioController().IsScenarioInProgress()) {
        if (const auto miniGame = support::minigames::ShownMiniGame()) {
            game.Advance(0.5);
            support::minigames::SkipMiniGame(game, *miniGame);
        }
        if (Views().IsShowing(Window::ChooseObject)) {
            game.Advance(1);
            Views().Hide(Window::ChooseObject);
        }
        if (Views().IsShowing(Window::CharactersDialog)) {
            game.Advance(3);
            if (game.Find("CharactersDialog/Answer0"))
                game.Tap("CharactersDialog/Answer0");
            else
                game.TapAt({640, 540});
        }
        game.Advance(0.5);
    }
}

/// However far a shipped scenario has come when the player skips it, it leaves what playing it through leaves.
TEST(ShippedScenarios, ASkipAtAnyMomentLeavesWhatPlayingThroughLeaves)
{
    Scenarios game;
    std::mt19937 random(15);
    for (const auto& scenario : Config().ScenariosModel->Scenarios) {
        float length = 0;
        for (const auto& step : scenario->steps)
            length = std::max(length, step->delay + step->duration);

        game.Player().StartScenario(scenario->id);
        PlayThrough(game);
        game.Advance(3);
        const std::string played = EndState(*game.SavedState());

        game.Player().StartScenario(scenario->id);
        game.Advance(std::uniform_real_distribution<float>(0, length)(random));
        // The dialogue's own ring shows when no film bars carry one; the bars' ring reaches over the dialogue too.
        if (!HoldToSkip(game))
            game.Player().SkipScenario();
        PlayThrough(game);
        game.Advance(3);
        EXPECT_EQ(EndState(*game.SavedState()), played) << scenario->id;
    }
}

} // namespace
} // namespace game
