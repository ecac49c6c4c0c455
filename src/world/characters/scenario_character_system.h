#pragma once

#include "core/base_controller.h"
#include "model/story/scenario_steps.h"
#include "world/characters/character_behaviour.h"

#include <memory>
#include <string_view>

namespace game {

class BasePathComponent;
class CharactersController;
class PathController;

/// Carries out the character steps of scenarios: it places, walks, turns, animates and hides the characters, makes
/// them talk, and puts a moving one at the end of its move when a scenario is skipped.
class ScenarioCharacterSystem final : public BaseController {
public:
    using Step = ScenarioStepModel;

    explicit ScenarioCharacterSystem(CharactersController& controller) : _controller(controller) {}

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

    /// The heading from `pos` towards `target`, from 0 up to 360: 0 up the map, 90 to the right.
    static float CalcRotateAngle(Vec3 target, Vec3 pos);
    void MoveToPoint(Character& character, Vec3 endPoint);
    /// False, with nothing moved, for fewer than two points.
    bool MoveToEndPath(Character& character, const std::vector<Vec2>& path, float zEnd);

private:
    /// The step's character, whose quest turn gives way to the scenario; null when there is none.
    Character* TakeOver(const Step& step);
    static Task<> Speak(Ref<Character> character, std::string id, std::string speechId, float duration);

    CharactersController& _controller;
};

/// A scenario's hold on a character: it stands, walks, flies or turns as the step says.
class ScenarioBehaviour : public CharacterBehaviour {
public:
    ScenarioBehaviour(Character& character, std::shared_ptr<const ScenarioStepModel> step)
        : CharacterBehaviour(character), _scenarioStepModel(std::move(step))
    {
    }

    void Pause() override { _state = ScenarioBehaviourState::WAITFORUNPAUSE; }
    void Unpause() override { _state = ScenarioBehaviourState::DEFAULT; }
    std::string GetCurrentState() const override { return std::string(EnumName(_state)); }
    ScenarioBehaviourState State() const { return _state; }

protected:
    std::shared_ptr<const ScenarioStepModel> _scenarioStepModel;
    ScenarioBehaviourState _state = ScenarioBehaviourState::DEFAULT;
};

/// Stands, playing the key it was created with.
class ScenarioIdleBehaviour final : public ScenarioBehaviour {
public:
    ScenarioIdleBehaviour(Character& character,
                          std::shared_ptr<const ScenarioStepModel::CreatePersonageScenarioStep> step);

    void LocalUpdate() override {}
    void SetAnimation(const CharacterAnimationContainer&, std::function<void()> play) override { play(); }
    void Unpause() override;
};

/// What the moving and turning behaviours share: the turn at the end, and the turn itself.
class ScenarioMovingBehaviour : public ScenarioBehaviour {
public:
    ScenarioMovingBehaviour(Character& character, std::shared_ptr<const ScenarioStepModel> step, PathController* paths);

    void LocalUpdate() override;
    void SetAnimation(const CharacterAnimationContainer& request, std::function<void()> play) override;

protected:
    virtual void Prepare() = 0;
    virtual float EndAngle() const { return 0; }
    /// After the move: turns to the end angle, if there is one.
    void Arrive();
    /// Calls `Arrive` unless the behaviour has gone meanwhile.
    std::function<void()> Arrival();
    void Rotate();

    Ref<PathController> _pathController;
    AnimationKey _animationKey = AnimationKey::Walk;
    float _rotateSpeed = 0;
    float _rotateAngle = 0;
    bool _turnsWhole = false;
};

class ScenarioMoveToPointBehaviour final : public ScenarioMovingBehaviour {
public:
    ScenarioMoveToPointBehaviour(Character& character,
                                 std::shared_ptr<const ScenarioStepModel::FreeMovePersonageScenarioStep> step,
                                 PathController& paths);

    void SetAnimation(const CharacterAnimationContainer& request, std::function<void()> play) override;

private:
    void Prepare() override;
    float EndAngle() const override { return _step->rotateEndAngle; }

    std::shared_ptr<const ScenarioStepModel::FreeMovePersonageScenarioStep> _step;
};

class ScenarioPathBehaviour final : public ScenarioMovingBehaviour {
public:
    ScenarioPathBehaviour(Character& character,
                          std::shared_ptr<const ScenarioStepModel::MovePersonageThrowPathScenarioStep> step,
                          PathController& paths);

private:
    void Prepare() override;
    float EndAngle() const override { return _step->rotateEndAngle; }

    std::shared_ptr<const ScenarioStepModel::MovePersonageThrowPathScenarioStep> _step;
};

class ScenarioBirdsFlyBehaviour final : public ScenarioMovingBehaviour {
public:
    ScenarioBirdsFlyBehaviour(Character& character, std::shared_ptr<const ScenarioStepModel::BirdsFly> step,
                              PathController& paths);

private:
    void Prepare() override;
    float EndAngle() const override { return _step->rotateEndAngle; }

    std::shared_ptr<const ScenarioStepModel::BirdsFly> _step;
};

class ScenarioRotateBehaviour final : public ScenarioMovingBehaviour {
public:
    ScenarioRotateBehaviour(Character& character,
                            std::shared_ptr<const ScenarioStepModel::PersonageRotateScenarioStep> step);

    void SetAnimation(const CharacterAnimationContainer&, std::function<void()> play) override { play(); }

private:
    void Prepare() override;

    std::shared_ptr<const ScenarioStepModel::PersonageRotateScenarioStep> _step;
};

} // namespace game
