#pragma once

#include "core/vocabulary.h"
#include "world/characters/character_behaviour.h"

#include <utility>
#include <vector>

namespace game {

/// A key that is played as a start, a loop and a finish.
struct AnimationSequenceContainer {
    static void Describe(Fields<AnimationSequenceContainer>& fields);

    game::AnimationKey AnimationKey{};
    game::AnimationKey StartKey{};
    game::AnimationKey LoopKey{};
    game::AnimationKey FinishKey{};
};

/// Reads the mode of an animation step; a text that names none is logged with `where` and read as none.
std::optional<AnimationMode> ReadAnimationMode(std::string_view text, std::string_view where);

/// Switches a character's figure to a key: it cross-fades, shows the item that the clip carries, and warns of a key
/// that has no clip.
class AnimationHelper {
public:
    /// Seconds of the usual cross-fade, and of the one into a walk.
    static constexpr float BlendSeconds = 0.5f;
    static constexpr float TransitionTime = 0.2f;

    explicit AnimationHelper(Character* character) : _character(character) {}

    /// Answers the length of the clip it changed to, or 0.
    float ChangeAnimation(AnimationKey key, bool isSequence);
    void DisableItems();
    /// Whether the current key carries the lantern.
    bool CheckItems() const;
    /// Seconds of the clip that plays `key`; 0 when there is none.
    float ClipSeconds(AnimationKey key) const;
    bool HasClip(AnimationKey key) const;
    AnimationKey GetIdle() const;
    AnimationKey GetRotation(std::pair<float, bool> direction) const;
    AnimationKey CurrentAnimationKey() const { return _animationKey; }

private:
    float SetAnimation(AnimationKey key, bool isSequence);

    Ref<Character> _character;
    AnimationKey _animationKey = AnimationKey::Default;
};

/// What the rest of the game asks of a character's animation: a key at once, a key for a while through the
/// character's behaviour, a chain of keys, or a start, loop and finish of one key.
class CharacterAnimationController {
public:
    CharacterAnimationController(Character& character, std::vector<AnimationSequenceContainer> sequences);

    /// Now, cancelling a chain but not a sequence. `Default` plays `Idle`.
    void PlayAnimation(AnimationKey key);
    /// Through the behaviour, which may hold it back.
    void PlayAnimation(AnimationKey key, float duration);
    /// Each key for the length of its clip, the last one for good.
    void PlayAnimations(std::vector<AnimationKey> keys);
    void Play(const CharacterAnimationContainer& step);
    void CancelAnimation();
    void HideItems() { _animationHelper.DisableItems(); }

    AnimationKey GetIdleKey() const { return _animationHelper.GetIdle(); }
    AnimationKey GetRotationKey(float angle) const { return _animationHelper.GetRotation(GetDirection(angle)); }
    /// How far the character turns to face `rotateAngle`, and whether to the right.
    std::pair<float, bool> GetDirection(float rotateAngle) const;
    AnimationKey CurrentAnimationKey() const { return _animationHelper.CurrentAnimationKey(); }
    AnimationHelper& Helper() { return _animationHelper; }

private:
    struct SequenceStep {
        float Duration;
        AnimationKey Key;
    };

    static Routine Chain(Ref<Character> character, std::vector<AnimationKey> keys, float wait);
    static Routine ProcessAnimation(Ref<Character> character, std::vector<SequenceStep> sequence, bool isSequence,
                                    std::shared_ptr<engine::Cancellation> cancellation);
    void StartStep(const SequenceStep& step, bool fade);

    Character& _character;
    std::vector<AnimationSequenceContainer> _sequences;
    AnimationHelper _animationHelper;
    std::string _characterId;
    bool _cameraRotate = false;
    RoutineHandle _chain;
    RoutineHandle _sequence;
    std::shared_ptr<engine::Cancellation> _cancellation;
};

} // namespace game
