#pragma once

#include "gui/window.h"
#include "support/game/level_driver.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace game {
class UserData;
}

namespace story {

/// A new player who goes through the story by pointer only: plays the next level whenever the stars do not reach the
/// next quest, completes quests and collects the goals' presents in the organiser, reads the scenes' dialogues, takes
/// the daily bonus and buys the first sale that is offered. Whatever else comes up is answered as a person would.
class StoryPlayer : public support::LevelDriver {
public:
    explicit StoryPlayer(support::GameOptions options);

    /// Accepts the policy and skips the intro, as a first start asks.
    void BeginAsNewPlayer();
    /// Does the one thing that the screen asks for now.
    void Act();
    /// Acts until `goal` holds. Fails when nothing has moved on for a while, or the game's time runs out.
    void PlayUntil(const std::function<bool()>& goal, double limitSeconds, Where where = Where::current());
    /// True at home once the day's quests are completed, their presents collected and their scenes played.
    bool IsDayOver(int day);
    /// The wall clock's time for a start the next day, which brings the daily bonus.
    static std::int64_t NextMorning();
    /// Through the settings window, by pointer.
    void SwitchLanguage();

    std::string Place() const;

    /// The one place where a mini-game that a scene opens is played, by pointer, to its end.
    void PlayMiniGame(game::Window window);

    /// What the journey met, for its checks.
    struct Diary {
        std::set<game::Window> windows;
        int levelsWon = 0;
        int levelsLost = 0;
        int questsCompleted = 0;
        int presentsCollected = 0;
        int purchases = 0;
        int dailyBonuses = 0;
        std::map<game::Window, int> miniGames;
        int phrases = 0;
    };
    const Diary& Seen() const { return _diary; }

    /// Buy the first sale that opens, or leave them all.
    bool buysSales = true;

private:
    bool IsAtBoard();
    void PlayBoard();
    void FollowHomeTutorial();
    /// `isFirstAnswer` on the first act after the window has been looked at.
    void AnswerWindow(game::Window window, bool isFirstAnswer);
    void UseOrganiser();
    void GoHomeWay();
    bool HasPrizeWaiting() const;
    bool CanAffordQuest() const;
    void TapAside() { TapAt({640, 700}); }
    /// On the phrase's bubble, above the film's bars.
    void TapDialogue() { TapAt({640, 540}); }
    /// Taps the first target within reach whose path ends with one of `wanted`, in their order; false when none.
    bool TapPreferred(std::span<const std::string_view> wanted);
    bool TapPreferred(std::initializer_list<std::string_view> wanted) { return TapPreferred(std::span(wanted)); }

    Diary _diary;
    std::optional<game::Window> _lastWindow;
    int _lastMaxLevel = -1;
    int _windowActs = 0;
};

/// Tells when a journey has stopped: the same place for long, acts that let no time pass, or the game's time run out.
/// It outlives the game, which may be started again on the way.
class ProgressWatch {
public:
    ProgressWatch(double limitSeconds, std::source_location where = std::source_location::current());

    /// Lets the player act once; throws with the places passed last when the journey has stopped.
    void Act(StoryPlayer& player);

private:
    [[noreturn]] void Fail(StoryPlayer& player, std::string_view reason);

    double _limitSeconds;
    std::source_location _where;
    double _seconds = 0;
    double _stuckSeconds = 0;
    int _idleActs = 0;
    std::string _lastPlace;
    std::deque<std::string> _trail;
};

/// The player's progress as it must stand, judged from the quests completed: what it can be checked against.
struct StoryLedger {
    /// Stars earned by the levels won, less those the completed quests spent.
    static int StarsLeft(const game::UserData& state);
    /// The stage that each building raised by a completed quest's scene must show; empty for one the player chose.
    static std::map<std::string, std::string> BuildingStages(const game::UserData& state);
    /// The zones the scenes of the quests started so far opened.
    static std::set<std::string> OpenZones(const game::UserData& state);
    /// How many games of each kind the scenes of the quests up to that day open.
    static std::map<game::Window, int> MiniGames(int lastDay);
};

/// Expects a saved state to hold together as the ledger says: the stars spent on the completed quests and no more,
/// each building they raised at its stage, in the state and, once scenes and rises are over, on the map, and each zone
/// their scenes opened open.
void ExpectStoryHoldsTogether(const game::UserData& saved);

/// Expects what the end of a story day leaves, on disk and in the statistics that this run of the game has posted:
/// the day's quests completed in their order and reported once each, as each level won, the next day's first quest
/// active, the day's
/// presents collected, and the story holding together.
void ExpectDayEnd(StoryPlayer& player, int day);

} // namespace story
