/*
 * Gives characters that stand on a single node with fixed answers, and a scenario system whose
 * steps return without effect. No state is kept, so a request changes no later answer.
 */
#include "engine/scene/node.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"

namespace game {

// Calls AddChild each time, so a caller that needs one node has to keep the reference.
Node& Character::GetSkinnedMeshRenderCopy()
{
    return GetNode().AddChild("SkinPlaceHolder");
}

Node& Character::MoveObject() const
{
    return GetNode();
}

// The same node as MoveObject, so turning a character also turns what is moved.
Node& Character::RotationObject() const
{
    return GetNode();
}

bool Character::Is2dChar() const
{
    return true;
}

// Constant, since ChangeSpeed stores nothing.
float Character::MovingSpeed() const
{
    return 1;
}

void Character::ChangeSpeed(float, float) {}

void Character::ChangeAnimationMultiply(float) {}

void Character::EndPath() {}

// Null for every id, so a caller has to check before it uses the result.
Character* CharactersController::GetCharacterById(std::string_view)
{
    return nullptr;
}

void CharactersController::HideCharacters(bool, const std::vector<std::string>&) {}

void CharactersController::PauseUniqCharacter(std::string_view) {}

// Like the steps below, it returns at once and reports nothing back.
void ScenarioCharacterSystem::CreateScenarioPersonage(const Step::CreatePersonageScenarioStep&) {}

void ScenarioCharacterSystem::ChangeScenarioBehaviour(const Step&) {}

void ScenarioCharacterSystem::EndMove(const Step&) {}

void ScenarioCharacterSystem::FastMoveChar(const Step&) {}

void ScenarioCharacterSystem::FastRotate(const Step::PersonageRotateScenarioStep&) {}

void ScenarioCharacterSystem::PlayAnimation(const Step::PersonageAnimationScenarioStep&, float) {}

void ScenarioCharacterSystem::SetHeadRotation(std::string_view, float, float) {}

void ScenarioCharacterSystem::ResetHeadRotation(std::string_view) {}

void ScenarioCharacterSystem::HideCharacter(std::string_view) {}

void ScenarioCharacterSystem::SpeechPersonageScenario(std::string_view, std::string_view, float) {}

void ScenarioCharacterSystem::HideSpeechPersonageScenario() {}

} // namespace game
