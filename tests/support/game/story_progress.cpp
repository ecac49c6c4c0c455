/*
 * Moves the story on without playing it: SaveStoryUpTo seeds the quest lists before the game
 * starts, then skips the quests' scenarios in list order and saves, while SkipScenarios clears
 * whatever is playing now.
 */
#include "support/game/story_progress.h"

#include "core/game_controller.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"

#include <string>

namespace support {

using game::Config;
using game::Game;
using game::User;

void SaveStoryUpTo(const std::filesystem::path& dataFolder, std::string_view questId)
{
    const std::string quest(questId);
    GameDriver story({.driver = {.dataFolder = dataFolder}, .prepare = [quest] {
                          User().quests.activeQuests.clear();
                          User().quests.completedQuests.clear();
                          // For the third quest in the list this completes the first two. An id
                          // that is not in the list would complete them all.
                          for (const auto& before : Config().QuestModel->Quests) {
                              if (before->id == quest)
                                  break;
                              User().quests.completedQuests.push_back(before->id);
                          }
                      }});
    story.StartToHome();
    for (const auto& played : Config().QuestModel->Quests) {
        Game().ScenarioController().SkipScenario(played->startScenarioId);
        // The break stands between the two skips because the target quest has been started but not
        // finished.
        if (played->id == quest)
            break;
        Game().ScenarioController().SkipScenario(played->finishScenarioId);
    }
    story.SavedState();
}

void SkipScenarios(GameDriver& game)
{
    // The limit of 100 rounds, half a second each, keeps a scenario that does not end from hanging
    // the test.
    for (int tries = 0; tries < 100 && Game().ScenarioController().IsScenarioInProgress(); ++tries) {
        Game().ScenarioController().SetSkipFlag(true);
        Game().ScenarioController().SkipScenario();
        for (const game::Window window : {game::Window::CharactersDialog, game::Window::ChooseObject})
            if (game::Views().IsShowing(window))
                game::Views().Hide(window);
        game.Advance(0.5);
    }
}

} // namespace support
