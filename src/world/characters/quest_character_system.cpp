/*
 * Drives characters through the states that the active quests give them. SpawnQuestCharacters
 * gathers the states, places each character at its first one and stores the whole group in its
 * QuestStateModel; ChangeQuestBehaviour then turns a state into a behaviour. A behaviour is a
 * small state machine run by LocalUpdate: it works until it reaches COMPLETE, then takes the next
 * state from the model and hands it to the character. The system listens to each character's
 * ChangeBehaviour, which leads back to ChangeQuestBehaviour. Turns run beside this, in a list of
 * their own that LocalUpdate works through every frame.
 */
#include "world/characters/quest_character_system.h"
#include "world/scene/world_events.h"

#include "core/game_controller.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/quest_data.h"
#include "model/state/user_data.h"
#include "model/world/characters_world_model.h"
#include "model/world/world_model.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"
#include "world/paths/path_component.h"
#include "world/paths/path_controller.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

/// Quest states turn a character by a physics step a frame, over this.
constexpr float QuestTurnSeconds = 1;

} // namespace

QuestCharacterSystem::QuestCharacterSystem(CharactersController& controller) : _controller(controller)
{
    // The handler holds a checked reference, so a signal for a character that has gone is ignored.
    // _listener is the key by which the destructor disconnects.
    for (const Ref<Character>& each : _controller.Characters())
        if (Character* character = each.Get())
            character->ChangeBehaviour.Connect(_listener.get(),
                                               [this, ref = each](std::shared_ptr<QuestPersonageState> state) {
                                                   if (Character* target = ref.Get())
                                                       ChangeQuestBehaviour(*target, state);
                                               });
    if (!User().quests.activeQuests.empty())
        SpawnQuestCharacters();
}

// The handlers capture this, so they must not stay connected after it. The characters are found
// through the controller's list, which has to be still filled.
QuestCharacterSystem::~QuestCharacterSystem()
{
    for (const Ref<Character>& each : _controller.Characters())
        if (Character* character = each.Get())
            character->ChangeBehaviour.Disconnect(_listener.get());
}

void QuestCharacterSystem::SpawnQuestCharacters()
{
    std::vector<std::shared_ptr<QuestPersonageState>> states;
    for (const auto& quest : User().quests.activeQuests)
        if (quest && quest->proto)
            states.insert(states.end(), quest->proto->persProps.begin(), quest->proto->persProps.end());

    if (states.empty()) {
        // No quest names anybody: the characters stand where the last scenarios left them.
        for (const CharacterStateData& data : User().charactersState.CharacterStateModels) {
            if (data.IsHide)
                continue;
            Character* character = _controller.PullById(data.CharacterId);
            if (!character)
                continue;
            character->SetState(data);
            // A saved state is made into a plain quest state, the only one in its group, so
            // ChangeQuestBehaviour gives it the idle behaviour. The angle loses its fraction: 89.7
            // becomes 89.
            auto state = std::make_shared<QuestPersonageState>();
            state->personageId = data.CharacterId;
            state->position = data.Position;
            state->rotation = int(data.RotateAngle);
            state->animationKey = data.AnimationId;
            character->QuestStateModel().Init(state, {state});
            ChangeQuestBehaviour(*character, state);
        }
        Game().UserController().SaveUserData();
        return;
    }

    // States from all active quests are grouped by character, in the order they were gathered.
    // With states for A, B, A, the character A starts at the first and has the third in its group;
    // handled keeps the third from starting it over.
    std::set<std::string, std::less<>> handled;
    for (const auto& first : states) {
        const std::string& id = first->personageId;
        if (handled.contains(id) || !_controller.HasCharacter(id))
            continue;
        handled.insert(id);
        QuestPersonageStates group;
        std::ranges::copy_if(states, std::back_inserter(group),
                             [&](const auto& state) { return state->personageId == id; });
        Character* character = _controller.PullById(id);
        // The depth is taken from y, so a state at (120, 45) puts the character at (120, 45, 45).
        // Only the first state's position is used here.
        character->MoveObject().SetPosition({first->position.x, first->position.y, first->position.y});
        character->SetActive(true);
        character->CharacterAnimationController().HideItems();
        character->QuestStateModel().Init(first, std::move(group));
        ChangeQuestBehaviour(*character, first);
    }
    Game().UserController().SaveUserData();
}

