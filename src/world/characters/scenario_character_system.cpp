/*
 * Applies scenario steps to characters in two ways: over time, through a behaviour handed to the
 * character, or at once, by setting its position and heading. A played step is copied into a
 * behaviour whose LocalUpdate goes from DEFAULT through PREPARE to MOVE or ROTATE and ends in
 * COMPLETE; a path reports its end by calling back Arrive, which may add a last turn. The
 * immediate methods work out the same end point and end angle from the step, so a change to one
 * side has to be matched in the other. Speech runs apart from both, as a coroutine that outlives
 * the call that starts it.
 */
#include "world/characters/scenario_character_system.h"
#include "world/scene/world_events.h"

#include "core/hub.h"
#include "engine/scene/node.h"
#include "model/config/system_model.h"
#include "model/world/characters_world_model.h"
#include "model/world/world_model.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"
#include "world/characters/ik_helper.h"
#include "world/paths/path_component.h"
#include "world/paths/path_controller.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

/// The heading at which a character faces the camera, and how fast it turns to it.
constexpr float FaceTheCameraAngle = 135;
constexpr float FaceTheCameraSeconds = 0.3f;
/// A bird that turns at the end of its flight lands this much sooner.
constexpr float LandingTurnSeconds = 1;

/// With a depth of 0 a point's depth is its y.
Vec3 Isometric(Vec3 point)
{
    // (3, 5, 0) becomes (3, 5, 5), while (3, 5, 2) keeps its own depth of 2. An explicit depth of
    // 0 can't be told from none.
    return point.z == 0 ? Vec3(point.x, point.y, point.y) : point;
}

// Gives null for a step of another kind, which lets ChangeScenarioBehaviour test and take the step
// in one condition. The behaviour gets a copy because it goes on reading the step in later frames,
// when the caller's reference may no longer hold.
template <class Kind>
std::shared_ptr<const Kind> CopyOf(const ScenarioStepModel& step)
{
    const auto* kind = dynamic_cast<const Kind*>(&step);
    return kind ? std::make_shared<Kind>(*kind) : nullptr;
}

} // namespace

