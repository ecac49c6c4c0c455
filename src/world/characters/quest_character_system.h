#pragma once

#include "core/vocabulary.h"
#include "model/story/quest_model.h"
#include "world/characters/character_behaviour.h"

#include <memory>
#include <vector>

namespace game {

class CharactersController;
class PathController;

/// Keeps the world alive while quests run: the characters that active quests name take their places when the world is
/// shown and go through their states, standing, animating, talking, walking and starting again. With no quest naming
/// any, the characters that the last scenarios left are put back instead.
class QuestCharacterSystem {
public:
    explicit QuestCharacterSystem(CharactersController& controller);
    ~QuestCharacterSystem();

    void SpawnQuestCharacters();
    void ChangeQuestBehaviour(Character& character, const std::shared_ptr<QuestPersonageState>& state);
    /// Advances the turns that states ask for, once a frame.
    void LocalUpdate();
    /// A scenario takes the character over: the turn its quest asked for is dropped.
    void DropTurn(const Character& character);

private:
    struct RotateCharacterContainer {
        Ref<Character> Character;
        float Angle;
    };

    CharactersController& _controller;
    std::vector<RotateCharacterContainer> _rotateCharacterContainers;
    /// Listens to the characters on the system's behalf.
    std::shared_ptr<Object> _listener = std::make_shared<Object>();
};

/// A quest's hold on a character.
class QuestBehaviour : public CharacterBehaviour {
public:
    QuestBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state)
        : CharacterBehaviour(character), _questPersonageState(std::move(state))
    {
    }

    void LocalUpdate() override;
    void Pause() override { _state = QuestBehaviourState::WAITFORUNPAUSE; }
    void Unpause() override { _state = QuestBehaviourState::DEFAULT; }
    std::string GetCurrentState() const override { return std::string(EnumName(_state)); }
    QuestBehaviourState State() const { return _state; }

protected:
    /// Each state of the machine; those a behaviour does not override do nothing.
    virtual void Default() {}
    virtual void Work() {}
    /// The next state of the character's list, or the stop.
    void Complete();
    /// Where the list ends, it stops.
    virtual QuestBehaviourState AtTheEnd() const { return QuestBehaviourState::STOP; }
    static float Now();

    std::shared_ptr<QuestPersonageState> _questPersonageState;
    QuestBehaviourState _state = QuestBehaviourState::DEFAULT;
};

/// Stands where the state put it.
class QuestIdleBehaviour final : public QuestBehaviour {
public:
    using QuestBehaviour::QuestBehaviour;

    void LocalUpdate() override {}
    void SetAnimation(const CharacterAnimationContainer&, std::function<void()> play) override { play(); }
    void Pause() override {}
    void Unpause() override;
};

/// Plays the state's key for its duration.
class QuestAnimationBehaviour final : public QuestBehaviour {
public:
    QuestAnimationBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state);

    void SetAnimation(const CharacterAnimationContainer& request, std::function<void()>) override
    {
        DropAnimation("quest animation", request);
    }
    void Pause() override { _state = QuestBehaviourState::PAUSE; }

private:
    void Default() override { _state = QuestBehaviourState::ANIMATION; }
    void Work() override;

    double _duration;
};

/// Waits for its duration, and then the list starts again.
class QuestRepeatBehaviour final : public QuestBehaviour {
public:
    QuestRepeatBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state);

    void SetAnimation(const CharacterAnimationContainer& request, std::function<void()>) override
    {
        DropAnimation("quest repeat", request);
    }

private:
    void Default() override { _state = QuestBehaviourState::COUNTDOWN; }
    void Work() override;

    double _countdown;
};

/// Says the state's phrases in a random order, none twice before all are said, with random waits between them.
class QuestSpeechBehaviour final : public QuestBehaviour {
public:
    QuestSpeechBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state);

    void SetAnimation(const CharacterAnimationContainer& request, std::function<void()>) override
    {
        DropAnimation("quest speech", request);
    }

private:
    void Default() override { _state = QuestBehaviourState::SPEECH; }
    void Work() override;
    QuestBehaviourState AtTheEnd() const override { return QuestBehaviourState::SPEECH; }
    void Speech();
    void Countdown();
    double NextWait() const;

    const QuestSpeechState& _speechState;
    std::vector<std::string> _spokenPhrases;
    double _countdown = 0;
    double _speechDuration = 0;
    bool _speechEnd = true;
};

/// Walks a path of the world, or from one point to another.
class QuestMoveBehaviour final : public QuestBehaviour {
public:
    QuestMoveBehaviour(Character& character, std::shared_ptr<QuestPersonageState> state, PathController& paths);

    void SetAnimation(const CharacterAnimationContainer& request, std::function<void()> play) override;
    void Unpause() override { _state = QuestBehaviourState::COMPLETE; }

private:
    void Default() override { _state = QuestBehaviourState::PREPARETOMOVE; }
    void Work() override;

    Ref<PathController> _pathController;
};

} // namespace game
