/*
 * Walks or flies a character along a list of points and cleans up afterwards. Init stores the
 * points; Play measures the way, has PlanMove turn the distance into a time, and hands both to
 * Move, which starts a tween. When the tween completes, Arrive returns the character to idle,
 * calls the caller's callback and destroys the node. The tween and the reference to the character
 * are shared state, through which Stop, Abandon and Update end a move early. A component serves
 * for one Play after its Init.
 */
#include "world/paths/path_component.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "world/characters/character.h"

namespace game {
namespace {

/// A path's length in world units over this, and over the character's speed, is its walking time.
constexpr float UnitsPerSpeed = 64;
/// A path longer than this is matched to a given duration by the character's speed.
constexpr float MatchedDistance = 100;
/// The mark of a move at the character's own speed.
constexpr float OwnSpeed = -1;

} // namespace

REGISTER_COMPONENT(PathComponent);
REGISTER_COMPONENT(FlyPathComponent);

// The exact -1 is tested first, because it would also pass the test for 0 or less, which means
// arriving at once. At speed 2, 640 units take 640 / 64 / 2 = 5 seconds.
BasePathComponent::Plan BasePathComponent::PlanMove(float distance, float duration, float movingSpeed)
{
    if (duration == OwnSpeed) {
        if (movingSpeed <= 0) {
            Log::Error("A character with a speed of {} cannot walk a path, and arrives at once", movingSpeed);
            return {};
        }
        return {.seconds = distance / UnitsPerSpeed / movingSpeed};
    }
    if (duration <= 0)
        return {};
    // The time stays as given, and the speed is the ratio of the character's own time to it: 640
    // units that take 5 seconds at speed 2 give 2.5 for a duration of 2. Shorter paths leave the
    // speed unset.
    Plan plan{.seconds = duration};
    if (distance > MatchedDistance && movingSpeed > 0)
        plan.speed = distance / UnitsPerSpeed / movingSpeed / duration;
    return plan;
}

std::vector<Vec3> BasePathComponent::GetVector3Points(const std::vector<Vec2>& wayPoints)
{
    std::vector<Vec3> points;
    points.reserve(wayPoints.size());
    for (const Vec2 point : wayPoints)
        points.emplace_back(point, point.y);
    return points;
}

std::vector<Vec3> BasePathComponent::GetVector3Points(const std::vector<Vec3>& wayPoints)
{
    std::vector<Vec3> points = wayPoints;
    for (Vec3& point : points)
        if (point.z == 0)
            point.z = point.y;
    return points;
}

// Sums straight 3D segments, so depth counts too: from (0, 0, 0) to (0, 100, 100) is about 141,
// not 100. Fewer than two points give 0.
float BasePathComponent::CalculatePathDistance(const std::vector<Vec3>& points)
{
    float distance = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        distance += glm::distance(points[i - 1], points[i]);
    return distance;
}

void BasePathComponent::Move(Character& character, std::vector<Vec3> points, Plan plan, std::function<void()> callback)
{
    // Set before the early return below, since Arrive finds the character through it.
    _character = character;
    if (plan.speed)
        character.ChangeSpeed(*plan.speed, OwnSpeed);
    // With no time to spend, the character is put on the last point and Arrive runs right here, so
    // the callback is called before Play returns.
    if (points.empty() || plan.seconds <= 0) {
        if (!points.empty())
            character.MoveObject().SetPosition(points.back());
        return Arrive(callback);
    }
    // The closure owns the callback until the tween completes, and its Ref lets it do nothing if
    // the component has gone by then.
    _tween =
        engine::tween::MoveAlong(character.MoveObject(), std::move(points), engine::PathType::CatmullRom, plan.seconds)
            .Eased(engine::Ease::Linear)
            .OnComplete([self = Ref<BasePathComponent>(this), callback = std::move(callback)] {
                if (self)
                    self->Arrive(callback);
            });
}

void BasePathComponent::Abandon()
{
    _tween.Kill();
    DestroyNode();
}

// Before Play the character reference is empty too, so the test of the tween keeps a component
// that still waits for its Play from being destroyed.
void BasePathComponent::Update()
{
    // A path dies with the one who walks it.
    if (_tween.IsAlive() && !_character)
        Abandon();
}

// The callback comes after EndPath, so it finds the walk already ended, and it is called even if
// the character has gone.
void BasePathComponent::Arrive(const std::function<void()>& callback)
{
    if (Character* character = _character.Get()) {
        character->ChangeAnimationMultiply(1);
        CharacterAnimationController& animation = character->CharacterAnimationController();
        animation.Play({.PersonageId = character->UniqueId(), .AnimationKey = animation.GetIdleKey()});
        character->EndPath();
    }
    if (callback)
        callback();
    DestroyNode();
}

void PathComponent::Init(const PathModel& pathModel)
{
    _id = pathModel.ID;
    _type = pathModel.PathType;
    _points = GetVector3Points(pathModel.WayPoints);
}

void PathComponent::Init(std::string id, game::PathType type, std::vector<Vec3> wayPoints)
{
    _id = std::move(id);
    _type = type;
    _points = GetVector3Points(wayPoints);
}

void PathComponent::Play(Character& character, float duration, AnimationKey animationKey,
                         std::function<void()> callback)
{
    character.CharacterAnimationController().PlayAnimation(animationKey);
    // The start is added for measuring only. Without it a path of one point would have length 0,
    // and at the character's own speed would become a jump instead of a walk.
    std::vector<Vec3> withStart{character.MoveObject().Position()};
    withStart.insert(withStart.end(), _points.begin(), _points.end());
    const Plan plan = PlanMove(CalculatePathDistance(withStart), duration, character.MovingSpeed());
    Move(character, _points, plan, std::move(callback));
}

void PathComponent::Stop()
{
    if (Character* character = _character.Get())
        character->ChangeAnimationMultiply(1);
    _tween.Kill();
    DestroyNode();
}

void FlyPathComponent::Init(const PathModel& pathModel)
{
    _id = pathModel.ID;
    _type = pathModel.PathType;
    // Kept in 2D, since the depths depend on the heights given to Play.
    _wayPoints = pathModel.WayPoints;
}

// With no way points the list stays empty, and Move arrives at once without moving the character.
void FlyPathComponent::Play(Character& character, float zUp, float zDown, float duration,
                            std::function<void()> callback)
{
    const Vec3 start = character.MoveObject().Position();
    std::vector<Vec3> points;
    float distance = 0;
    if (_wayPoints.size() > 1) {
        // High on the way, and down to `zDown` over the end.
        for (std::size_t i = 0; i < _wayPoints.size(); ++i) {
            const Vec2 point = _wayPoints[i];
            points.emplace_back(point, point.y + (i + 1 == _wayPoints.size() ? zDown : zUp));
        }
        std::vector<Vec3> withStart{start};
        withStart.insert(withStart.end(), points.begin(), points.end());
        distance = CalculatePathDistance(withStart);
    } else if (!_wayPoints.empty()) {
        // A flight of a scenario's own: up over the middle of the way, and down at its end.
        const Vec2 end = _wayPoints.front();
        // From (0, 0) to (100, 40) with `zUp` 50 and `zDown` 10, the flight passes (50, 20, 70)
        // and ends at (100, 40, 50).
        const Vec2 middle = (Vec2(start) + end) / 2.f;
        points = {{middle, middle.y + zUp}, {end, end.y + zDown}};
        distance = CalculatePathDistance(points);
    }
    character.CharacterAnimationController().Play(
        {.PersonageId = character.UniqueId(), .AnimationKey = AnimationKey::Walk});
    Move(character, std::move(points), PlanMove(distance, duration, character.MovingSpeed()), std::move(callback));
}

} // namespace game
