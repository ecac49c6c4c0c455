#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "model/state/characters_state_data.h"
#include "model/story/quest_model.h"
#include "world/characters/character_animation.h"
#include "world/characters/character_behaviour.h"
#include "world/scene/have_collider.h"

#include <memory>

namespace engine {
class BoxCollider2D;
class ClipPlayer;
class Puppet;
} // namespace engine

namespace game {

class BasePathComponent;
class IKHelper;

/// Turns a character smoothly to a heading, one physics step a call.
class MoveCharacterSystem {
public:
    explicit MoveCharacterSystem(Character& character) : _character(character) {}

    /// At once: about y for a person, about z for a flat character.
    void FastRotate(float angle);
    void ResetRotate();
    /// Advances the turn by one physics step; `turned` runs once it is done. The first call of a turn starts it.
    void RotateByAngle(float angle, float rotateTime, const std::function<void()>& turned);

private:
    Character& _character;
    bool _turning = false;
    float _startAngle = 0, _angle = 0;
    float _progress = 0;
};

/// Who a character is: the id by which the story names it.
class UniqueCharacterComponent final : public Component {
public:
    static void Describe(Fields<UniqueCharacterComponent>& fields);

    const std::string& UniqueCharacterId() const { return _uniqueCharacterId; }
    Character& GetCharacter() const;

private:
    std::string _uniqueCharacterId;
};

/// Somebody who walks the world: a jointed puppet of a person, or a flat bird. A move object carries it about the map
/// and a rotate object below it carries its heading, the y angle for a person and z for a flat figure. It holds one
/// behaviour, stepped in every physics step, which decides what it does and whether a request to animate it is taken.
class Character final : public Component, public IHaveCollider {
public:
    static void Describe(Fields<Character>& fields);

    Character();
    ~Character() override;

    /// A copy of the figure for the tutorial to frame, which takes it into its own view and destroys it with its
    /// highlight. There is one at a time: while it lives, it is answered again.
    Node& GetSkinnedMeshRenderCopy();

    /// What a path moves, and what carries the character's visible turn.
    Node& MoveObject() const;
    Node& RotationObject() const;
    bool Is2dChar() const { return _is2dChar; }
    /// World units a second, over 64.
    float MovingSpeed() const { return _movingSpeed; }
    /// Seconds of a scripted turn.
    float RotationSpeed() const { return _rotateSpeed; }
    float TempSpeed() const { return _tempSpeed; }
    /// Walks `speed` times as fast; with `animSpeed` -1 a person's clips follow.
    void ChangeSpeed(float speed, float animSpeed);
    void ChangeAnimationMultiply(float multiply);

    const std::string& UniqueId() const;

    /// Gives it a new behaviour, ending the old one and the path it walks.
    void Init(std::shared_ptr<CharacterBehaviour> behaviour);
    /// The same, but the path goes on.
    void SetBehaviour(std::shared_ptr<CharacterBehaviour> behaviour);
    const std::shared_ptr<CharacterBehaviour>& CurrentBehaviour() const { return _behaviour; }

    /// Hides it, pausing what it does, or shows it and lets it go on.
    void Hide(bool hide);
    /// Puts it where a saved state says.
    void SetState(const CharacterStateData& data);
    /// Hands a request to the behaviour, which runs `play` if it takes it. One with none first gets one that stands.
    void ChangeAnimation(const CharacterAnimationContainer& request, std::function<void()> play);
    AnimationKey CurrentAnimation() const { return _currentAnimation; }

    /// Stops the path it walks, and follows `path` (or none).
    void ChangePath(BasePathComponent* path);
    /// Ends the path it walks, if any, and says so through `StopMoving`.
    void EndPath();
    bool IsMoving() const { return bool(_currentPath); }
    /// Leaves the path it walks or flies where it is, telling nobody: for a move that is skipped to its end.
    void AbandonPath();

    float RotateAngle() const { return _rotateAngle; }
    void SetRotateAngle(float angle) { _rotateAngle = angle; }

    void Speech(bool speech);
    bool IsSpeech() const { return _isSpeech; }
    /// Tells the quest system to go on to `state`.
    void ChangeQuestBehaviour(std::shared_ptr<QuestPersonageState> state);

    Vec2 Offset() const override;
    Node& ColliderTransform() const override;
    std::string GetDebugInfo() const;

    game::CharacterAnimationController& CharacterAnimationController() { return *_animationController; }
    CharacterQuestStateModel& QuestStateModel() { return _questStateModel; }
    MoveCharacterSystem& MoveSystem() { return _moveSystem; }
    /// Null for a character that turns no head.
    IKHelper* GetIKHelper() const;
    engine::Puppet* Puppet() const { return _puppet.Get(); }

    std::function<void()> StopMoving;
    std::function<void()> SpeechEnd;
    Signal<std::shared_ptr<QuestPersonageState>> ChangeBehaviour;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;
    void FixedUpdate() override;

    void Apply(std::shared_ptr<CharacterBehaviour> behaviour, bool keepPath);
    void FaceTheWay();

    Ref<Node> _moveObject;
    Ref<Node> _rotateObject;
    Ref<engine::Puppet> _puppet;
    Ref<engine::ClipPlayer> _flatFigure;
    Ref<engine::BoxCollider2D> _collider;
    float _movingSpeed = 5;
    float _rotateSpeed = 5;
    bool _is2dChar = false;

    std::unique_ptr<game::CharacterAnimationController> _animationController;
    CharacterQuestStateModel _questStateModel;
    MoveCharacterSystem _moveSystem{*this};
    std::shared_ptr<CharacterBehaviour> _behaviour;
    /// A behaviour given while the current one steps, which takes over when the step ends.
    std::optional<std::pair<std::shared_ptr<CharacterBehaviour>, bool>> _nextBehaviour;
    bool _stepping = false;

    Ref<BasePathComponent> _currentPath;
    Ref<Node> _meshCopy;
    CharacterStateData _characterStateData;
    AnimationKey _currentAnimation = AnimationKey::Default;
    float _rotateAngle = 0;
    float _tempSpeed = 1;
    bool _isSpeech = false;
    Vec2 _lastPosition{0};
};

/// Told when a character hides (a queued action later) or shows (at once).
struct HiddenCharacter {
    Ref<game::Character> Character;
    bool Hidden = false;
};

} // namespace game