float ScenarioCharacterSystem::CalcRotateAngle(Vec3 target, Vec3 pos)
{
    // Only x and y count for the heading; depth is dropped. Equal points have no direction and
    // give 0.
    const Vec2 d = Vec2(target) - Vec2(pos);
    if (d == Vec2(0))
        return 0;
    // The arguments are x before y, so the angle is measured from the y axis and grows towards x:
    // (0, 1) gives 0 and (1, 0) gives 90. (-1, 0) comes out as -90 and is brought to 270 below.
    const float degrees = std::atan2(d.x, d.y) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

void ScenarioCharacterSystem::CreateScenarioPersonage(const Step::CreatePersonageScenarioStep& step)
{
    // Looked up before the spawn, so the character set inactive is the one already there and not
    // the newcomer.
    if (UniqueCharacterComponent* unique = _controller.GetUniqCharacterById(step.personageId))
        unique->SetActive(false);
    _controller.CharacterSpawnSystem().SpawnScenarioCharacterOnCoord(step);
}

// Gives null both for a step that concerns no character and for an id that the controller doesn't
// find; callers then do nothing.
Character* ScenarioCharacterSystem::TakeOver(const Step& step)
{
    const auto* characterStep = dynamic_cast<const Step::CharacterScenarioStep*>(&step);
    Character* character = characterStep ? _controller.GetCharacterById(characterStep->personageId) : nullptr;
    // The scenario's pose holds: a turn that a quest asked of the character is dropped.
    if (character && _controller.QuestCharacterSystem())
        _controller.QuestCharacterSystem()->DropTurn(*character);
    return character;
}

void ScenarioCharacterSystem::ChangeScenarioBehaviour(const Step& step)
{
    const auto* characterStep = dynamic_cast<const Step::CharacterScenarioStep*>(&step);
    Character* character = TakeOver(step);
    if (!character)
        return;
    // A failure while a behaviour is built or taken on is logged and goes no further, so one bad
    // step doesn't stop the caller. A step of none of these kinds leaves the character's behaviour
    // as it was, though its quest turn is already dropped.
    try {
        if (auto move = CopyOf<Step::FreeMovePersonageScenarioStep>(step))
            character->Init(
                std::make_shared<ScenarioMoveToPointBehaviour>(*character, move, _controller.PathController()));
        else if (auto path = CopyOf<Step::MovePersonageThrowPathScenarioStep>(step))
            character->Init(std::make_shared<ScenarioPathBehaviour>(*character, path, _controller.PathController()));
        else if (auto rotate = CopyOf<Step::PersonageRotateScenarioStep>(step))
            character->Init(std::make_shared<ScenarioRotateBehaviour>(*character, rotate));
        else if (auto fly = CopyOf<Step::BirdsFly>(step))
            character->Init(std::make_shared<ScenarioBirdsFlyBehaviour>(*character, fly, _controller.PathController()));
    } catch (const std::exception& error) {
        // characterStep can't be null here: TakeOver found a character, which it does only for a
        // step that passes the same cast.
        Log::Error("Не удалось применить стейт {} {} {}", characterStep->personageId, step.delay, error.what());
    }
}

void ScenarioCharacterSystem::EndMove(const Step& step)
{
    FastMoveChar(step);
}

void ScenarioCharacterSystem::FastMoveChar(const Step& step)
{
    Character* character = TakeOver(step);
    if (!character)
        return;
    // An unknown path gives an empty list, which MoveToEndPath turns down, leaving the character
    // in its place.
    const auto pathPoints = [&](std::string_view pathId) {
        const auto model = _controller.PathController().GetPathModelById(pathId);
        return model ? model->WayPoints : std::vector<Vec2>();
    };
    // 0 means that the step asks for no end angle, and the heading of the move itself is kept.
    float endAngle = 0;
    if (const auto* move = dynamic_cast<const Step::FreeMovePersonageScenarioStep*>(&step)) {
        MoveToPoint(*character, move->target);
        endAngle = move->rotateEndAngle;
    } else if (const auto* path = dynamic_cast<const Step::MovePersonageThrowPathScenarioStep*>(&step)) {
        MoveToEndPath(*character, pathPoints(path->pathId), 0);
        // The end angle that the played step turns to, and that the saved state keeps.
        endAngle = path->rotateEndAngle;
    } else if (const auto* fly = dynamic_cast<const Step::BirdsFly*>(&step)) {
        // A target other than the origin wins over the path, the same choice that
        // ScenarioBirdsFlyBehaviour::Prepare makes, so a skipped flight ends where a played one
        // would.
        if (fly->target != Vec3(0))
            MoveToPoint(*character, {fly->target.x, fly->target.y, fly->z_end});
        else
            MoveToEndPath(*character, pathPoints(fly->pathId), fly->z_end);
        endAngle = fly->rotateEndAngle;
    }
    // This comes after the move because MoveToPoint and MoveToEndPath set a heading of their own,
    // which the end angle has to replace.
    if (endAngle != 0)
        character->MoveSystem().FastRotate(endAngle);
    if (endAngle != 0)
        character->SetRotateAngle(endAngle);
    character->CharacterAnimationController().PlayAnimation(AnimationKey::Idle);
}

void ScenarioCharacterSystem::MoveToPoint(Character& character, Vec3 endPoint)
{
    // A flight under way is stopped too: the bird is where it would land.
    character.AbandonPath();
    const Vec3 point = Isometric(endPoint);
    Node& move = character.MoveObject();
    // Taken before the position is set: afterwards both points would be the same and the heading
    // would be 0. From (0, 0) to (4, 0) it is 90.
    const float angle = CalcRotateAngle(point, move.LocalPosition());
    if (!character.Is2dChar()) {
        character.MoveSystem().FastRotate(angle);
        character.SetRotateAngle(angle);
    }
    move.SetLocalPosition(point);
}

bool ScenarioCharacterSystem::MoveToEndPath(Character& character, const std::vector<Vec2>& path, float zEnd)
{
    // The path under way is given up even when the new one is too short and false is returned.
    character.AbandonPath();
    if (path.size() < 2) {
        Log::Warning("{} has no path of two points to the end of, and stays where it is", character.UniqueId());
        return false;
    }
    Vec3 last = Isometric(Vec3(path.back(), 0));
    const Vec3 before = Isometric(Vec3(path[path.size() - 2], 0));
    // The heading is that of the last stretch, wherever the character stands now. For (0, 0), (3,
    // 3), (3, 8) it is 0, from (3, 3) to (3, 8), and the character is put at (3, 8, 8), or at (3,
    // 8, 2) with a zEnd of 2.
    const float angle = CalcRotateAngle(last, before);
    if (zEnd != 0)
        last.z = zEnd;
    if (!character.Is2dChar()) {
        character.MoveSystem().FastRotate(angle);
        character.SetRotateAngle(angle);
    }
    character.MoveObject().SetLocalPosition(last);
    return true;
}

// Here an angle of 0 is a real heading and is applied, unlike the end angles of moves, where it
// stands for none.
void ScenarioCharacterSystem::FastRotate(const Step::PersonageRotateScenarioStep& step)
{
    if (Character* character = TakeOver(step)) {
        character->MoveSystem().FastRotate(step.angle);
        character->SetRotateAngle(step.angle);
    }
}

// A missing character is an error for the caller to handle, not a step to pass over as in the
// moves.
void ScenarioCharacterSystem::PlayAnimation(const Step::PersonageAnimationScenarioStep& step, float duration)
{
    Character* character = _controller.GetCharacterById(step.personageId);
    if (!character)
        throw std::runtime_error(fmt::format("there is no character {} to animate", step.personageId));
    const std::string where = fmt::format("the animation of {} at {} s", step.personageId, step.delay);
    character->CharacterAnimationController().Play({.Duration = duration,
                                                    .PersonageId = step.personageId,
                                                    .RotateToCamera = step.RotateToCamera,
                                                    .AnimationKey = step.AnimationKey,
                                                    .AnimationMode = ReadAnimationMode(step.AnimationMode, where)});
}

void ScenarioCharacterSystem::SetHeadRotation(std::string_view personageId, float angle, float duration)
{
    Character* character = _controller.GetCharacterById(personageId);
    IKHelper* head = character ? character->GetIKHelper() : nullptr;
    // The same exception covers a character that exists but has no IKHelper. ResetHeadRotation, in
    // contrast, lets both cases pass quietly.
    if (!head)
        throw std::runtime_error(fmt::format("there is no character {} to turn the head of", personageId));
    head->SetHeadRotation(angle, duration);
}

void ScenarioCharacterSystem::ResetHeadRotation(std::string_view personageId)
{
    Character* character = _controller.GetCharacterById(personageId);
    if (IKHelper* head = character ? character->GetIKHelper() : nullptr)
        head->ResetHeadRotation();
}

void ScenarioCharacterSystem::HideCharacter(std::string_view personageId)
{
    _controller.HideCharacterById(personageId);
}

void ScenarioCharacterSystem::SpeechPersonageScenario(std::string_view personageId, std::string_view speechId,
                                                      float duration)
{
    Character* character = _controller.PullById(personageId);
    if (!character) {
        Log::Error("нет персонажа на карте {} ({})", personageId, speechId);
        return;
    }
    // The ids are copied into strings because Speak still runs after this call returns, when the
    // views may point at nothing.
    Speak(*character, std::string(personageId), std::string(speechId), duration);
}

Task<> ScenarioCharacterSystem::Speak(Ref<Character> character, std::string id, std::string speechId, float duration)
{
    character->Speech(true);
    Hub().Get<WorldEvents>().Characters.RaiseCharacterSpeak({.Bearer = Ref<IHaveCollider>(character),
                                                             .TypeOfSpeakReaction = TypeOfSpeakReaction::SCENARIO,
                                                             .BearerID = id,
                                                             .SpeechID = speechId,
                                                             .Duration = duration});
    co_await Delay(duration);
    // The character may have gone during the delay, so the Ref is asked again before it is used.
    if (Character* speaker = character.Get())
        speaker->Speech(false);
}

void ScenarioCharacterSystem::HideSpeechPersonageScenario()
{
    // Only the event is raised. A Speak that is waiting is not cut short and still calls
    // Speech(false) when its delay ends.
    Hub().Get<WorldEvents>().Characters.HideCharacterSpeak();
}

ScenarioIdleBehaviour::ScenarioIdleBehaviour(Character& character,
                                             std::shared_ptr<const ScenarioStepModel::CreatePersonageScenarioStep> step)
    : ScenarioBehaviour(character, step)
{
    character.CharacterAnimationController().PlayAnimation(step->AnimationKey);
}

// After a pause the character goes to Idle, not back to the key of its step.
void ScenarioIdleBehaviour::Unpause()
{
    ScenarioBehaviour::Unpause();
    if (Character* character = Owner())
        character->CharacterAnimationController().PlayAnimation(AnimationKey::Idle);
}

// `paths` may be null for a behaviour whose Prepare needs no path, as with
// ScenarioRotateBehaviour.
ScenarioMovingBehaviour::ScenarioMovingBehaviour(Character& character, std::shared_ptr<const ScenarioStepModel> step,
                                                 PathController* paths)
    : ScenarioBehaviour(character, std::move(step)), _pathController(paths)
{
}

// Takes one state a call, so Prepare runs on the call after DEFAULT is seen. MOVE has no case
// because the path drives it and Arrive ends it. Unpause returns to DEFAULT, so a paused move or
// turn is prepared again from the start, with the step's full duration.
void ScenarioMovingBehaviour::LocalUpdate()
{
    switch (_state) {
    case ScenarioBehaviourState::DEFAULT: _state = ScenarioBehaviourState::PREPARE; break;
    case ScenarioBehaviourState::PREPARE: Prepare(); break;
    case ScenarioBehaviourState::ROTATE: Rotate(); break;
    default: break;
    }
}

// A request for a character that is not active in the scene is dropped, not kept for later.
void ScenarioMovingBehaviour::SetAnimation(const CharacterAnimationContainer&, std::function<void()> play)
{
    if (Character* character = Owner(); character && character->GetNode().IsActiveInHierarchy())
        play();
}

void ScenarioMovingBehaviour::Arrive()
{
    Character* character = Owner();
    if (!character || IsDisposed())
        return;
    // Records the heading that the path left the character with, which stands if there is no end
    // angle.
    character->SetRotateAngle(character->RotationObject().LocalEulerAngles().y);
    if (EndAngle() == 0) {
        _state = ScenarioBehaviourState::COMPLETE;
        return;
    }
    // ROTATE is entered only after a ResetRotate, here as in the other places that start a turn.
    character->MoveSystem().ResetRotate();
    _rotateAngle = EndAngle();
    _rotateSpeed = character->RotationSpeed();
    _animationKey = character->CharacterAnimationController().GetRotationKey(_rotateAngle);
    character->CharacterAnimationController().PlayAnimation(_animationKey);
    character->SetRotateAngle(_rotateAngle);
    _state = ScenarioBehaviourState::ROTATE;
}

std::function<void()> ScenarioMovingBehaviour::Arrival()
{
    // The weak pointer keeps the path's callback from holding the behaviour alive, and a late call
    // does nothing. weak_from_this is empty until a shared_ptr owns the object, so this works from
    // Prepare but not from a constructor.
    return [self = weak_from_this()] {
        if (const auto behaviour = self.lock())
            static_cast<ScenarioMovingBehaviour&>(*behaviour).Arrive();
    };
}

void ScenarioMovingBehaviour::Rotate()
{
    Character* character = Owner();
    if (!character)
        return;
    // Called again at each update while the state is ROTATE, until the callback moves it to
    // COMPLETE. The callback holds locals by reference, so it is valid only during this call.
    character->MoveSystem().RotateByAngle(_rotateAngle, _rotateSpeed, [&] {
        CharacterAnimationController& animation = character->CharacterAnimationController();
        animation.PlayAnimation(_turnsWhole ? animation.GetIdleKey() : AnimationKey::Idle);
        _state = ScenarioBehaviourState::COMPLETE;
    });
}

ScenarioMoveToPointBehaviour::ScenarioMoveToPointBehaviour(
    Character& character, std::shared_ptr<const ScenarioStepModel::FreeMovePersonageScenarioStep> step,
    PathController& paths)
    : ScenarioMovingBehaviour(character, step, &paths), _step(std::move(step))
{
}

void ScenarioMoveToPointBehaviour::Prepare()
{
    Character& character = *Owner();
    // The custom path has the target as its single point. If no PathComponent comes back, the step
    // completes at once instead of waiting for an arrival that would not come.
    auto* path =
        dynamic_cast<PathComponent*>(_pathController->ApplyCustomPath({_step->target}, PathKind::PathComponent));
    if (!path) {
        _state = ScenarioBehaviourState::COMPLETE;
        return;
    }
    character.ChangePath(path);
    _animationKey = _step->animationKey == AnimationKey::Default ? AnimationKey::Walk : _step->animationKey;
    // Set before Play: should the arrival be called from within Play, the state that Arrive sets
    // is not overwritten with MOVE.
    _state = ScenarioBehaviourState::MOVE;
    path->Play(character, _step->duration, _animationKey, Arrival());
}

void ScenarioMoveToPointBehaviour::SetAnimation(const CharacterAnimationContainer& request, std::function<void()> play)
{
    Character* character = Owner();
    if (!character || !character->GetNode().IsActiveInHierarchy())
        return;
    if (!request.RotateToCamera) {
        play();
        return;
    }
    // It turns to face the camera, and then stands.
    character->MoveSystem().ResetRotate();
    // Stands in for the character's RotationSpeed, which the other turns use. `play` is not called
    // on this branch; the next LocalUpdate turns the character and Rotate ends with Idle.
    _rotateSpeed = FaceTheCameraSeconds;
    _rotateAngle = FaceTheCameraAngle;
    _animationKey = request.AnimationKey;
    _state = ScenarioBehaviourState::ROTATE;
}

ScenarioPathBehaviour::ScenarioPathBehaviour(
    Character& character, std::shared_ptr<const ScenarioStepModel::MovePersonageThrowPathScenarioStep> step,
    PathController& paths)
    : ScenarioMovingBehaviour(character, step, &paths), _step(std::move(step))
{
}

void ScenarioPathBehaviour::Prepare()
{
    Character& character = *Owner();
    // The path is found by the id in the step; an unknown one completes the step with the
    // character where it was.
    PathComponent* path = _pathController->GetPathById(_step->pathId);
    if (!path) {
        _state = ScenarioBehaviourState::COMPLETE;
        return;
    }
    character.ChangePath(path);
    _animationKey = _step->AnimationKey == AnimationKey::Default ? AnimationKey::Walk : _step->AnimationKey;
    _state = ScenarioBehaviourState::MOVE;
    path->Play(character, _step->duration, _animationKey, Arrival());
}

ScenarioBirdsFlyBehaviour::ScenarioBirdsFlyBehaviour(Character& character,
                                                     std::shared_ptr<const ScenarioStepModel::BirdsFly> step,
                                                     PathController& paths)
    : ScenarioMovingBehaviour(character, step, &paths), _step(std::move(step))
{
}

void ScenarioBirdsFlyBehaviour::Prepare()
{
    Character& character = *Owner();
    game::PathController& paths = *_pathController;
    FlyPathComponent* path =
        _step->target != Vec3(0)
            ? dynamic_cast<FlyPathComponent*>(paths.ApplyCustomPath({_step->target}, PathKind::FlyPathComponent))
            : paths.GetPathFlyById(_step->pathId);
    if (!path) {
        _state = ScenarioBehaviourState::COMPLETE;
        return;
    }
    character.ChangePath(path);
    // The turn after landing has to fit into the step's duration: with 6 seconds and an end angle
    // the flight takes 5 and leaves 1 for the turn.
    const float seconds = _step->rotateEndAngle != 0 ? _step->duration - LandingTurnSeconds : _step->duration;
    _state = ScenarioBehaviourState::MOVE;
    path->Play(character, _step->z_up, _step->z_end, seconds, Arrival());
}

ScenarioRotateBehaviour::ScenarioRotateBehaviour(
    Character& character, std::shared_ptr<const ScenarioStepModel::PersonageRotateScenarioStep> step)
    : ScenarioMovingBehaviour(character, step, nullptr), _step(std::move(step))
{
    // Makes Rotate finish with the controller's GetIdleKey, where the turn at the end of a move
    // finishes with AnimationKey::Idle.
    _turnsWhole = true;
}

// There is no move, so the state goes straight to ROTATE and Arrive is not involved. The step's
// own key is played during the turn unless it is Default, in which case the key is picked by the
// angle.
void ScenarioRotateBehaviour::Prepare()
{
    Character& character = *Owner();
    _rotateAngle = _step->angle;
    _rotateSpeed = character.RotationSpeed();
    CharacterAnimationController& animation = character.CharacterAnimationController();
    animation.PlayAnimation(_step->animationKey == AnimationKey::Default ? animation.GetRotationKey(_step->angle)
                                                                         : _step->animationKey);
    character.SetRotateAngle(_step->angle);
    character.MoveSystem().ResetRotate();
    _state = ScenarioBehaviourState::ROTATE;
}

} // namespace game
