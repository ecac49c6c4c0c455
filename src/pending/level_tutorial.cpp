// Levels play without their tutorials.
#include "gamefield/view/tutorial/game_field_tutorial_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"

namespace game {

// Weak, so that an ordinary definition linked into the same program takes its place without a
// duplicate symbol error.
[[gnu::weak]] void GameFieldTutorialController::init(std::shared_ptr<LevelData>) {}
[[gnu::weak]] void GameFieldTutorialController::EndTutorial() {}
// Null for no current step, which a caller has to check for.
[[gnu::weak]] const GameFieldTutorialStepData* GameFieldTutorialController::currentStep() const
{
    return nullptr;
}
[[gnu::weak]] void TutorialController::ShowBoosterHint(GamefieldBoosterType, Node&) {}
[[gnu::weak]] void TutorialController::HideBoosterHint() {}

} // namespace game
