// The second game of each kind, played from its start to its end in each language: every phrase, picture and reward
// of it must be there, since any error line fails the test.
#include "engine/assets/localization.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class SecondGames : public testing::TestWithParam<const char*> {};

TEST_P(SecondGames, PlayToTheirEndsAndPayWhatTheySay)
{
    support::GameDriver game;
    game.StartToHome();
    engine::Localization::Current().SetLanguage(GetParam());
    const struct {
        Window window;
        const char* id;
        int pays;
    } games[] = {
        {Window::RotateMiniGame, "rotate_lighthouse", 75},
        {Window::Investigation, "investigation_gazebo", 60},
        {Window::PuzzleMiniGame, "jigsaw_harbour_dusk_puzzle", 50},
    };
    for (const auto& each : games) {
        SCOPED_TRACE(each.id);
        const int coins = game.SavedState()->money.GetValue();
        game.Open(each.window, std::string(each.id));
        support::minigames::PlayMiniGame(game, each.window);
        EXPECT_EQ(game.SavedState()->money.GetValue(), coins + each.pays);
    }
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, SecondGames, testing::Values("English", "Russian"));

} // namespace
} // namespace game
