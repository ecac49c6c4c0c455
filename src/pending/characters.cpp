#include "engine/scene/node.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"

namespace game {

Node& Character::GetSkinnedMeshRenderCopy()
{
    return GetNode().AddChild("SkinPlaceHolder");
}

Node& Character::MoveObject() const
{
    return GetNode();
}

Node& Character::RotationObject() const
{
    return GetNode();
}

bool Character::Is2dChar() const
{
    return true;
}

float Character::MovingSpeed() const
{
    return 1;
}

void Character::ChangeSpeed(float, float) {}

void Character::ChangeAnimationMultiply(float) {}

void Character::EndPath() {}

Character* CharactersController::GetCharacterById(std::string_view)
{
    return nullptr;
}

void CharactersController::HideCharacters(bool, const std::vector<std::string>&) {}

void CharactersController::PauseUniqCharacter(std::string_view) {}

} // namespace game
