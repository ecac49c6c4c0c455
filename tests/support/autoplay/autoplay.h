#pragma once

#include "gamefield/rules/game_field_logic_controller.h"
#include "support/autoplay/gesture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace support {

/// Presses, drags and releases as a finger would.
void MakeGesture(game::GameFieldLogicController& logic, Gesture gesture,
                 game::GameFieldLogicController::TutorialStep step = nullptr);

/// All that a player did in one game, and the field it left: two ways of playing that give the same record have played
/// the same game.
struct GameRecord {
    struct Touch {
        double seconds;
        Gesture gesture;
        game::GamefieldBoosterType booster;
        bool operator==(const Touch&) const = default;
    };

    std::vector<Touch> touches;
    /// By index: the word of the cell, and that of its chip or 0.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> field;
    int movesLeft = 0;
    std::vector<int> goalsReached;
    int money = 0; ///< Paid during the game, the bonus turn's included.
    bool operator==(const GameRecord&) const = default;
};

struct PlayOptions {
    /// Also makes gestures while cascades run, not all of them sensible, uses boosters, and has uneven frames.
    bool hasty = false;
    /// The share of the moves at rest in which a calm player takes any move that the field offers, not the best: a
    /// weaker player, who wins fewer levels.
    float slips = 0;
    /// Looks for violations whenever the field rests.
    bool checked = true;
    /// Looks at every frame, even those in which nothing can happen: slower, and the very same games.
    bool everyFrame = false;
    /// When set, every call to the board view is folded into it, with its time (see `TracedBoard`).
    std::uint64_t* trace = nullptr;
    /// When set, filled with the game's record.
    GameRecord* record = nullptr;
};

struct GameReport {
    enum class Outcome {
        Won,
        Lost,
        Stuck,     ///< No rest or end within two minutes of game time.
        Dead,      ///< Ten failed reshuffles running: a fault of the level, not of the rules.
        Violation, ///< The field rested in a state that it must never be in.
    };

    bool IsFaultOfRules() const { return outcome == Outcome::Stuck || outcome == Outcome::Violation; }

    Outcome outcome = Outcome::Stuck;
    int moves = 0;     ///< Made by the player.
    std::string fault; ///< What was wrong with a game that is the fault of the rules.
};

/// Plays one whole game without views, by gestures, to the end of its bonus turn. The level's tutorial is not followed.
GameReport PlayGame(const std::shared_ptr<game::LevelData>& level, std::uint64_t seed, PlayOptions options = {});

} // namespace support
