#pragma once

#include "engine/base/random.h"
#include "monkey/watchdog.h"
#include "sandbox/local_server.h"
#include "support/game/level_driver.h"

#include <deque>
#include <map>
#include <optional>
#include <span>

namespace monkey {

/// What monkeys have been through.
struct Experience {
    double seconds = 0;
    int starts = 0;
    int wins = 0;
    /// How often each window opened.
    std::map<game::Window, int> windows;
};

/// A player who does anything at any moment, on a device and a network that do the same. It leans towards what can be
/// tapped and towards good moves, so that it gets far. The seed also decides who it is: a new player or an advanced
/// one, rich or poor, on a fast device or a slow one.
class Monkey {
public:
    Monkey(std::uint64_t seed, Experience& experience);

    /// Plays for so much game time, not counting the hours that it skips. The first fault ends it, and fails the test
    /// with the last things that it did and a picture, build/screens/monkey_SEED.png.
    void Play(double seconds);

private:
    using Vec2 = engine::Vec2;

    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    void StartGame(bool isFirstStart);
    void MakeAdvancedPlayer();
    void Listen();
    void Act();
    void Indulge(std::span<const Habit> habits);
    void Report(const std::string& fault);

    // Anywhere.
    void TapTarget();
    void TapBlindly();
    void DragBlindly();
    void UseKeyboard();
    void Linger();
    void LookAway();
    void ResizeWindow();
    void SleepForHours();
    void ChangeNetwork();
    void Restart();
    void FindWayHome();

    // In the resort.
    void TapBuilding();
    void PressBuildingLong();
    void PanWorld();
    void PinchWorld();
    void OpenOrganiser();

    // On the board.
    void MakeGoodMove();
    void MakeAnyMove();
    void FollowTutorial(const game::GameFieldTutorialStepData& step);
    void HastenEnd();
    void Swipe(int from, int to);

    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    void Pinch(Vec2 center, float fromSpread, float toSpread);
    void Send(engine::WindowEvent event);
    void Wait(double seconds);
    void Step();

    void SetServerFault(sandbox::ServerFault fault);
    bool IsAtBoard();
    /// The world with nothing over it: where every screen must lead back to.
    bool IsAtHome();
    /// A building that can be seen, as the pixel of its middle.
    std::optional<Vec2> AnyBuildingInView();
    bool OneIn(int count) { return _random.Range(0, count) == 0; }
    Vec2 AnyPixel();
    void Note(std::string deed);

    const std::uint64_t _seed;
    engine::Random _random;
    Experience& _experience;
    const double _frameSeconds;
    double _seconds = 0;
    std::optional<double> _stallEndSeconds;
    double _secondsAwayFromHome = 0;
    bool _isListening = false;
    std::int64_t _utcMilliseconds = support::DriverOptions().utcMilliseconds;
    std::map<std::string, int> _tapCounts;
    std::deque<std::string> _diary;
    Watchdog _watchdog;
    support::TemporaryFolder _folder;
    std::unique_ptr<support::LevelDriver> _game;
};

} // namespace monkey
