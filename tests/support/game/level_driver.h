#pragma once

#include "engine/base/random.h"
#include "gamefield/rules/game_field_logic_controller.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "support/game/game_driver.h"

#include <filesystem>

namespace support {

/// Plays levels in the real game, by pointer.
class LevelDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    /// Goes from the home screen into that level, past its start window, and waits until the first move can be made.
    /// A bare name such as "covers" is one of tests/levels/. The level counts, and is saved, as the player's next.
    void StartLevel(const std::filesystem::path& file, std::vector<game::StartBoosterType> boosters = {},
                    Where where = Where::current());
    /// The same for a level that the test has read or changed (support/autoplay/level_files.h).
    void StartLevel(std::shared_ptr<game::LevelData> level, std::vector<game::StartBoosterType> boosters = {},
                    Where where = Where::current());
    /// For a level that was started in another way: waits out the curtains and the goals window.
    void WaitForPlay(Where where = Where::current());

    game::GameFieldComponentController& Screen() { return game::GameFieldComponentController::Current(); }
    game::GameFieldLogicController& Logic() { return Screen().Logic(); }
    const game::GameField& Field() { return Logic().field(); }
    game::LevelData& Level();

    /// Where the screen shows a cell.
    engine::Vec2 PixelOf(int index) { return ToScreen(Screen().CellPosition(index)); }
    void TapCell(int index) { TapAt(PixelOf(index)); }
    void Swipe(int from, int to) { Drag(PixelOf(from), PixelOf(to), 0.1); }

    /// Steps until the field waits for a move, and then answers true; or until the level is over.
    bool WaitForRest(Where where = Where::current());
    /// Makes the automatic player's move, and does not wait for what comes of it.
    void MakeMove(Where where = Where::current());
    /// Plays until the window of a win or a loss is asked for, and tells which.
    game::LevelData::END_RESON PlayToEnd(Where where = Where::current());
    /// Does what a step of the level's tutorial asks, by pointer, as a player who has read it would.
    void Follow(const game::GameFieldTutorialStepData& step);
    /// Follows the tutorial's step if there is one, and otherwise makes the automatic player's move.
    void MakeMoveOrFollow(Where where = Where::current());
    /// Makes the next move the last: with `win` the goals are met already, and without they cannot be.
    void ArrangeEnd(bool win);
    /// Wins the level with its next move, and taps through the win back to the world.
    void WinAndReturnToWorld(Where where = Where::current());

private:
    game::LevelData::END_RESON Outcome();

    engine::Random _player{1};
};

} // namespace support
