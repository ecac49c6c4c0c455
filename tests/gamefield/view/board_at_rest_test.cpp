/*
 * Plays each mechanics level through the level driver and compares the screen with the model
 * before every other move. The moves in between are made without that wait, so the board is also
 * disturbed while things still move.
 */
#include "support/autoplay/level_files.h"
#include "support/game/board_check.h"
#include "support/game/level_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The rules may rest while the last animations still run out.
constexpr double SettleSeconds = 1.2;
constexpr int MovesPlayed = 14;

class BoardAtRest : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(BoardAtRest, ShowsWhatTheModelHolds)
{
    const std::string name = "board_" + GetParam().stem().string();
    support::LevelDriver game;
    game.StartLevel(GetParam(),
                    {StartBoosterType::BOOSTER_1, StartBoosterType::BOOSTER_2, StartBoosterType::BOOSTER_3});

    for (int move = 0; move < MovesPlayed && game.WaitForRest(); ++move) {
        // Every other move follows at once, into whatever is still moving.
        if (move % 2 == 0) {
            // The comparison needs finished animations; made straight after WaitForRest, it could
            // catch a view still on its way.
            game.Advance(SettleSeconds);
            ASSERT_EQ(support::FindBoardDifference(game.Screen()), "") << "before move " << move;
        }
        if (move == 0)
            game.Screenshot(name);
        game.MakeMove();
        if (move == 0) {
            game.Advance(0.6);
            game.Screenshot(name + "_blast");
        }
    }
    // The loop also ends when the field does not come to rest, possibly before any move. This
    // makes sure that at least one was spent.
    EXPECT_LT(game.Level().MovesCount(), game.Level().originMovesCount);
}

INSTANTIATE_TEST_SUITE_P(Mechanics, BoardAtRest,
                         testing::ValuesIn(support::LevelFilesIn(support::MechanicsLevelsFolder())),
                         [](const auto& level) { return level.param.stem().string(); });

} // namespace
} // namespace game
