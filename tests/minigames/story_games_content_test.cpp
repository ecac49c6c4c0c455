// The story opens each shipped game from the finish of a quest, by its kind and its id.
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "minigames/jigsaw/puzzle_controller.h"
#include "model/config/config_reader.h"
#include "model/config/system_model.h"
#include "model/minigames/hidden_game_model.h"
#include "model/minigames/investigation_model.h"
#include "model/minigames/rotate_minigame_model.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_model.h"
#include "model/story/scenario_steps.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(StoryGamesContent, EachGameIsOpenedOnceByAQuestsFinishAndNamesAGameOfItsKind)
{
    support::EngineDriver driver;
    const auto shipped = ConfigReader(
                             [](const std::string& file) {
                                 // The reader asks by file name while assets are found by the bare
                                 // name, so state.json would be read as state.
                                 return engine::Assets::Current().Read(engine::AssetKind::Data,
                                                                       std::filesystem::path(file).stem().string());
                             },
                             true)
                             .ReadCommonFiles();
    std::set<std::string> finishes;
    for (const auto& quest : shipped->QuestModel->Quests)
        finishes.insert(quest->finishScenarioId);

    engine::Node root("Puzzles");
    // Counts openings by game id. A missing id reads as 0, so a game that is never opened fails
    // the last check with a plain number.
    std::map<std::string, int> opened;
    for (const auto& scenario : shipped->ScenariosModel->Scenarios)
        for (const auto& step : scenario->steps) {
            // Null for a step of another kind, which is then passed over.
            const auto* game = step->As<ScenarioStepModel::MiniGame>();
            if (!game)
                continue;
            SCOPED_TRACE(scenario->id + " opens " + game->id);
            EXPECT_TRUE(finishes.contains(scenario->id)) << "a game is played at the finish of a quest";
            ++opened[game->id];
            // A jigsaw is proved by instantiating its template and finding the controller on it,
            // the other kinds by their entry in the configuration. Counting to exactly 1 refuses a
            // duplicate id as well as a missing one.
            switch (game->gameType) {
            case 0: EXPECT_TRUE(engine::Instantiate(game->id, root).Get<PuzzleController>()) << "no jigsaw"; break;
            case 1: EXPECT_EQ(std::ranges::count(shipped->Investigations, game->id, &InvestigationModel::Id), 1); break;
            case 2:
                EXPECT_EQ(std::ranges::count(shipped->RotateMinigameModels, game->id, &RotateMinigameModel::Id), 1);
                break;
            case 3: EXPECT_TRUE(shipped->HiddenMiniGame->GetGameById(game->id)) << "no search"; break;
            default: ADD_FAILURE() << "a kind of game that none opens: " << game->gameType;
            }
        }
    // The loop above sees only games that some scenario opens, so this fixed list is what notices
    // one that has dropped out or is opened twice. A newly shipped game has to be added here to be
    // held to the same rule.
    for (const char* game :
         {"jigsaw_hotel_beach_puzzle", "jigsaw_harbour_dusk_puzzle", "jigsaw_garden_gazebo_puzzle", "cake",
          "investigation_gazebo", "rotate_palm_beach", "rotate_lighthouse", "hidden_beach", "hidden_garden"})
        EXPECT_EQ(opened[game], 1) << game;
}

} // namespace
} // namespace game