// Starts the animation, queues the turn and puts the matching behaviour in place. An exception is
// logged and goes no further, so one bad state does not stop SpawnQuestCharacters from placing the
// other characters.
void QuestCharacterSystem::ChangeQuestBehaviour(Character& character, const std::shared_ptr<QuestPersonageState>& state)
{
    try {
        character.CharacterAnimationController().PlayAnimation(state->animationKey);
        // A rotation of -1 means that the state asks for no turn.
        if (state->rotation != -1)
            _rotateCharacterContainers.push_back({character, float(state->rotation)});
        std::shared_ptr<CharacterBehaviour> behaviour;
        // The behaviour follows from the state's runtime type; a type that matches none of the
        // tests gets the idle behaviour.
        if (dynamic_cast<const QuestAnimationState*>(state.get()))
            behaviour = std::make_shared<QuestAnimationBehaviour>(character, state);
        else if (dynamic_cast<const QuestRepeatState*>(state.get()))
            behaviour = std::make_shared<QuestRepeatBehaviour>(character, state);
        else if (dynamic_cast<const QuestSpeechState*>(state.get()))
            behaviour = std::make_shared<QuestSpeechBehaviour>(character, state);
        else if (dynamic_cast<const QuestMoveThrowPathState*>(state.get()) ||
                 dynamic_cast<const QuestMoveToPointState*>(state.get()))
            behaviour = std::make_shared<QuestMoveBehaviour>(character, state, _controller.PathController());
        else
            behaviour = std::make_shared<QuestIdleBehaviour>(character, state);
        character.Init(std::move(behaviour));
    } catch (const std::exception& error) {
        Log::Error("Не удалось применить стейт {} {}", state->personageId, error.what());
    }
}

void QuestCharacterSystem::LocalUpdate()
{
    if (_rotateCharacterContainers.empty())
        return;
    // The loop walks a copy, because DropTurn erases from the member list when a turn ends.
    const auto turns = _rotateCharacterContainers;
    for (const RotateCharacterContainer& turn : turns) {
        Character* character = turn.Character.Get();
        if (!character) {
            std::erase_if(_rotateCharacterContainers,
                          [](const RotateCharacterContainer& each) { return !each.Character; });
            continue;
        }
        character->MoveSystem().RotateByAngle(turn.Angle, QuestTurnSeconds, [&] { DropTurn(*character); });
    }
}

// Removes every turn queued for the character, and on the way those whose character has gone.
void QuestCharacterSystem::DropTurn(const Character& character)
{
    std::erase_if(_rotateCharacterContainers, [&](const RotateCharacterContainer& turn) {
        return !turn.Character || turn.Character.Get() == &character;
    });
}

float QuestBehaviour::Now()
{
    return float(engine::Scheduler::Current().Now());
}

// One step per call, chosen by _state. MOVE has no case of its own, so a moving behaviour does
// nothing here until its path reports the end and sets COMPLETE.
void QuestBehaviour::LocalUpdate()
{
    switch (_state) {
    case QuestBehaviourState::DEFAULT: Default(); break;
    case QuestBehaviourState::ANIMATION:
    case QuestBehaviourState::SPEECH:
    case QuestBehaviourState::COUNTDOWN:
    case QuestBehaviourState::PREPARETOMOVE: Work(); break;
    case QuestBehaviourState::COMPLETE: Complete(); break;
    case QuestBehaviourState::PAUSE: Pause(); break;
    case QuestBehaviourState::UNPAUSE: Unpause(); break;
    default: break;
    }
}

void QuestBehaviour::Complete()
{
    Character* character = Owner();
    if (!character)
        return;
    // Handing over the next state can replace this very behaviour, so nothing of it is touched
    // afterwards. With no state left, it settles into the one that AtTheEnd gives.
    if (auto next = character->QuestStateModel().SwitchNextState())
        character->ChangeQuestBehaviour(std::move(next));
    else
        _state = AtTheEnd();
}

void QuestIdleBehaviour::Unpause()
{
    if (Character* character = Owner())
        character->CharacterAnimationController().PlayAnimation(AnimationKey::Idle);
}

// _duration is the time of the end, not a length: made at 100 with a duration of 5, the behaviour
// completes at the first step after 105. The duration is read from the base's member, as the
// parameter has already been moved from.
QuestAnimationBehaviour::QuestAnimationBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state)
    : QuestBehaviour(character, std::move(state)), _duration(Now() + _questPersonageState->duration)
{
}

void QuestAnimationBehaviour::Work()
{
    // The first step only starts the clip and passes to COUNTDOWN; the end time has been running
    // since construction.
    if (_state == QuestBehaviourState::ANIMATION) {
        if (Character* character = Owner())
            character->CharacterAnimationController().PlayAnimation(_questPersonageState->animationKey);
        _state = QuestBehaviourState::COUNTDOWN;
    } else if (Now() > _duration) {
        _state = QuestBehaviourState::COMPLETE;
    }
}

QuestRepeatBehaviour::QuestRepeatBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state)
    : QuestBehaviour(character, std::move(state)), _countdown(Now() + _questPersonageState->duration)
{
}

// Only waits: ChangeQuestBehaviour has already started the state's animation.
void QuestRepeatBehaviour::Work()
{
    if (Now() > _countdown)
        _state = QuestBehaviourState::COMPLETE;
}

