// The whole story again, with the game killed at random moments of it: during a scene, a building's rise, a
// mini-game, the rest of a scene after its mini-game has paid, a quest's completion, a present, a purchase and a level.
// Every start after a kill must play on from a state that holds together and has lost nothing that was saved before,
// and by the end every mini-game of the story has been played to its end and paid exactly once.
#include "core/game_controller.h"
#include "engine/base/random.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/time/wall_clock.h"
#include "journeys/story/story_player.h"
#include "meta/story/scenario_controller.h"
#include "model/config/reward_model.h"
#include "model/config/system_model.h"
#include "model/saving/state_files.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "sandbox/sandbox_store.h"
#include "support/core/temporary_folder.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace story {
namespace {

using game::Config;
using game::Game;
using game::User;
using game::Views;
using game::Window;

constexpr double StoryLimitSeconds = 12 * 3600;
/// A kill falls within so many frames of the moment it was meant for.
constexpr int KillFramesSpread = 40;
/// At most so many renames more reach the disk before it stops, when a kill falls in the middle of a save.
constexpr int RenamesBeforeStop = 4;
constexpr std::string_view Sale = "welcome_hamper";

enum class Moment { Scenario, Upgrade, MiniGame, AfterMiniGame, QuestCompletion, Present, Purchase, Level };

/// The chance that an act at that moment ends in a kill: each kind is met a different number of times.
constexpr std::pair<Moment, float> KillChances[] = {
    {Moment::Scenario, 1.f / 40},  {Moment::Upgrade, 1.f / 6},      {Moment::MiniGame, 0.5f},
    {Moment::AfterMiniGame, 0.5f}, {Moment::QuestCompletion, 0.5f}, {Moment::Present, 1.f / 3},
    {Moment::Purchase, 1},         {Moment::Level, 1.f / 150},
};
/// Kills after a payment, each of which gives the sale back to the store's ledger once more.
constexpr int PurchaseKillsLimit = 3;

constexpr Window MiniGameWindows[] = {Window::Investigation, Window::PuzzleMiniGame, Window::RotateMiniGame,
                                      Window::HiddenMiniGame};

bool IsMiniGameOpen()
{
    const auto window = Views().TopWindow();
    return window && std::ranges::find(MiniGameWindows, *window) != std::end(MiniGameWindows);
}

bool IsUpgrading()
{
    const auto* world = Views().GetSceneController<game::WorldController>();
    const game::MapController* map = world ? world->FindMapController() : nullptr;
    return map && map->MapUpgradeController().IsBusy();
}

/// The presents that have been opened: of the goals whose quests are done and which the organiser no longer lists.
std::set<std::string> OpenedPresents(const game::UserData& state)
{
    std::set<std::string> opened;
    for (const game::DayModel& day : Config().QuestModel->Days)
        for (const game::DayGoal& goal : day.goals)
            if (goal.IsReadyToGetRewards(state.quests) &&
                std::ranges::find(state.guiState.lastDayGoals, goal.id, &game::DayGoalProgress::DayGoalId) ==
                    state.guiState.lastDayGoals.end())
                opened.insert(goal.id);
    return opened;
}

bool HasSale(const game::UserData& state)
{
    return std::ranges::find(state.sales.Completed, Sale) != state.sales.Completed.end();
}

class Journey {
public:
    explicit Journey(const std::filesystem::path& folder)
        : _options{.driver = {.seed = 3, .dataFolder = folder}, .firstRun = true, .tutorials = true}
    {
        _player = std::make_unique<StoryPlayer>(_options);
        _player->BeginAsNewPlayer();
        _options.firstRun = false;
        _options.story = true;
    }

    StoryPlayer& Player() { return *_player; }

    /// Acts once, and then perhaps kills the game and starts it again.
    void Act()
    {
        // A mini-game is played whole within one act: the kill that falls in it comes before, once for each time it
        // opens. A game that is offered again after such a kill would otherwise be killed again and again.
        if (!IsMiniGameOpen())
            _isMiniGameJudged = false;
        else if (!std::exchange(_isMiniGameJudged, true) && _chance.Value() < ChanceOf(Moment::MiniGame))
            return KillAndStartAgain(Moment::MiniGame);
        const int purchases = _player->Seen().purchases;
        const int completions = _player->Seen().questsCompleted;
        const int games = PlayedInThisRun();
        _watch.Act(*_player);
        _paid += _player->Seen().purchases - purchases;

        const std::optional<Moment> moment =
            MomentNow(_player->Seen().purchases > purchases, _player->Seen().questsCompleted > completions,
                      PlayedInThisRun() > games);
        if (!moment || _chance.Value() >= ChanceOf(*moment))
            return;
        if (*moment == Moment::Purchase && kills[Moment::Purchase] >= PurchaseKillsLimit)
            return;
        KillAndStartAgain(*moment);
    }

