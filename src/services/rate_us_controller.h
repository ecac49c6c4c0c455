#pragma once

#include "core/base_controller.h"

#include <string>

namespace game {

enum class Scene;

/// Chooses the moments at which the player is asked to rate the game: after certain levels and certain quests.
class RateUsController : public BaseController {
public:
    RateUsController();

private:
    void Handler_WorldLoaded(Scene scene);
    void CheckQuest(const std::string& questId);
    void ScenarioEnd();

    static bool CheckTime();
    static bool HasEnoughStars();
    static void QueueWindow();
    static void ShowWindow();

    /// The highest completed level when the player last left the world.
    int _levelCount;
};

} // namespace game