// _speechState refers into the state that the base keeps alive. The cast is unchecked and relies
// on ChangeQuestBehaviour, which makes this behaviour only for a QuestSpeechState.
QuestSpeechBehaviour::QuestSpeechBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state)
    : QuestBehaviour(character, std::move(state)),
      _speechState(static_cast<const QuestSpeechState&>(*_questPersonageState))
{
    _countdown = Now() + NextWait();
}

double QuestSpeechBehaviour::NextWait() const
{
    const int low = _speechState.minDelay, high = _speechState.maxDelay;
    // Equal or reversed limits give the lower setting without a draw: 5 and 5 give 5, and 8 and 3
    // give 8.
    return high > low ? engine::Chance().Range(low, high) : low;
}

void QuestSpeechBehaviour::Work()
{
    if (_state == QuestBehaviourState::SPEECH)
        Speech();
    else
        Countdown();
}

void QuestSpeechBehaviour::Speech()
{
    Character* character = Owner();
    if (!character)
        return;
    const double now = Now();
    // Both times count from now. At 100, with a wait of 10 and a duration of 4, Countdown goes
    // back to Idle after 104 and completes after 110.
    _countdown = now + NextWait();
    _speechDuration = now + _speechState.duration;
    _state = QuestBehaviourState::COUNTDOWN;
    // With nothing to say it only waits.
    if (_speechState.phrases.empty())
        return;
    _speechEnd = false;
    character->CharacterAnimationController().PlayAnimation(AnimationKey::Talk);
    // Phrases already spoken are left out until none remains. With A, B and C, after A and C only
    // B can be picked; after that the record is cleared and all three are open again.
    std::vector<std::string> candidates;
    std::ranges::copy_if(_speechState.phrases, std::back_inserter(candidates), [&](const std::string& phrase) {
        return std::ranges::find(_spokenPhrases, phrase) == _spokenPhrases.end();
    });
    if (candidates.empty()) {
        _spokenPhrases.clear();
        candidates = _speechState.phrases;
    }
    const std::string& phrase = engine::Chance().Pick(candidates);
    _spokenPhrases.push_back(phrase);
    Hub().Get<WorldEvents>().Characters.RaiseCharacterSpeak({.Bearer = Ref<IHaveCollider>(character),
                                                             .TypeOfSpeakReaction = TypeOfSpeakReaction::SCENARIO,
                                                             .BearerID = character->UniqueId(),
                                                             .SpeechID = phrase,
                                                             .Duration = _speechState.duration});
}

void QuestSpeechBehaviour::Countdown()
{
    const double now = Now();
    if (now > _countdown) {
        _state = QuestBehaviourState::COMPLETE;
        return;
    }
    // _speechEnd lets Idle be played once after a speech, not at every step until the wait is
    // over.
    if (now > _speechDuration && !_speechEnd) {
        if (Character* character = Owner())
            character->CharacterAnimationController().PlayAnimation(AnimationKey::Idle);
        _speechEnd = true;
    }
}

QuestMoveBehaviour::QuestMoveBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state,
                                       PathController& paths)
    : QuestBehaviour(character, std::move(state)), _pathController(paths)
{
}

// Without an owner or a path controller the state is left as it is, so the next update tries
// again.
void QuestMoveBehaviour::Work()
{
    Character* character = Owner();
    PathController* paths = _pathController.Get();
    if (!character || !paths)
        return;
    PathComponent* path = nullptr;
    if (const auto* onPath = dynamic_cast<const QuestMoveThrowPathState*>(_questPersonageState.get()))
        path = paths->GetPathById(onPath->pathId);
    else if (const auto* toPoint = dynamic_cast<const QuestMoveToPointState*>(_questPersonageState.get()))
        path = dynamic_cast<PathComponent*>(paths->ApplyCustomPath(
            {Vec3(toPoint->startPoint, 0), Vec3(toPoint->endPoint, 0)}, PathKind::PathComponent));
    if (!path) {
        // Nowhere to go: the state is done, and the character stays where it is.
        _state = QuestBehaviourState::COMPLETE;
        return;
    }
    character->ChangePath(path);
    // Set before Play, so that a path which ends at once and calls back from inside Play does not
    // have its COMPLETE overwritten.
    _state = QuestBehaviourState::MOVE;
    path->Play(*character, _questPersonageState->duration, _questPersonageState->animationKey,
               [self = weak_from_this()] {
                   if (const auto behaviour = self.lock(); behaviour && !behaviour->IsDisposed())
                       static_cast<QuestMoveBehaviour&>(*behaviour)._state = QuestBehaviourState::COMPLETE;
               });
}

// Lets the request through only when it names this character and the character is active in the
// scene; otherwise play is not called.
void QuestMoveBehaviour::SetAnimation(const CharacterAnimationContainer& request, std::function<void()> play)
{
    Character* character = Owner();
    if (character && request.PersonageId == character->UniqueId() && character->GetNode().IsActiveInHierarchy())
        play();
}

} // namespace game
