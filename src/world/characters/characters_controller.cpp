/*
 * Puts one instance of each configured character into the world, hidden, and answers lookups and
 * show or hide requests for them. Init fills the pool and the world model's Characters list, then
 * builds the quest system, which relies on both. Dispose takes this down in reverse and leaves the
 * pooled instances for the next Init. Some lookups activate what they find, so the choice of
 * lookup matters. _hiddenCharacters remembers whom to show again, and HiddenCharacter events
 * update it as well.
 */
#include "world/characters/characters_controller.h"

#include "core/dispatch/coroutine_helper.h"
#include "core/dispatch/event_aggregator.h"
#include "engine/json/fields.h"
#include "engine/puppet/puppet.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/characters_world_model.h"
#include "model/world/world_model.h"
#include "world/characters/character.h"
#include "world/paths/path_controller.h"
#include "world/scene/world_events.h"

#include <algorithm>

namespace game {

void CharactersConfig::Describe(Fields<CharactersConfig>& fields)
{
    fields.Add("characters", &CharactersConfig::characters);
}

CharactersController::CharactersController() = default;

CharactersController::~CharactersController()
{
    // The aggregator is a service that may be gone before this controller is, so it is looked up
    // before it is used.
    if (FindService<EventAggregator>())
        EventAggregator::ReleaseListener(this);
}

void CharactersController::Init(game::PathController& pathController, const CharactersConfig& config,
                                Node& charactersContainer, CharacterPool& pool)
{
    Dispose();
    _hiddenCharacters.reserve(30);
    _pathController = pathController;
    _templates = config.characters;
    _pool = &pool;
    SpawnCharacters(charactersContainer);
    // Its constructor walks Characters(), may pull characters from the pool and hands the path
    // controller to moving ones, so all three have to be set by now.
    _questCharacterSystem = std::make_unique<game::QuestCharacterSystem>(*this);
    EventAggregator::AddListener<HiddenCharacter>(this, &CharactersController::HiddenCharactersReact);
    EventAggregator::AddListener<ScenarioStepModel::PersonageAnimationScenarioStep>(
        this, &CharactersController::PlayPhraseAnimation);
}

void CharactersController::SpawnCharacters(Node& container)
{
    // The saved state of the characters exists, even when nothing has been saved into it yet.
    game::CharactersWorldModel& model = CharactersWorldModel();
    for (const std::string& name : _templates) {
        // The pool is keyed by unique id while the configuration gives template names, so a kept
        // instance is found by its node's name. An entry whose instance has gone fails the null
        // test and counts as not found.
        Ref<Character>* kept = nullptr;
        for (auto& [id, character] : *_pool)
            if (character && character->GetNode().Name() == name)
                kept = &character;
        Character* character = kept ? kept->Get() : nullptr;
        if (!character) {
            // Made anew when the world it lived in has gone.
            Node& node = engine::Instantiate(name, container);
            character = &node.Require<Character>();
            (*_pool)[character->UniqueId()] = character;
        }
        if (character->UniqueId().empty())
            Log::Error("The character {} has no id", name);
        // Every character waits, hidden, until a quest, a scenario or a saved state places it.
        character->Init(nullptr);
        character->SetActive(false);
        model.Characters.push_back(*character);
    }
}

void CharactersController::Dispose()
{
    if (!_pool)
        return;
    EventAggregator::RemoveListener<HiddenCharacter>(this);
    EventAggregator::RemoveListener<ScenarioStepModel::PersonageAnimationScenarioStep>(this);
    // Its destructor disconnects from the characters by walking the model's list, so it has to go
    // before ClearModel empties that list.
    _questCharacterSystem.reset();
    for (const Ref<Character>& each : CharactersWorldModel().Characters)
        if (Character* character = each.Get()) {
            // It stops where it stands, so that no walk or flight is left running.
            character->AbandonPath();
            character->Init(nullptr);
        }
    CharactersWorldModel().ClearModel();
    _hiddenCharacters.clear();
    _pool = nullptr;
}

game::CharactersWorldModel& CharactersController::CharactersWorldModel() const
{
    return Hub().Get<WorldEvents>().Characters;
}

const std::vector<Ref<Character>>& CharactersController::Characters() const
{
    return CharactersWorldModel().Characters;
}

// Both an unknown id and an entry whose instance has gone give null. To ask about an id without
// activating anybody, use HasCharacter, which checks only that the entry exists.
Character* CharactersController::PullById(std::string_view id)
{
    if (!_pool)
        return nullptr;
    const auto found = _pool->find(id);
    Character* character = found == _pool->end() ? nullptr : found->second.Get();
    if (character)
        character->SetActive(true);
    return character;
}

bool CharactersController::HasCharacter(std::string_view id) const
{
    return _pool && _pool->contains(id);
}

// A unique character active in the scene wins over a pooled one with the same id. An inactive one
// is passed over, and the pool is asked instead.
Character* CharactersController::GetCharacterById(std::string_view id)
{
    for (const Ref<UniqueCharacterComponent>& unique : CharactersWorldModel().UniqueCharacters)
        if (unique && unique->UniqueCharacterId() == id && unique->GetNode().IsActiveInHierarchy())
            return &unique->GetCharacter();
    return PullById(id);
}

// Unlike GetCharacterById it also returns an inactive character, and it activates nothing.
UniqueCharacterComponent* CharactersController::GetUniqCharacterById(std::string_view id)
{
    for (const Ref<UniqueCharacterComponent>& unique : CharactersWorldModel().UniqueCharacters)
        if (unique && unique->UniqueCharacterId() == id)
            return unique.Get();
    return nullptr;
}

void CharactersController::HideCharacterById(std::string_view characterId)
{
    if (Character* character = GetCharacterById(characterId))
        character->Hide(true);
}

void CharactersController::SetCharInActive(Character& character, bool stateInActive)
{
    character.Hide(stateInActive);
}

void CharactersController::HideCharacters(bool hide)
{
    if (hide) {
        for (const Ref<Character>& each : Characters())
            if (Character* character = each.Get()) {
                // Only those showing now are remembered, so that HideCharacters(false) does not
                // bring out characters who were already waiting hidden: with A active and B
                // inactive, only A is listed. The test has to come before Hide.
                if (character->GetNode().IsActiveSelf())
                    _hiddenCharacters.push_back(each);
                character->Hide(true);
            }
        return;
    }
    for (const Ref<Character>& each : _hiddenCharacters)
        if (Character* character = each.Get())
            character->Hide(false);
    _hiddenCharacters.clear();
}

void CharactersController::HideCharacters(bool /*hide*/, const std::vector<std::string>& exceptId)
{
    for (const std::string& id : exceptId)
        if (UniqueCharacterComponent* unique = GetUniqCharacterById(id))
            unique->GetCharacter().Hide(false);
}

void CharactersController::PauseUniqCharacter(std::string_view id)
{
    UniqueCharacterComponent* unique = GetUniqCharacterById(id);
    if (!unique)
        return;
    Character& character = unique->GetCharacter();
    character.SetBehaviour(std::make_shared<TutorialBehaviour>(character, character.CurrentBehaviour()));
}

void CharactersController::HiddenCharactersReact(const HiddenCharacter& event)
{
    Character* character = event.Character.Get();
    if (!character)
        return;
    if (event.Hidden) {
        // HideCharacters may have listed the character already, and a second entry would show it
        // twice.
        const bool listed =
            std::ranges::any_of(_hiddenCharacters, [&](const Ref<Character>& each) { return each.Get() == character; });
        if (!character->GetNode().Get<UniqueCharacterComponent>() && !listed)
            _hiddenCharacters.push_back(event.Character);
        return;
    }
    // The removal waits for the dispatcher, because HideCharacters(false) walks this very list
    // while it shows characters, and an erase in the middle would break its loop. The controller
    // may be gone by then, hence the checked reference.
    CoroutineHelper::Instance().AddToDispatch([self = Ref<CharactersController>(this), shown = event.Character] {
        if (self)
            std::erase_if(self->_hiddenCharacters,
                          [&](const Ref<Character>& each) { return each.Get() == shown.Get(); });
    });
}

void CharactersController::PlayPhraseAnimation(const ScenarioStepModel::PersonageAnimationScenarioStep& step)
{
    // One who is off the map stays there: a phrase brings nobody on.
    const auto onTheMap = [&](const Ref<Character>& each) {
        // Looks through the list itself, as GetCharacterById would activate a pooled character.
        return each && each->UniqueId() == step.personageId && each->GetNode().IsActiveInHierarchy();
    };
    if (std::ranges::any_of(Characters(), onTheMap))
        _scenarioCharacterSystem.PlayAnimation(step, step.duration);
}

void CharactersController::LocalUpdate()
{
    if (_questCharacterSystem)
        _questCharacterSystem->LocalUpdate();
}

void CharacterSpawnSystem::SpawnScenarioCharacterOnCoord(const ScenarioStepModel::CreatePersonageScenarioStep& step)
{
    Character* character = _controller.PullById(step.personageId);
    if (!character)
        return;
    character->Hide(false);
    Vec3 point = step.coordinatesForSpawn;
    // A zero z takes the value of y: (120, 45, 0) becomes (120, 45, 45). Another z is kept, though
    // a 2D character is moved to -9000 below in either case.
    if (point.z == 0)
        point.z = point.y;
    Node& move = character->MoveObject();
    Node& rotate = character->RotationObject();
    move.SetLocalPosition(point);
    rotate.SetLocalPosition(Vec3(0));
    // The tilt about x is read first and written back, so that only the facing changes: a 2D
    // figure turns about z, another about y.
    const float tilt = rotate.LocalEulerAngles().x;
    if (character->Is2dChar()) {
        move.SetLocalPosition({point.x, point.y, -9000});
        rotate.SetLocalEulerAngles({tilt, 0, step.rotateStartAngle});
    } else {
        rotate.SetLocalEulerAngles({tilt, step.rotateStartAngle, 0});
    }
    if (engine::Puppet* puppet = character->Puppet())
        puppet->SnapHeading();
    character->SetRotateAngle(step.rotateStartAngle);
    // A quest turn still queued for this character would go on rotating it in LocalUpdate, away
    // from the angle just set.
    if (game::QuestCharacterSystem* quests = _controller.QuestCharacterSystem())
        quests->DropTurn(*character);
    // The behaviour gets its own copy of the step, which is only borrowed for this call.
    character->Init(std::make_shared<ScenarioIdleBehaviour>(
        *character, std::make_shared<ScenarioStepModel::CreatePersonageScenarioStep>(step)));
}

} // namespace game