    std::map<Moment, int> kills;

    /// Played to their ends and paid, of each kind, in every run of the game.
    std::map<Window, int> MiniGamesPlayed() const
    {
        std::map<Window, int> played = _miniGamesPlayedBefore;
        for (const auto& [window, count] : _player->Seen().miniGames)
            played[window] += count;
        return played;
    }

private:
    int PlayedInThisRun() const
    {
        int played = 0;
        for (const auto& [window, count] : _player->Seen().miniGames)
            played += count;
        return played;
    }

    std::optional<Moment> MomentNow(bool hasJustPaid, bool hasJustCompleted, bool hasJustPlayed)
    {
        if (hasJustPaid || _player->Find("StoreSheet"))
            return Moment::Purchase;
        if (IsMiniGameOpen())
            return std::nullopt;
        // The game has paid and gone, and the scene that opened it plays on.
        if (hasJustPlayed && Game().ScenarioController().IsScenarioInProgress())
            return Moment::AfterMiniGame;
        if (Views().IsShowing(game::UiPanel::OrganiserRewardPanel))
            return Moment::Present;
        if (hasJustCompleted)
            return Moment::QuestCompletion;
        if (IsUpgrading())
            return Moment::Upgrade;
        if (Game().ScenarioController().IsScenarioInProgress())
            return Moment::Scenario;
        if (game::GameFieldComponentController::Find() && !Views().IsShowingAnyWindow())
            return Moment::Level;
        return std::nullopt;
    }

    static float ChanceOf(Moment moment)
    {
        return std::ranges::find(KillChances, moment, &std::pair<Moment, float>::first)->second;
    }

    /// The last state that a save finished, as a start would read it.
    static std::unique_ptr<game::UserData> OnDisk()
    {
        const auto file = engine::DataFolders::Current().Root() / "state.json";
        return game::UserData::Parse(engine::FileSystem::Current().Read(file, game::StateFiles::MaxBytes),
                                     "state.json");
    }

    void KillAndStartAgain(Moment moment)
    {
        ++kills[moment];
        _isMiniGameJudged = false;
        _miniGamesPlayedBefore = MiniGamesPlayed();
        const bool isPaid = _paid > 0;
        _player->Step(_chance.Range(0, KillFramesSpread));
        const auto before = OnDisk();
        // Half the kills fall in the middle of a save: the disk takes a few renames more, and then nothing.
        if (_chance.Value() < 0.5f) {
            _player->Errors().Allow("Cannot access");
            engine::FileSystem::Current().SetFaultRule(
                [left = _chance.Range(0, RenamesBeforeStop)](engine::FileOperation operation, auto&) mutable {
                    return operation == engine::FileOperation::Rename && left-- <= 0;
                });
            _player->Step(2);
        }
        _player->EndWithoutQuitting();
        _player.reset();

        _options.driver.seed = _chance.Next();
        _options.driver.utcMilliseconds += std::int64_t(_chance.Range(1, 90)) * 60'000;
        _player = std::make_unique<StoryPlayer>(_options);
        _player->StartToHome();
        _player->Advance(2);
        ExpectPlaysOnFrom(*before, moment, isPaid);
        _options.driver.utcMilliseconds = engine::WallClock::Current().UtcMilliseconds();
        _paid = 0;
    }

