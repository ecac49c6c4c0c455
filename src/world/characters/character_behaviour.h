#pragma once

#include "core/vocabulary.h"
#include "model/story/animation_key.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class Character;

/// How a character stands in its current behaviour's state machine.
enum class MoveBehaviourState { DEFAULT, IDLE = 10, PREPARETOIDLE = 13 };
enum class ScenarioBehaviourState {
    DEFAULT,
    PAUSE,
    UNPAUSE,
    WAITFORUNPAUSE,
    COMPLETE,
    STOP,
    ANIMATION,
    SPEECH,
    PREPARE = 9,
    MOVE,
    ROTATE
};
enum class QuestBehaviourState {
    DEFAULT,
    PAUSE,
    UNPAUSE,
    WAITFORUNPAUSE,
    COMPLETE,
    STOP,
    ANIMATION,
    SPEECH,
    COUNTDOWN,
    PREPARETOMOVE,
    MOVE
};

/// Plays a start, a loop and a finish of a key, or the start and loop, or the loop and finish.
enum class AnimationMode { Full = 1, Start, Finish };

/// One request for an animation.
struct CharacterAnimationContainer {
    float Duration = 0;
    std::string PersonageId;
    bool RotateToCamera = false;
    game::AnimationKey AnimationKey{};
    /// Read from the text of the file: none when it named no mode.
    std::optional<game::AnimationMode> AnimationMode;
};

/// What a character is doing: a small state machine that its character steps in every physics step. A behaviour may
/// replace itself while it steps; the character holds it until the step has ended.
class CharacterBehaviour : public std::enable_shared_from_this<CharacterBehaviour> {
public:
    explicit CharacterBehaviour(Character& character);
    virtual ~CharacterBehaviour() = default;
    CharacterBehaviour(const CharacterBehaviour&) = delete;
    CharacterBehaviour& operator=(const CharacterBehaviour&) = delete;

    /// Ends what the behaviour started; it is stepped no more.
    virtual void Dispose() { _disposed = true; }
    virtual void LocalUpdate() = 0;
    /// Decides whether and when the requested animation plays: by running `play`, or not at all.
    virtual void SetAnimation(const CharacterAnimationContainer& request, std::function<void()> play) = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    /// The state as its number, and its name.
    virtual std::string GetCurrentState() const = 0;

    bool IsDisposed() const { return _disposed; }

protected:
    /// The character, or null once it has gone.
    Character* Owner() const { return _character.Get(); }
    /// Warns that the behaviour takes no animation requests, which it drops.
    void DropAnimation(std::string_view behaviour, const CharacterAnimationContainer& request) const;

    Ref<Character> _character;

private:
    bool _disposed = false;
};

/// Keeps a character still while the tutorial shows it, and gives it back what it did when the world takes input
/// again.
class TutorialBehaviour final : public CharacterBehaviour {
public:
    TutorialBehaviour(Character& character, std::shared_ptr<CharacterBehaviour> previous);
    ~TutorialBehaviour() override;

    void LocalUpdate() override {}
    void SetAnimation(const CharacterAnimationContainer& request, std::function<void()>) override
    {
        DropAnimation("tutorial", request);
    }
    void Pause() override {}
    void Unpause() override {}
    std::string GetCurrentState() const override { return "DEFAULT"; }

private:
    void OnWorldInput(bool enabled);

    std::shared_ptr<CharacterBehaviour> _previous;
    /// Listens for the world's input on its behalf, since a behaviour is no object of the scene.
    std::shared_ptr<Object> _listener = std::make_shared<Object>();
};

/// Raised when the world's input is given back to the player, or taken.
struct EnableUserWorldInputGlobalEvent {
    bool Enable = false;
};

} // namespace game
