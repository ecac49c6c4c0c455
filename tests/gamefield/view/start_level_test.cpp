/*
 * Checks how the next level is found and loaded, and that its goals window does not open over
 * another scene. The fixture writes level files into the folder of the soft update, makes the
 * local server unavailable and starts the game to its home screen. LoadAfter then sets the last
 * completed level and asks for the one after it, so the result rests on the completed count, the
 * pack and the level already loaded. The last test uses a driver of its own and follows the whole
 * start of a level.
 */
#include "core/dispatch/coroutine_helper.h"
#include "core/game_controller.h"
#include "engine/storage/file_system.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gui/loader/loader_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "sandbox/local_server.h"
#include "services/updates/soft_update_controller.h"
#include "support/autoplay/level_files.h"
#include "support/game/level_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A game whose soft update brings a few level files, far beyond the ones that are shipped.
class StartLevel : public testing::Test {
protected:
    StartLevel()
    {
        engine::FileSystem& files = engine::FileSystem::Current();
        const auto update = SoftUpdateController::UpdatesFolder() / std::to_string(CoreApplication::GetIntAppVersion());
        files.CreateFolders(update);
        files.Write(update / "901.json", files.Read(support::MechanicsLevelsFolder() / "covers.json", 1 << 20));
        files.Write(update / "easy_901.json", files.Read(support::MechanicsLevelsFolder() / "obstacles.json", 1 << 20));
        // An opening brace alone is not valid JSON, so level 902 exists but can't be read. No
        // 903.json is written, although the quantity set below includes it.
        files.Write(update / "902.json", "{");
        game.Sandbox().Server().SetFaultRule([](auto&) { return sandbox::ServerFault::Unavailable; });
        game.Errors().Allow("HTTP status 503");
        game.StartToHome();
        Config().Match3Levels.Quantity = 903;
    }

    static bool LoadAfter(int completed)
    {
        User().SetMaxCompletedMatch3Level(completed);
        return Game().StartLevelController().LoadNextLevel();
    }

    support::LevelDriver game;
};

TEST_F(StartLevel, APacksFileComesFirstAndTheSameFileIsOnlyReset)
{
    ASSERT_TRUE(LoadAfter(900));
    const std::shared_ptr plain = User().LevelData;
    EXPECT_FALSE(plain->GoalsPriority.empty());
    plain->SetMovesCount(1);

    // There is no unknown_901.json, so the choice falls back to 901.json. That is the file already
    // loaded, hence the same object with its moves restored from 1; with the pack easy,
    // easy_901.json wins.
    Game().StartLevelController().pack = "unknown";
    ASSERT_TRUE(LoadAfter(900));
    EXPECT_EQ(User().LevelData, plain);
    EXPECT_EQ(plain->MovesCount(), plain->originMovesCount);

    Game().StartLevelController().pack = "easy";
    ASSERT_TRUE(LoadAfter(900));
    EXPECT_NE(User().LevelData->fieldWidth, plain->fieldWidth);
}

TEST_F(StartLevel, AnUnreadableAMissingAndNoNextLevelChangeNothingHoweverOftenAsked)
{
    ASSERT_TRUE(LoadAfter(900));
    const std::shared_ptr loaded = User().LevelData;

    game.Errors().Expect("902.json");
    game.Errors().Expect("903.json");
    // After 901 comes the unreadable 902, after 902 the missing 903, and after 903 nothing, as the
    // quantity is 903. No error is expected for the last case.
    for (const int completed : {901, 901, 902, 902, 903})
        EXPECT_FALSE(LoadAfter(completed)) << completed;
    EXPECT_EQ(User().LevelData, loaded);
}

// A window that is open when the level is ready holds its goals back; if the resort comes back meanwhile, as when a
// start window that an event opened over the level is closed, they are not shown over it.
TEST(LevelGoals, DoNotOpenOnceTheirLevelHasGone)
{
    support::LevelDriver game;
    game.StartToHome();
    const std::shared_ptr<LevelData> level = support::LoadLevel(support::MechanicsLevelsFolder() / "covers.json");
    User().LevelData = level;
    // The routine is started and not awaited, so the test can open the settings while the level is
    // still on its way in.
    CoroutineHelper::Instance().StartRoutine(Game().StartLevelController().StartMatch3(level, {}));
    game.WaitUntil([] { return Views().CurrentScene() == Scene::Match3; });
    Views().Show(Window::Settings);
    game.WaitUntil([] { return Views().IsShowing(Window::Settings) && !Hub().LoaderController().IsShowed(); });
    ASSERT_FALSE(Views().IsShowing(Window::LevelGoal));

    // The scene has to change before the settings close. The other way round, closing them would
    // free the goals to open over their own level, which is allowed.
    Views().Show(Scene::World);
    game.Step();
    Views().Hide(Window::Settings);
    game.Advance(3);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
}

} // namespace
} // namespace game
