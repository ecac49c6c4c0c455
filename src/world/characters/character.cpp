/*
 * Runs a character by handing each physics step to a replaceable behaviour, and holds the path it
 * walks, its animation controller and its figure. Behaviours arrive through Init, which drops the
 * path, or SetBehaviour, which keeps it; both lead to Apply, which puts off a change asked for
 * during a step until that step is over. FixedUpdate steps the behaviour, while Update turns the
 * figure by the distance covered since the last frame, as long as a path is set.
 * MoveCharacterSystem makes scripted turns on the same rotation object, a little with each call.
 */
#include "world/characters/character.h"

#include "core/dispatch/coroutine_helper.h"
#include "core/dispatch/event_aggregator.h"
#include "engine/clips/clip_player.h"
#include "engine/json/fields.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/puppet/puppet.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/characters/characters_controller.h"
#include "world/characters/ik_helper.h"
#include "world/characters/scenario_character_system.h"
#include "world/paths/path_component.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

/// The length of a physics step, by which scripted turns advance.
constexpr float PhysicsStep = 0.02f;
/// A character that moves less than this in a frame keeps the heading it had.
constexpr float StillDistance = 0.05f;

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its argument, so -90
// stays -90 and needs 360 added to become 270, while 725 simply becomes 5.
float Wrapped(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

REGISTER_COMPONENT(Character);
REGISTER_COMPONENT(UniqueCharacterComponent);

CharacterBehaviour::CharacterBehaviour(Character& character) : _character(character) {}

void CharacterBehaviour::DropAnimation(std::string_view behaviour, const CharacterAnimationContainer& request) const
{
    Log::Warning("The {} behaviour of {} takes no animation, and {} is dropped", behaviour, request.PersonageId,
                 EnumName(request.AnimationKey));
}

TutorialBehaviour::TutorialBehaviour(Character& character, std::shared_ptr<CharacterBehaviour> previous)
    : CharacterBehaviour(character), _previous(std::move(previous))
{
    // Registered under _listener, the same key by which the destructor releases it.
    EventAggregator::AddListener<EnableUserWorldInputGlobalEvent>(
        _listener.get(), [this](const EnableUserWorldInputGlobalEvent& event) { OnWorldInput(event.Enable); });
}

TutorialBehaviour::~TutorialBehaviour()
{
    if (FindService<EventAggregator>())
        EventAggregator::ReleaseListener(_listener.get());
}

// Hands the character back to the earlier behaviour when world input is switched on; its path
// stays, as SetBehaviour keeps it. A disposed behaviour ignores the event, or it would push out
// whatever has replaced it.
void TutorialBehaviour::OnWorldInput(bool enabled)
{
    if (!enabled || IsDisposed())
        return;
    // The change may release the last reference to this behaviour, so no member may be touched
    // after it.
    if (Character* character = Owner())
        character->SetBehaviour(_previous);
}

// A flat character turns about z and others about y. The tilt about x is kept and the remaining
// axis is set to 0.
void MoveCharacterSystem::FastRotate(float angle)
{
    Node& rotate = _character.RotationObject();
    const Vec3 angles = rotate.LocalEulerAngles();
    rotate.SetLocalEulerAngles(_character.Is2dChar() ? Vec3(angles.x, 0, angle) : Vec3(angles.x, angle, 0));
}

// Forgets the turn under way, so that the next RotateByAngle reads a new start angle. The figure
// stays at the heading it has reached.
void MoveCharacterSystem::ResetRotate()
{
    _turning = false;
    _progress = 0;
}

// Meant to be called once per physics step until `turned` is called. The first call fixes the
// start and the target; a different `angle` in later calls has no effect until the turn ends or
// ResetRotate is called. From 350 to 10 the difference of -340 becomes 20, so the target is 370,
// and halfway the angle is 360, written as 0.
void MoveCharacterSystem::RotateByAngle(float angle, float rotateTime, const std::function<void()>& turned)
{
    Node& rotate = _character.RotationObject();
    const bool flat = _character.Is2dChar();
    if (!_turning) {
        _turning = true;
        _startAngle = flat ? rotate.LocalEulerAngles().z : rotate.LocalEulerAngles().y;
        // Along the shorter way round.
        float delta = std::fmod(angle - _startAngle, 360.f);
        if (delta > 180)
            delta -= 360;
        if (delta < -180)
            delta += 360;
        _angle = _startAngle + delta;
        _progress = 0;
    }
    _progress += PhysicsStep;
    // A time of 0 or less ends the turn in its first call, which also avoids dividing by zero.
    const float period = rotateTime > 0 ? _progress / rotateTime : 1;
    if (period < 1) {
        const float now = _startAngle + (_angle - _startAngle) * period;
        const Vec3 angles = rotate.LocalEulerAngles();
        rotate.SetLocalEulerAngles(flat ? Vec3(angles.x, 0, now) : Vec3(angles.x, Wrapped(now), 0));
        return;
    }
    // Reset before the callback, which may itself start another turn; resetting afterwards would
    // wipe that one out.
    ResetRotate();
    if (turned)
        turned();
}

void UniqueCharacterComponent::Describe(Fields<UniqueCharacterComponent>& fields)
{
    fields.Required("uniqueCharacterId", &UniqueCharacterComponent::_uniqueCharacterId);
}

Character& UniqueCharacterComponent::GetCharacter() const
{
    return GetNode().Require<Character>();
}

void Character::Describe(Fields<Character>& fields)
{
    fields.Add("moveObject", &Character::_moveObject);
    fields.Add("rotateObject", &Character::_rotateObject);
    fields.Add("movingSpeed", &Character::_movingSpeed);
    fields.Add("rotateSpeed", &Character::_rotateSpeed);
    fields.Add("is2dChar", &Character::_is2dChar);
    // Replaces the controller without sequences that the constructor made.
    fields.Custom("sequences", [](Character& character, const engine::JsonReader& in) {
        character._animationController = std::make_unique<game::CharacterAnimationController>(
            character, in.As<std::vector<AnimationSequenceContainer>>());
    });
}

// Starts with an empty controller, so that a character whose data has no sequences can still use
// _animationController without a null check.
Character::Character()
    : _animationController(
          std::make_unique<game::CharacterAnimationController>(*this, std::vector<AnimationSequenceContainer>()))
{
}

Character::~Character() = default;

// Objects that the data does not name default to the character's own node. This comes first
// because the puppet and the flat figure are looked up below the rotation object. Those two and
// the collider may be missing, and their users check for it.
void Character::OnCreated()
{
    if (!_moveObject)
        _moveObject = GetNode();
    if (!_rotateObject)
        _rotateObject = GetNode();
    _puppet = _rotateObject->GetInChildren<engine::Puppet>();
    _flatFigure = _rotateObject->GetInChildren<engine::ClipPlayer>();
    _collider = GetNode().GetInChildren<engine::BoxCollider2D>();
}

void Character::OnStarted()
{
    // Gives the first Update a real position to measure from, so that the placing of the character
    // does not count as movement.
    _lastPosition = Vec2(MoveObject().Position());
}

void Character::OnDisabled()
{
    if (_behaviour)
        _behaviour->Pause();
}

void Character::OnDestroyed()
{
    // A path dies with the one who walks it.
    if (BasePathComponent* path = _currentPath.Get())
        path->Abandon();
    if (_behaviour)
        _behaviour->Dispose();
    _behaviour.reset();
    _nextBehaviour.reset();
}

Node& Character::MoveObject() const
{
    return *_moveObject;
}

Node& Character::RotationObject() const
{
    return *_rotateObject;
}

const std::string& Character::UniqueId() const
{
    // Returned by reference, so the empty name has to outlive the call.
    static const std::string none;
    const auto* unique = GetNode().Get<UniqueCharacterComponent>();
    return unique ? unique->UniqueCharacterId() : none;
}

// Changes only the pace of the animation. An `animSpeed` of -1 means the same as `speed`: (2, -1)
// plays at 2 and (2, 1.5) at 1.5. Flat characters are left alone.
void Character::ChangeSpeed(float speed, float animSpeed)
{
    if (!_is2dChar)
        ChangeAnimationMultiply(animSpeed == -1 ? speed : animSpeed);
}

void Character::ChangeAnimationMultiply(float multiply)
{
    if (engine::Puppet* puppet = _puppet.Get(); puppet && !_is2dChar)
        puppet->SetTimeScale(multiply);
}

void Character::Init(std::shared_ptr<CharacterBehaviour> behaviour)
{
    Apply(std::move(behaviour), false);
}

void Character::SetBehaviour(std::shared_ptr<CharacterBehaviour> behaviour)
{
    Apply(std::move(behaviour), true);
}

// There is one waiting place, so a second change during the same step overwrites the first and the
// last one wins.
void Character::Apply(std::shared_ptr<CharacterBehaviour> behaviour, bool keepPath)
{
    if (_stepping) {
        // The one that steps now may be the one replaced: it goes when its step has ended.
        _nextBehaviour.emplace(std::move(behaviour), keepPath);
        return;
    }
    // Setting the current behaviour again must not dispose it, since it goes on being used.
    if (_behaviour && _behaviour != behaviour)
        _behaviour->Dispose();
    if (!keepPath)
        ChangePath(nullptr);
    _behaviour = std::move(behaviour);
}

void Character::FixedUpdate()
{
    if (!_behaviour)
        return;
    // A copy keeps the behaviour alive to the end of its step, even if OnDestroyed resets the
    // member meanwhile.
    const std::shared_ptr<CharacterBehaviour> current = _behaviour;
    _stepping = true;
    current->LocalUpdate();
    _stepping = false;
    // Runs only once _stepping is off again; otherwise Apply would put the change back into the
    // waiting place and the loop would not end.
    while (_nextBehaviour) {
        auto [next, keepPath] = std::move(*_nextBehaviour);
        _nextBehaviour.reset();
        Apply(std::move(next), keepPath);
    }
}

void Character::Update()
{
    FaceTheWay();
}

void Character::FaceTheWay()
{
    const Vec2 position = Vec2(MoveObject().Position());
    const Vec2 moved = position - _lastPosition;
    // Updated even when the character counts as still, so distances do not add up over frames:
    // steps of 0.04 never turn it, however many follow one another.
    _lastPosition = position;
    if (!_currentPath || glm::length(moved) < StillDistance)
        return;
    // The sign of the x scale mirrors the figure, while its absolute value keeps the size.
    // Movement that is almost vertical leaves the side it faces unchanged.
    if (_is2dChar) {
        // A flat figure never turns; it looks the way it flies.
        if (engine::ClipPlayer* figure = _flatFigure.Get(); figure && std::abs(moved.x) > StillDistance) {
            Node& node = figure->GetNode();
            const Vec3 scale = node.LocalScale();
            node.SetLocalScale(Vec3(moved.x < 0 ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z));
        }
        return;
    }
    // With x as the first argument of atan2, 0 points along +y and the angle grows towards +x: a
    // move to +x gives 90, and one to -x gives -90, wrapped to 270.
    const float heading = Wrapped(std::atan2(moved.x, moved.y) * 180 / std::numbers::pi_v<float>);
    const Vec3 angles = RotationObject().LocalEulerAngles();
    RotationObject().SetLocalEulerAngles({angles.x, heading, 0});
}

void Character::Hide(bool hide)
{
    if (hide) {
        if (_behaviour)
            _behaviour->Pause();
        // The news of hiding goes out later through the dispatcher, when the character may no
        // longer exist, hence the check of the Ref. The news of showing is sent at once.
        CoroutineHelper::Instance().AddToDispatch([self = Ref<Character>(this)] {
            if (self)
                EventAggregator::Invoke(HiddenCharacter{.Character = self, .Hidden = true});
        });
        SetActive(false);
        return;
    }
    SetActive(true);
    if (_behaviour)
        _behaviour->Unpause();
    EventAggregator::Invoke(HiddenCharacter{.Character = Ref<Character>(this), .Hidden = false});
}

void Character::SetState(const CharacterStateData& data)
{
    GetNode().SetPosition(data.Position);
    // Only the heading comes from the data; the tilt of the rotation object is kept.
    const float tilt = RotationObject().LocalEulerAngles().x;
    RotationObject().SetLocalEulerAngles({tilt, data.RotateAngle, 0});
    SetActive(true);
    if (_puppet)
        _puppet->SnapHeading();
    _animationController->HideItems();
    _animationController->PlayAnimation(data.AnimationId);
    _rotateAngle = data.RotateAngle;
}

void Character::ChangeAnimation(const CharacterAnimationContainer& request, std::function<void()> play)
{
    _currentAnimation = request.AnimationKey;
    // Without a behaviour nothing could play the request, so an idle one is made around the same
    // animation.
    if (!_behaviour) {
        auto step = std::make_shared<ScenarioStepModel::CreatePersonageScenarioStep>();
        step->AnimationKey = request.AnimationKey;
        Init(std::make_shared<ScenarioIdleBehaviour>(*this, step));
    }
    // A behaviour that waits for the end of the step is about to take over, so it gets the request
    // rather than the one being replaced. If the waiting one is null, the request goes no further.
    const std::shared_ptr<CharacterBehaviour> behaviour = _nextBehaviour ? _nextBehaviour->first : _behaviour;
    if (behaviour)
        behaviour->SetAnimation(request, [play = std::move(play)] {
            if (play)
                play();
        });
}

// Stops the former path unless it is set again; null only ends the walk, without calling
// StopMoving.
void Character::ChangePath(BasePathComponent* path)
{
    if (BasePathComponent* current = _currentPath.Get(); current && current != path)
        current->Stop();
    _currentPath = path;
}

void Character::EndPath()
{
    BasePathComponent* current = _currentPath.Get();
    if (!current)
        return;
    // Cleared before Stop, so that a call leading back here finds no path and StopMoving is not
    // called twice.
    _currentPath = nullptr;
    current->Stop();
    if (StopMoving)
        StopMoving();
}

// Unlike EndPath, this abandons the path instead of stopping it, does not call StopMoving, and
// puts the animation back to its normal pace.
void Character::AbandonPath()
{
    if (BasePathComponent* path = _currentPath.Get())
        path->Abandon();
    _currentPath = nullptr;
    ChangeAnimationMultiply(1);
}

void Character::Speech(bool speech)
{
    _isSpeech = speech;
    // Called on every switch to false, even when no speech was under way.
    if (!speech && SpeechEnd)
        SpeechEnd();
}

void Character::ChangeQuestBehaviour(std::shared_ptr<QuestPersonageState> state)
{
    ChangeBehaviour.Raise(std::move(state));
}

// Gives a world point, not a distance. A collider node at (3, 1) with offset (0, 1) and size (2,
// 4) gives (3 + 0 + 1, 1 + 1 + 2) = (4, 4).
Vec2 Character::Offset() const
{
    const engine::BoxCollider2D* collider = _collider.Get();
    if (!collider)
        return Vec2(RotationObject().Position());
    const Vec2 at = Vec2(collider->GetNode().Position());
    return at + collider->Offset() + collider->Size() / 2.f;
}

Node& Character::ColliderTransform() const
{
    const engine::BoxCollider2D* collider = _collider.Get();
    return collider ? collider->GetNode() : RotationObject();
}

std::string Character::GetDebugInfo() const
{
    if (!_behaviour)
        return "Behaviour: none";
    // Taken as a reference so that typeid names the actual derived behaviour.
    const CharacterBehaviour& behaviour = *_behaviour;
    return fmt::format("Behaviour: {}, Current state: {}", engine::TypeName(typeid(behaviour)),
                       behaviour.GetCurrentState());
}

IKHelper* Character::GetIKHelper() const
{
    return GetNode().GetInChildren<IKHelper>();
}

Node& Character::GetSkinnedMeshRenderCopy()
{
    // The copy is made on first use and then shared by later calls; one that is gone or doomed is
    // replaced by a new child.
    if (Node* copy = _meshCopy.Get(); copy && !copy->IsDoomed())
        return *copy;
    Node& copy = GetNode().AddChild("SkinPlaceHolder");
    copy.Add<SkinnedMeshHelper>().Copy(*this);
    _meshCopy = copy;
    return copy;
}

} // namespace game
