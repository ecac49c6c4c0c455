/*
 * Finds the player's next level, reads it and brings up the match scene. `LoadNextLevel` keeps the
 * parsed level both here and in the player's state, and the `StartMatch3` without arguments passes
 * that level to the coroutine, so a load has to succeed first. The coroutine chooses its way by
 * the scene it starts from: a loader with curtains from the world, a restart in place from a
 * match, or the window for restoring lives when a replay finds none left.
 */
#include "gamefield/view/flow/start_level_controller.h"

#include "core/core_application.h"
#include "core/dispatch/coroutine_helper.h"
#include "core/game_controller.h"
#include "core/resources/resource_manager.h"
#include "engine/storage/file_system.h"
#include "gamefield/view/flow/game_field_consts.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "services/ab_test_controller.h"
#include "services/statistics/statistic_controller.h"

#include <algorithm>

namespace game {
namespace {

/// A shipped level holds a few kilobytes.
constexpr std::size_t MaxLevelFileBytes = 4 << 20;

void HideStartWindows()
{
    for (const Window window : {Window::StartMatch3Level, Window::LevelFailed, Window::MoreStar})
        Views().Hide(window);
}

} // namespace

bool StartLevelController::LoadNextLevel()
{
    const Match3Levels& levels = Config().Match3Levels;
    const int current = User().MaxCompletedMatch3Level();
    const std::optional<std::string> testLevel = CoreApplication::TestLevelPath();
    // A test level skips this check. With 100 levels and 100 completed there is no next one, with
    // 99 completed there still is.
    if (!testLevel && current >= levels.Quantity) {
        _loadError = "the last level has been completed";
        return false;
    }

    const int number = levels.GetNextLevelIdent(current);
    // Whatever reading or parsing throws ends here as an error text and false, so callers need no
    // handler of their own.
    try {
        if (testLevel)
            LoadTestLevel(*testLevel);
        else
            LoadLevel(number);
        return true;
    } catch (const std::exception& error) {
        _loadError = error.what();
        Log::Error("Level {} cannot be loaded: {}", testLevel.value_or(std::to_string(number)), _loadError);
        return false;
    }
}

void StartLevelController::LoadTestLevel(const std::string& path)
{
    // The test file is parsed only while no level is held; later calls keep that one.
    if (!_levelData)
        Adopt(LevelData::Parse(engine::FileSystem::Current().Read(path, MaxLevelFileBytes), path));
}

void StartLevelController::LoadLevel(int number)
{
    // Level 12 with the pack "ice" is looked up as "ice_12.json". Without a pack, the prefix from
    // the test group goes after the number, and an empty prefix gives "12.json".
    std::string name = pack.empty()
                           ? fmt::format("{}{}.json", number, Hub().ABTestController().GetConfigPrefix(CONFIG::levels))
                           : fmt::format("{}_{}.json", pack, number);
    std::optional<std::string> text = Resources().getDataFile(name);
    if (!text) {
        name = fmt::format("{}.json", number);
        text = Resources().RequireDataFile(name);
    }

    // The same file again means a replay: the level object is reset and not parsed anew.
    if (name == _loadedLevel)
        return _levelData->Reset();
    Adopt(LevelData::Parse(*text, name));
    // Noted only after parsing and adopting, so a file that throws is never taken for the loaded
    // one.
    _loadedLevel = std::move(name);
}

void StartLevelController::Adopt(std::shared_ptr<LevelData> level)
{
    // This has to come before the move below, which empties `level`. Afterwards both owners share
    // one object.
    level->GoalsPriority = Config().Match3Levels.GoalsPriority;
    User().LevelData = _levelData = std::move(level);
}

void StartLevelController::StartMatch3()
{
    CoroutineHelper::Instance().StartRoutine(StartMatch3(_levelData, {}));
}

Routine StartLevelController::StartMatch3(std::shared_ptr<LevelData> levelData, std::vector<StartBoosterType> boosters)
{
    if (const auto* streak = Game().EventsController().GetEventController<StartBoostersEventController>())
        std::ranges::copy(streak->GetBoosters(), std::back_inserter(boosters));

    const Scene scene = Views().CurrentScene();
    // Sent before the lives are checked, so a replay that is refused for lack of lives is reported
    // too.
    Statistics().SendActionsEvent("pre_start", "play", scene == Scene::Match3 ? "after_lose" : "pre_start");

    if (CoreApplication::NoMetaBuild || scene == Scene::World) {
        Hub().LoaderController().StartLoading(Scene::Match3);
        // Gives the curtains time to close before the scene behind them changes.
        co_await Wait(GameFieldConsts::CurtainsSeconds);
        if (CoreApplication::NoMetaBuild)
            Views().Show(Scene::NONE);
        levelData->ActivateStartBoosters(std::move(boosters));
    } else if (scene == Scene::Match3 && User().life.Value <= 0) {
        HideStartWindows();
        Views().Show(Window::LivesRestore);
        // Leaves before the boosters are activated, so a refused replay does not use them on the
        // level.
        co_return;
    } else if (scene == Scene::Match3) {
        levelData->ActivateStartBoosters(std::move(boosters));
        GameFieldComponentController::Current().Restart();
    }

    HideStartWindows();
    Views().Show(Scene::Match3);
}

} // namespace game
