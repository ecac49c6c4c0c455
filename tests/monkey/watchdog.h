#pragma once

#include <string>

namespace monkey {

/// Watches one run of the game for what no error line tells: a counter below zero or behind for good, and a player who
/// gets nowhere however they try.
class Watchdog {
public:
    /// Call it after every frame. Says what is wrong, or nothing.
    std::string Inspect(double frameSeconds);

private:
    /// Tells how long a description has stayed the same.
    class Standstill {
    public:
        double Seconds(std::string description, double frameSeconds);

    private:
        std::string _description;
        double _seconds = 0;
    };

    Standstill _screen;
    Standstill _progress;
    double _secondsBoardIsBusy = 0;
    double _secondsCountersLag = 0;
};

/// Whether start-up is over, and the game's services may be asked.
bool HasStarted();

/// The top window and the scene, with how far the player has come.
std::string DescribeScreen();

} // namespace monkey
