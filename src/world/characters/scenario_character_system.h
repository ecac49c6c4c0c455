#pragma once

#include "core/base_controller.h"
#include "model/story/scenario_steps.h"

#include <string_view>

namespace game {

/// Carries out the character steps of scenarios: it places, walks, turns, animates and hides the characters, makes
/// them talk, and puts a moving one at the end of its move when a scenario is skipped.
class ScenarioCharacterSystem final : public BaseController {
public:
    using Step = ScenarioStepModel;

    /// Takes the place of the character of that id, if it stands on the map, and spawns at the step's point.
    void CreateScenarioPersonage(const Step::CreatePersonageScenarioStep& step);
    /// Starts the move, path walk, flight or turn of the step.
    void ChangeScenarioBehaviour(const Step& step);
    /// Puts the character where the move would end, turned as it would be, and idle.
    void EndMove(const Step& step);
    void FastMoveChar(const Step& step);
    void FastRotate(const Step::PersonageRotateScenarioStep& step);
    /// Plays the step's animation for `duration` seconds; 0 gives it its end pose at once.
    void PlayAnimation(const Step::PersonageAnimationScenarioStep& step, float duration);
    void SetHeadRotation(std::string_view personageId, float angle, float duration);
    void ResetHeadRotation(std::string_view personageId);
    void HideCharacter(std::string_view personageId);
    void SpeechPersonageScenario(std::string_view personageId, std::string_view speechId, float duration);
    /// Closes every speech bubble of the world.
    void HideSpeechPersonageScenario();
};

} // namespace game
