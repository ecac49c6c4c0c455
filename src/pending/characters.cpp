#include "engine/scene/node.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"

namespace game {

Node& Character::GetSkinnedMeshRenderCopy()
{
    return GetNode().AddChild("SkinPlaceHolder");
}

Character* CharactersController::GetCharacterById(std::string_view)
{
    return nullptr;
}

void CharactersController::HideCharacters(bool, const std::vector<std::string>&) {}

void CharactersController::PauseUniqCharacter(std::string_view) {}

} // namespace game