    void ExpectPlaysOnFrom(const game::UserData& before, Moment moment, bool isPaid)
    {
        SCOPED_TRACE(fmt::format("kill {} during {}", kills.size(), engine::EnumName(moment)));
        const auto after = _player->SavedState();
        ExpectStoryHoldsTogether(*after);
        EXPECT_GE(after->MaxCompletedMatch3Level(), before.MaxCompletedMatch3Level()) << "a won level was lost";
        const auto& done = before.quests.completedQuests;
        ASSERT_GE(after->quests.completedQuests.size(), done.size()) << "a completed quest was lost";
        EXPECT_TRUE(std::equal(done.begin(), done.end(), after->quests.completedQuests.begin()));
        EXPECT_FALSE(after->quests.activeQuests.empty() &&
                     after->quests.completedQuests.size() < Config().QuestModel->Quests.size())
            << "the story goes on";
        for (const std::string& goal : OpenedPresents(before))
            EXPECT_TRUE(OpenedPresents(*after).contains(goal)) << goal << "'s present came back";

        if (moment == Moment::Present)
            ExpectPresentsPaidOnce(before, *after);
        if (moment == Moment::AfterMiniGame) {
            // A start after it plays nothing of that scene again: the rest of it raised and paid nothing.
            EXPECT_EQ(after->money.GetValue(), before.money.GetValue()) << "the game's pay is kept, and once";
            EXPECT_FALSE(Game().ScenarioController().IsScenarioInProgress()) << "the game is not offered again";
        }
        if (moment == Moment::MiniGame || moment == Moment::Upgrade)
            // Killed before its game paid, a scene with a game to come plays again.
            if (std::ranges::any_of(before.quests.scenesUnderWay,
                                    [](const game::SceneUnderWay& scene) { return scene.paidMiniGames.empty(); }))
                EXPECT_TRUE(Game().ScenarioController().IsScenarioInProgress()) << "the unpaid game is offered again";

        EXPECT_LE(std::ranges::count(after->sales.Completed, Sale), 1);
        EXPECT_TRUE(_player->Sandbox().Store().PendingPurchases().empty()) << "the store's ledger is settled";
        if (isPaid) {
            EXPECT_TRUE(HasSale(*after)) << "a paid sale is granted";
            EXPECT_EQ(after->money.GetValue(), before.money.GetValue() + (HasSale(before) ? 0 : 2000))
                << "and granted once";
        }
    }

    /// Nothing but the present that the kill fell on changes the money or the boosters so close to it.
    static void ExpectPresentsPaidOnce(const game::UserData& before, game::UserData& after)
    {
        const auto expected = game::UserData::Parse(before.Serialize(), "the state before the kill");
        const std::set<std::string> opened = OpenedPresents(before);
        for (const std::string& id : OpenedPresents(after))
            if (!opened.contains(id))
                Config().QuestModel->GetDayGoalById(id)->dayGoalReward->Apply(*expected, game::RewardType::REWARD);
        EXPECT_EQ(after.money.GetValue(), expected->money.GetValue()) << "a present pays once, when it is opened";
        for (const game::GameFieldUserBoosterData& booster : expected->boosters)
            EXPECT_EQ(after.FindBooster(booster.type)->Value(), booster.Value()) << engine::EnumName(booster.type);
    }

    support::GameOptions _options;
    std::unique_ptr<StoryPlayer> _player;
    engine::Random _chance{29};
    ProgressWatch _watch{StoryLimitSeconds};
    int _paid = 0;
    std::map<Window, int> _miniGamesPlayedBefore;
    bool _isMiniGameJudged = false;
};

TEST(WholeStory, KillsAtRandomMomentsAlwaysStartAgainIntoAStoryThatPlaysOn)
{
    const support::TemporaryFolder folder;
    Journey journey(folder.Path());
    const auto isOver = [] {
        return User().quests.completedQuests.size() == Config().QuestModel->Quests.size() &&
               !Game().ScenarioController().IsScenarioInProgress();
    };
    while (!isOver()) {
        journey.Act();
        if (testing::Test::HasFatalFailure())
            return;
    }
    journey.Player().Advance(2);
    ExpectStoryHoldsTogether(*journey.Player().SavedState());

    int total = 0;
    fmt::print("Kills:");
    for (const auto& [moment, count] : journey.kills) {
        fmt::print(" {} during {},", count, engine::EnumName(moment));
        total += count;
    }
    const std::map<Window, int> played = journey.MiniGamesPlayed();
    int games = 0;
    for (const auto& [window, count] : played)
        games += count;
    fmt::print(" {} in all; {} mini-games played to their ends\n", total, games);
    EXPECT_EQ(played, StoryLedger::MiniGames(int(Config().QuestModel->Days.size())))
        << "each mini-game of the story is played to its end and paid once, whatever the kills";
    for (const Moment moment : {Moment::Scenario, Moment::Upgrade, Moment::MiniGame, Moment::AfterMiniGame,
                                Moment::QuestCompletion, Moment::Present, Moment::Purchase, Moment::Level})
        EXPECT_GT(journey.kills[moment], 0) << engine::EnumName(moment);
}

} // namespace
} // namespace story
