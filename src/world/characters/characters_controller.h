#pragma once

#include "core/base_controller.h"
#include "model/story/scenario_steps.h"
#include "world/characters/quest_character_system.h"
#include "world/characters/scenario_character_system.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class Character;
class PathController;
class UniqueCharacterComponent;
struct CharactersWorldModel;
struct HiddenCharacter;

/// The characters of the world: one template each, named in the world scene's template.
struct CharactersConfig {
    static void Describe(Fields<CharactersConfig>& fields);

    std::vector<std::string> characters;
};

/// One live instance of every character, by id. It lives in the kept world, so that the instances outlive a showing
/// of the scene; an entry whose instance has gone with its world is made anew.
using CharacterPool = std::map<std::string, Ref<Character>, std::less<>>;

/// Places the characters that scenarios create.
class CharacterSpawnSystem {
public:
    explicit CharacterSpawnSystem(CharactersController& controller) : _controller(controller) {}

    void SpawnScenarioCharacterOnCoord(const ScenarioStepModel::CreatePersonageScenarioStep& step);

private:
    CharactersController& _controller;
};

/// Keeps the characters who walk the world: fills the pool, finds characters by id, hides and shows them, and runs
/// the quest and scenario characters.
class CharactersController final : public BaseController {
public:
    CharactersController();
    ~CharactersController() override;

    /// Starts on the built world; the quest characters take their places at once.
    void Init(PathController& pathController, const CharactersConfig& config, Node& charactersContainer,
              CharacterPool& pool);
    /// Ends the showing: the characters stop where they are, and the world's lists of them are emptied.
    void Dispose();
    bool IsStarted() const { return _pool != nullptr; }

    /// Null when there is none. A pooled character is shown.
    Character* GetCharacterById(std::string_view id);
    UniqueCharacterComponent* GetUniqCharacterById(std::string_view id);
    void HideCharacterById(std::string_view characterId);
    void SetCharInActive(Character& character, bool stateInActive);
    /// Hides every character, or shows again those that it hid.
    void HideCharacters(bool hide);
    /// Shows the listed characters, and leaves the others as they are.
    void HideCharacters(bool hide, const std::vector<std::string>& exceptId);
    /// Makes a character stand still until the world takes input again.
    void PauseUniqCharacter(std::string_view id);
    void LocalUpdate();

    /// The pooled instance, made active; null when there is none.
    Character* PullById(std::string_view id);
    bool HasCharacter(std::string_view id) const;

    game::CharactersWorldModel& CharactersWorldModel() const;
    const std::vector<Ref<Character>>& Characters() const;
    game::PathController& PathController() const { return *_pathController; }
    game::ScenarioCharacterSystem& ScenarioCharacterSystem() { return _scenarioCharacterSystem; }
    game::CharacterSpawnSystem& CharacterSpawnSystem() { return _characterSpawnSystem; }
    game::QuestCharacterSystem* QuestCharacterSystem() const { return _questCharacterSystem.get(); }

private:
    void SpawnCharacters(Node& container);
    void HiddenCharactersReact(const HiddenCharacter& event);
    /// A dialogue's phrase moves the characters who stand on the map, as a scenario's animation step does.
    void PlayPhraseAnimation(const ScenarioStepModel::PersonageAnimationScenarioStep& step);

    Ref<game::PathController> _pathController;
    CharacterPool* _pool = nullptr;
    std::vector<std::string> _templates;
    std::vector<Ref<Character>> _hiddenCharacters;
    game::CharacterSpawnSystem _characterSpawnSystem{*this};
    game::ScenarioCharacterSystem _scenarioCharacterSystem{*this};
    std::unique_ptr<game::QuestCharacterSystem> _questCharacterSystem;
};

} // namespace game
