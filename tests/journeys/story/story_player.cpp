/*
 * Drives the game as a player would, one act at a time, and then checks what the run has left
 * behind. Act reads the current screen, picks one reaction and passes it to a helper for the
 * board, a tutorial, a window or home, counting what it meets in the diary. PlayUntil repeats it
 * through a ProgressWatch, which adds up game time and throws when the place stays the same for
 * too long. The ledger works apart from the player: it derives stars, building stages, zones and
 * mini-games from the configuration and the completed quests, and the Expect functions compare
 * these with the saved state, the map and the posted statistics.
 */
#include "journeys/story/story_player.h"

#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "engine/time/wall_clock.h"
#include "gamefield/rules/model/tutorial_data.h"
#include "meta/story/quest_controller.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_model.h"
#include "model/story/scenario_steps.h"
#include "monkey/touch_targets.h"
#include "support/game/hidden_player.h"
#include "support/game/minigame_play.h"
#include "support/game/reported_statistics.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>

namespace story {
namespace {

using game::Config;
using game::Game;
using game::User;
using game::Views;
using game::Window;

/// Game time in which nothing has moved on: a screen that cannot be left.
constexpr double StuckSeconds = 90;
/// Acts in a row that let no time pass: the player does nothing.
constexpr int IdleActsLimit = 1000;
/// The places last passed, told when the journey fails.
constexpr std::size_t TrailLength = 30;
/// The frames of a player who only watches, as a slower machine draws them.
constexpr double WatchingFrameSeconds = 1.0 / 30;
/// What a tap on a window is given to take effect.
constexpr double TapSeconds = 0.5;
/// Long enough for a new window to have come to rest.
constexpr double WindowRestSeconds = 1;
/// The organiser's goals and quests fly in one after another.
constexpr double OrganiserListSeconds = 5;
/// How long one phrase stays before a reader taps on.
constexpr double PhraseSeconds = 1.5;
/// Where the prize panel takes a tap to finish its animation, and then to close.
constexpr engine::Vec2 PrizePanelTap{1000, 600};
constexpr double PrizePanelTapSeconds = 1.5;
/// A life comes back in half an hour.
constexpr double LifeWaitSeconds = 40 * 60;
constexpr std::int64_t MillisecondsPerDay = 24 * 3600 * 1000;
/// When a player comes back the next day.
constexpr std::int64_t MorningMilliseconds = 9 * 3600 * 1000;

/// What a person taps first in a window, by the end of the button's path.
constexpr std::string_view Preferences[] = {"/Play", "/Continue", "/Accept", "/Claim",   "/Collect", "/Ok",
                                            "/Get",  "/Take",     "/Next",   "/Answer0", "/Close"};

// AnswerWindow passes only these windows to PlayMiniGame. A new kind of mini-game has to be listed
// here and in the Kinds table of StoryLedger::MiniGames, so that what is played and what is
// expected stay in step.
constexpr Window MiniGameWindows[] = {Window::Investigation, Window::PuzzleMiniGame, Window::RotateMiniGame,
                                      Window::HiddenMiniGame};
constexpr Window SaleWindows[] = {Window::OneProduct, Window::OneProduct_V2, Window::OneProduct_V3};

double GameSeconds()
{
    return double(engine::WallClock::Current().SteadyMilliseconds()) / 1000;
}

bool IsOneOf(Window window, std::span<const Window> windows)
{
    return std::ranges::find(windows, window) != windows.end();
}

} // namespace

StoryPlayer::StoryPlayer(support::GameOptions options) : LevelDriver(std::move(options)) {}

void StoryPlayer::BeginAsNewPlayer()
{
    TapWhenReady("AcceptPolicys/Accept");
    // Two taps close together skip the intro.
    TapWhenReady("Cartoon/Player");
    Advance(0.2);
    Tap("Cartoon/Player");
    StartToHome();
}

// The order of the checks is the order of precedence, since each branch that reacts returns.
// Whatever covers the screen is dealt with before what lies beneath it, and the walk home comes
// last, when nothing else claims the player.
void StoryPlayer::Act()
{
    // The win is noticed by comparing levels between acts, so it counts on whatever screen it
    // becomes visible. With _lastMaxLevel at -1, a first look that finds level 5 only sets the
    // baseline; finding 6 later adds one win.
    if (const int level = User().MaxCompletedMatch3Level(); level != _lastMaxLevel) {
        // A game started again finds the levels won before.
        _diary.levelsWon += _lastMaxLevel >= 0 && level > _lastMaxLevel;
        _lastMaxLevel = level;
    }
    // The store's own sheet lies above every window.
    if (CanTap("StoreSheet/Buy")) {
        // The diary counts taps made, not results confirmed by the game, here and in the
        // organiser. Tests compare those counts with the configuration to find taps that had no
        // effect.
        ++_diary.purchases;
        Tap("StoreSheet/Buy");
        return Advance(WindowRestSeconds);
    }
    if (IsAtBoard())
        return PlayBoard();
    if (Views().IsShowing(game::UiPanel::OrganiserRewardPanel)) {
        TapAt(PrizePanelTap);
        return Advance(PrizePanelTapSeconds);
    }
    // Nothing here can be answered, so time is simply let pass. LevelGoal returns before the
    // window bookkeeping and therefore does not appear in the diary's windows.
    if (Views().IsShowing(Window::LevelGoal) || Views().CurrentScene() == game::Scene::NONE || !Find("MainCanvas"))
        return Advance(0.5);
    const auto window = Views().TopWindow();
    const bool isNew = window != _lastWindow;
    _lastWindow = window;
    // A window seen for the first time gets 0 and is only looked at. The next act makes it 1,
    // which AnswerWindow receives as the first answer, and from 2 on the answers are repeated
    // ones.
    _windowActs = isNew ? 0 : _windowActs + 1;
    if (window && isNew) {
        // Lost levels and daily bonuses are counted only when their window is new, so a window
        // that stays up for several acts adds one, not one per act.
        _diary.windows.insert(*window);
        _diary.levelsLost += window == Window::LevelFailed;
        _diary.dailyBonuses += window == Window::DailyBonus;
        // Whatever it is, a person first looks at it.
        return Advance(WindowRestSeconds);
    }
    // The tutorial comes before the window because its hole may point at something inside that
    // window. FollowHomeTutorial falls back to answering the window itself when there is no hole
    // to tap.
    if (Game().TutorialController().IsTutorialActive())
        return FollowHomeTutorial();
    if (window)
        return AnswerWindow(*window, _windowActs == 1);
    if (Game().ScenarioController().IsScenarioInProgress())
        return Advance(0.5, WatchingFrameSeconds);
    if (Views().CurrentScene() == game::Scene::World)
        return GoHomeWay();
    // Waiting here lets the clock move, which keeps an unknown screen from counting as an idle
    // act; such a screen ends as a stuck place instead.
    Advance(0.5);
}

void StoryPlayer::PlayUntil(const std::function<bool()>& goal, double limitSeconds, Where where)
{
    // The watch belongs to this call, so each PlayUntil starts with its own time limit and an
    // empty trail. The goal is tested before the first act: if it already holds, the player does
    // nothing.
    ProgressWatch watch(limitSeconds, where);
    while (!goal())
        watch.Act(*this);
}

// Days are counted from 0, as in the configuration.
bool StoryPlayer::IsDayOver(int day)
{
    if (Views().CurrentScene() != game::Scene::World || Views().IsShowingAnyWindow() ||
        Game().ScenarioController().IsScenarioInProgress() || Views().IsShowing(game::UiPanel::OrganiserRewardPanel))
        return false;
    const game::QuestModel& story = *Config().QuestModel;
    const game::QuestData& quests = User().quests;
    for (const auto& quest : story.Quests)
        if (quest->day == day && !quests.IsQuestCompleted(quest->id))
            return false;
    // A present counts as collected once its goal is gone from lastDayGoals; a goal that is still
    // listed keeps the day open, even with all its quests completed.
    for (const game::DayGoal& goal : story.Days.at(day).goals)
        if (std::ranges::find(User().guiState.lastDayGoals, goal.id, &game::DayGoalProgress::DayGoalId) !=
            User().guiState.lastDayGoals.end())
            return false;
    return true;
}

std::int64_t StoryPlayer::NextMorning()
{
    const std::int64_t now = engine::WallClock::Current().UtcMilliseconds();
    // The remainder cuts the time back to midnight UTC, then a whole day and nine hours are added.
    // From 22:00 this gives 09:00 eleven hours later; from 00:30 it gives 09:00 of the following
    // day, not of the same one.
    return now - now % MillisecondsPerDay + MillisecondsPerDay + MorningMilliseconds;
}

void StoryPlayer::SwitchLanguage()
{
    // Once whatever greets a start has been answered.
    PlayUntil([this] { return !Views().IsShowingAnyWindow() && CanTap("SettingsButton/Button"); }, StuckSeconds);
    Tap("SettingsButton/Button");
    WaitForWindow(Window::Settings);
    Tap("Settings/Language");
    Tap("Settings/Close");
    WaitForNoWindow();
}

// This text is both the message of a failure and the measure of progress: ProgressWatch compares
// it whole, so a change in any part counts as moving on. A value that changes by itself, such as a
// clock, would hide a stuck screen, while dropping the moves left would make a long level look
// stuck.
std::string StoryPlayer::Place() const
{
    const auto window = Views().TopWindow();
    // The level's data is read only while a game field exists; elsewhere the moves are given as 0.
    const int movesLeft = game::GameFieldComponentController::Find() ? User().LevelData->MovesCount() : 0;
    const game::QuestData& quests = User().quests;
    // The level shown is the one to be played next: with 4 completed it reads "level 5".
    return fmt::format("scene {}, window {}, level {}, {} moves left, {} stars, {} quests completed, active {}",
                       engine::EnumName(Views().CurrentScene()), window ? engine::EnumName(*window) : "none",
                       User().MaxCompletedMatch3Level() + 1, movesLeft, User().stars.GetValue(),
                       quests.completedQuests.size(),
                       quests.activeQuests.empty() ? "none" : quests.activeQuests.front()->Id);
}

void StoryPlayer::PlayMiniGame(Window window)
{
    // Counted on entry, before the game is played, so the number compared with
    // StoryLedger::MiniGames is that of games opened.
    ++_diary.miniGames[window];
    if (window == Window::HiddenMiniGame)
        return support::HiddenPlayer(*this).PlayToEnd();
    support::minigames::PlayMiniGame(*this, window);
}

ProgressWatch::ProgressWatch(double limitSeconds, std::source_location where)
    : _limitSeconds(limitSeconds), _where(where)
{
}

void ProgressWatch::Act(StoryPlayer& player)
{
    const double before = GameSeconds();
    // Without the lower bound of zero, a clock that restarts from the beginning would give a
    // negative span and take time off the totals. An act across a restart therefore counts as one
    // without time.
    player.Act();
    // A start of the game again begins its clock anew.
    const double spent = std::max(0.0, GameSeconds() - before);
    _seconds += spent;
    // Acts without time are counted apart because they would never add up to either time limit. A
    // single act that lets time pass starts the count again.
    _idleActs = spent > 0 ? 0 : _idleActs + 1;
    if (_seconds > _limitSeconds || _idleActs > IdleActsLimit)
        Fail(player, "out of time at " + player.Place());

    const std::string place = player.Place();
    // The act that changes the place sets the time to zero, its own span included. Only the acts
    // after it, which find the same place again, add up towards StuckSeconds.
    _stuckSeconds = place == _lastPlace ? _stuckSeconds + spent : 0;
    if (_stuckSeconds > StuckSeconds)
        Fail(player, "nothing moves on at " + place);
    // _lastPlace starts empty, so the first act is always noted. After that a line is added only
    // on a change, and the oldest goes once there are more than TrailLength.
    if (place != _lastPlace) {
        _trail.push_back(fmt::format("{:8.1f} {}", _seconds, place));
        if (_trail.size() > TrailLength)
            _trail.pop_front();
        // Setting this environment variable, to whatever value, prints each new place as it is
        // reached, which lets a long journey be followed while it runs.
        if (std::getenv("STORY_TRACE"))
            fmt::print("{}\n", _trail.back());
    }
    _lastPlace = place;
}

void ProgressWatch::Fail(StoryPlayer& player, std::string_view reason)
{
    // The picture is taken before the throw, while the game still stands on the screen that
    // stopped the journey. The stored location makes the failure point at the caller of PlayUntil
    // rather than at this line.
    player.Screenshot("StoryJourney.stuck");
    throw support::DriverFailure(fmt::format("{}; the places before:\n{}", reason, fmt::join(_trail, "\n")), _where);
}

bool StoryPlayer::IsAtBoard()
{
    // The order matters: Logic is asked only after the field has been found, and a field whose
    // logic is already disposed takes no more moves.
    return Views().CurrentScene() == game::Scene::Match3 && game::GameFieldComponentController::Find() &&
           !Views().IsShowingAnyWindow() && !Logic().Disposed();
}

void StoryPlayer::PlayBoard()
{
    // A move or a tutorial step is chosen only on a board at rest. If it does not settle, the act
    // ends after a short wait and the next one tries again.
    if (!WaitForRest())
        return Advance(0.5);
    if (const game::GameFieldTutorialStepData* step = Screen().TutorialStep()) {
        Advance(2);
        return Follow(*step);
    }
    MakeMove();
    Advance(0.3);
}

void StoryPlayer::FollowHomeTutorial()
{
    Advance(2.5);
    // The hole's first child marks the spot to tap. A hole without children is passed over, and
    // then an open window is answered, or the tap goes aside.
    if (engine::Node* hole = Find("Tutorial/GuiHole"); hole && !hole->Children().empty())
        return TapAt(ToScreen(hole->Children().front()->WorldRect().Center()));
    if (const auto window = Views().TopWindow())
        return AnswerWindow(*window, false);
    TapAside();
}

void StoryPlayer::AnswerWindow(Window window, bool isFirstAnswer)
{
    if (window == Window::Organiser) {
        // The first answer only waits for the list to fly in; the organiser is used from the next
        // act on.
        if (isFirstAnswer)
            return Advance(OrganiserListSeconds, WatchingFrameSeconds);
        return UseOrganiser();
    }
    if (window == Window::CharactersDialog) {
        // Each act on the dialogue counts as one phrase, whether it is answered with the first
        // choice or tapped on. The bubble is tapped only when no answer is within reach.
        Advance(PhraseSeconds, WatchingFrameSeconds);
        ++_diary.phrases;
        if (!TapPreferred({"/Answer0"}))
            TapDialogue();
        return;
    }
    if (IsOneOf(window, MiniGameWindows))
        return PlayMiniGame(window);
    if (IsOneOf(window, SaleWindows)) {
        // One completed sale is enough to stop buying. When the buy button cannot be reached, the
        // condition fails and the window is closed like an unwanted one.
        if (buysSales && User().sales.Completed.empty() && TapPreferred({"/Buy"}))
            return Advance(WindowRestSeconds);
        TapPreferred({"/Close"});
        return Advance(TapSeconds);
    }
    if (window == Window::LivesRestore && User().life.Value == 0) {
        // Waits for a life rather than paying for one.
        TapPreferred({"/Close"});
        Advance(TapSeconds);
        // The clock jumps 40 minutes at once, more than the half hour a life takes, and the step
        // after it lets the game run a frame at the new time. With lives left, this window is
        // answered by the general preferences below.
        engine::WallClock::Current().Advance(LifeWaitSeconds);
        return Step();
    }
    if (window == Window::ChooseObject) {
        // A person tries the other look before settling on it.
        if (isFirstAnswer && CanTap("ChooseObject/Look2")) {
            Tap("ChooseObject/Look2");
            Advance(WindowRestSeconds);
        }
        TapPreferred({"/Done"});
        return Advance(TapSeconds);
    }
    // UseOrganiser completes a quest only when CanAffordQuest agrees, so this window means that
    // the tap and the quest controller disagree about the stars. The journey stops here instead of
    // closing the window.
    if (window == Window::MoreStar)
        throw support::DriverFailure("the organiser was asked for a quest that the stars do not reach",
                                     std::source_location::current());

    // Windows such as the bonus turn's are closed by a tap anywhere.
    if (!TapPreferred(Preferences))
        TapAside();
    Advance(TapSeconds);
}

// One thing is done per act, in this order: a present, then a quest, then closing. With a present
// and an affordable quest both waiting, the window is used three times before the player is home
// again.
void StoryPlayer::UseOrganiser()
{
    if (CanTap("Organiser/TapToGet")) {
        ++_diary.presentsCollected;
        Tap("Organiser/TapToGet");
        return Advance(WindowRestSeconds);
    }
    if (CanAffordQuest() && CanTap("Organiser/Complete")) {
        ++_diary.questsCompleted;
        Tap("Organiser/Complete");
        return Advance(WindowRestSeconds);
    }
    // After a completion's tap the window takes no more, and closes itself.
    if (!CanTap("Organiser/Frame/Close"))
        return Advance(0.5);
    Tap("Organiser/Frame/Close");
    WaitForNoWindow();
}

void StoryPlayer::GoHomeWay()
{
    // The organiser is opened only when there is something to do in it. Otherwise the player would
    // open and close it for ever instead of playing the level that earns the next star.
    if ((HasPrizeWaiting() || CanAffordQuest()) && CanTap("OrganiserButton/Button")) {
        Tap("OrganiserButton/Button");
        return Advance(0.5);
    }
    // A sale's icon tempts one who has bought none yet.
    if (buysSales && User().sales.Completed.empty() && CanTap("SaleIcon")) {
        Tap("SaleIcon");
        return Advance(0.5);
    }
    if (CanTap("PlayButton/Play"))
        Tap("PlayButton/Play");
    Advance(0.5);
}

bool StoryPlayer::HasPrizeWaiting() const
{
    const game::QuestModel& story = *Config().QuestModel;
    return std::ranges::any_of(User().guiState.lastDayGoals, [&](const game::DayGoalProgress& shown) {
        // A goal that the configuration no longer knows is treated as having no present.
        const game::DayGoal* goal = story.GetDayGoalById(shown.DayGoalId);
        return goal && goal->IsReadyToGetRewards(User().quests);
    });
}

bool StoryPlayer::CanAffordQuest() const
{
    return std::ranges::any_of(User().quests.activeQuests,
                               [](const auto& active) { return Game().QuestController().CanBeCompleted(active->Id); });
}

bool StoryPlayer::TapPreferred(std::span<const std::string_view> wanted)
{
    std::vector<monkey::TouchTarget> targets = monkey::FindTouchTargets(Root());
    // Targets out of reach go first, so that a preferred button that cannot be tapped does not win
    // over a lesser one that can.
    std::erase_if(targets, [](const monkey::TouchTarget& target) { return !target.isWithinReach; });
    // The wanted names form the outer loop, so their order decides and not the order of the
    // targets: with a close button found before a play button, "/Play" is still tapped. The
    // leading slash makes the whole last name match: "/Get" does not take "Organiser/TapToGet".
    for (const std::string_view each : wanted)
        for (const monkey::TouchTarget& target : targets)
            if (target.path.ends_with(each)) {
                TapAt(target.pixel);
                return true;
            }
    return false;
}

// The ledger.

namespace {

/// Every step of a kind in the scenarios of these quests, the finish ones or the start ones, in the story's order.
template <class Kind>
std::vector<const Kind*> StepsOf(const game::UserData& state, bool finishes)
{
    std::vector<const Kind*> steps;
    const game::QuestData& quests = state.quests;
    for (const auto& quest : Config().QuestModel->Quests) {
        const bool completed = quests.IsQuestCompleted(quest->id);
        // Finish scenes belong to completed quests only, start scenes to completed and active
        // ones. With A completed, B active and C not yet begun, the finishes come from A and the
        // starts from A and B.
        if (finishes ? !completed : !completed && !quests.IsQuestActive(quest->id))
            continue;
        const auto scenario =
            Config().ScenariosModel->GetScenario(finishes ? quest->finishScenarioId : quest->startScenarioId);
        // A quest without such a scenario adds nothing. The pointers collected refer to steps that
        // the configuration owns, and must not be kept beyond it.
        if (scenario)
            for (const auto& step : scenario->steps)
                if (const Kind* kind = step->As<Kind>())
                    steps.push_back(kind);
    }
    return steps;
}

} // namespace

int StoryLedger::StarsLeft(const game::UserData& state)
{
    // Each level won is worth one star: 5 levels, with completed quests that cost 1 and 2, leave
    // 2.
    int stars = state.MaxCompletedMatch3Level();
    for (const std::string& id : state.quests.completedQuests)
        stars -= Config().QuestModel->GetQuestById(id)->cost;
    return stars;
}

std::map<std::string, std::string> StoryLedger::BuildingStages(const game::UserData& state)
{
    std::map<std::string, std::string> stages;
    // Steps come in the story's order and later ones overwrite earlier ones, so a building raised
    // twice is expected at its last stage only.
    for (const auto* step : StepsOf<game::ScenarioStepModel::BuildingUpgradeScenarioStep>(state, true))
        // A stage that the player chooses is named by no step: it is noted as an empty name.
        stages[step->buildingId] = step->upgradeId;
    return stages;
}

std::set<std::string> StoryLedger::OpenZones(const game::UserData& state)
{
    std::set<std::string> zones;
    // Steps are replayed in order, because a later scene may lock a zone that an earlier one
    // opened. Only the zones still open at the end are returned.
    for (const auto* step : StepsOf<game::ScenarioStepModel::UnlockZone>(state, false))
        if (step->isLock)
            zones.erase(step->id);
        else
            zones.insert(step->id);
    return zones;
}

std::map<Window, int> StoryLedger::MiniGames(int lastDay)
{
    // The window of each kind of mini-game, by the scene step's number for it.
    static constexpr std::pair<int, Window> Kinds[] = {
        {0, Window::PuzzleMiniGame},
        {1, Window::Investigation},
        {2, Window::RotateMiniGame},
        {3, Window::HiddenMiniGame},
    };
    // Both scenes of each quest are counted, whatever the player's progress. A window without
    // games has no entry at all, which is what lets the result be compared directly with the
    // diary's map.
    std::map<Window, int> games;
    for (const auto& quest : Config().QuestModel->Quests)
        for (const std::string& id : {quest->startScenarioId, quest->finishScenarioId})
            if (const auto scenario = Config().ScenariosModel->GetScenario(id); scenario && quest->day <= lastDay)
                for (const auto& step : scenario->steps)
                    if (const auto* miniGame = step->As<game::ScenarioStepModel::MiniGame>())
                        ++games[std::ranges::find(Kinds, miniGame->gameType, &std::pair<int, Window>::first)->second];
    return games;
}

// Needs the world scene to be loaded, as the buildings are looked up there. An ASSERT that fails
// ends this function, so the buildings and zones after it go unchecked.
void ExpectStoryHoldsTogether(const game::UserData& saved)
{
    EXPECT_EQ(saved.stars.GetValue(), StoryLedger::StarsLeft(saved)) << "stars earned less those the quests spent";

    const auto* world = Views().GetSceneController<game::WorldController>();
    ASSERT_TRUE(world) << "the stages are judged with the world's buildings";
    const auto& buildings = world->KeyObjectController().Buildings();
    // While a scene or a rise runs, the map may still show the stage before.
    const bool isSettled = !Game().ScenarioController().IsScenarioInProgress() &&
                           !world->FindMapController()->MapUpgradeController().IsBusy();
    for (const auto& [id, stage] : StoryLedger::BuildingStages(saved)) {
        SCOPED_TRACE(fmt::format("{} at {}", id, stage.empty() ? "a chosen stage" : stage));
        const auto building = std::ranges::find(buildings, id, &game::Building::Name);
        ASSERT_NE(building, buildings.end());
        const game::UserWorldItemData* item = saved.userWorld.GetItem(id);
        ASSERT_TRUE(item && item->UpgradeData);
        // For a chosen stage the ledger knows no name, so it is enough that the building has left
        // stage 0. A named stage is turned into its index through the building itself.
        if (stage.empty())
            EXPECT_GT(item->UpgradeData->UpgradeId, 0);
        else
            EXPECT_EQ(item->UpgradeData->UpgradeId, (*building)->GetKeyObjectUpgradeByName(stage)->Index);
        const game::UpgradeObject* shown = (*building)->CurrentUpgradeObject();
        if (isSettled) {
            ASSERT_TRUE(shown && shown->CurrentUpgradeModel());
            EXPECT_EQ(shown->CurrentUpgradeModel()->Index, item->UpgradeData->UpgradeId) << "the map shows the stage";
        }
    }

    // The check goes one way: each zone of the ledger must be open, but other open zones are not
    // an error.
    const std::vector<std::string>& open = saved.userWorld.UnlockedZones();
    for (const std::string& zone : StoryLedger::OpenZones(saved))
        EXPECT_NE(std::ranges::find(open, zone), open.end()) << zone;
}

void ExpectDayEnd(StoryPlayer& player, int day)
{
    SCOPED_TRACE(fmt::format("the end of day {}", day + 1));
    const game::QuestModel& story = *Config().QuestModel;
    std::vector<std::string> done;
    std::vector<std::string> ofTheDay;
    std::string next;
    // One pass gathers three lists: the quests up to this day, those of this day alone, and the
    // first one of the next day.
    for (const auto& quest : story.Quests) {
        if (quest->day <= day)
            done.push_back(quest->id);
        if (quest->day == day)
            ofTheDay.push_back(quest->id);
        if (quest->day == day + 1 && next.empty())
            next = quest->id;
    }

    const auto saved = player.SavedState();
    // Compares the order too, so quests completed out of the story's order fail here.
    EXPECT_EQ(saved->quests.completedQuests, done);
    std::vector<std::string> active;
    for (const auto& quest : saved->quests.activeQuests)
        active.push_back(quest->Id);
    // After the last day of the story there is no next quest, and the list of active ones must be
    // empty.
    EXPECT_EQ(active, next.empty() ? std::vector<std::string>{} : std::vector{next});
    // Goals may still be listed, such as those of the next day; only one whose present could be
    // taken now is a failure.
    for (const game::DayGoalProgress& shown : saved->guiState.lastDayGoals)
        EXPECT_NE(story.GetDayGoalById(shown.DayGoalId)->IsReadyToGetRewards(saved->quests), true)
            << shown.DayGoalId << "'s present waits";
    ExpectStoryHoldsTogether(*saved);

    const std::vector<std::string> reported = support::Reported(player, "quests", "name=(\\w+)&action=complete&");
    for (const std::string& id : ofTheDay)
        EXPECT_EQ(std::ranges::count(reported, id), 1) << id << " is reported once";
    const std::vector<std::string> levels = support::Reported(player, "level", "action_type=(\\w+)");
    EXPECT_EQ(std::ranges::count(levels, "win"), player.Seen().levelsWon) << "each level won is reported once";
    // Must stop the function when too few are reported, because the next line steps back from the
    // end by the size of the day.
    ASSERT_GE(reported.size(), ofTheDay.size());
    // The run may have reported earlier days as well, so only the tail is compared: of a, b, c, d,
    // a day made of c and d matches the last two.
    EXPECT_TRUE(std::equal(ofTheDay.begin(), ofTheDay.end(), reported.end() - std::ssize(ofTheDay)));
}

} // namespace story
