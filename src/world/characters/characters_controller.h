#pragma once

#include "core/base_controller.h"
#include "world/characters/scenario_character_system.h"

#include <string>
#include <vector>

namespace game {

class Character;

/// Keeps the characters who walk the world.
class CharactersController final : public BaseController {
public:
    /// Null when there is none.
    Character* GetCharacterById(std::string_view id);
    /// Shows the listed characters, and leaves the others as they are.
    void HideCharacters(bool hide, const std::vector<std::string>& exceptId);
    /// Makes a character stand still until the world takes input again.
    void PauseUniqCharacter(std::string_view id);

    game::ScenarioCharacterSystem& ScenarioCharacterSystem() { return _scenarioCharacterSystem; }

private:
    game::ScenarioCharacterSystem _scenarioCharacterSystem;
};

} // namespace game
