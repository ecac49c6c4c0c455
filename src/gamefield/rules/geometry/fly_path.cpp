/*
 * Derives the ends, the turning and the duration of a spiral flight from the start and target
 * alone, keeping no state. The aim lies StartRadius to one side of the target, and the final
 * centre lies FinalRadius short of the aim. The arm between those two gives the final angle, from
 * which distance and then time follow.
 */
#include "gamefield/rules/geometry/fly_path.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

namespace game::FlyPath {
namespace {

// This is the circumference at the mean radius, 2 * pi * 450 or about 2827. Multiplied by degrees
// it gives 360 times the arc length, and DistancePerSecond is on the same scale: 2700 board units
// a second.
constexpr float DistancePerDegree = (StartRadius + FinalRadius) * std::numbers::pi_v<float>;
constexpr float DistancePerSecond = 972'000;
/// The unit vector at `StartAngleDegrees`.
constexpr glm::vec2 StartHeading{0.7193398f, -0.6946584f};

glm::vec2 UnitVector(glm::vec2 from, glm::vec2 to)
{
    return from == to ? glm::vec2{} : glm::normalize(to - from);
}

float SignedAngleDegrees(glm::vec2 from, glm::vec2 to)
{
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace

bool isCcv(glm::vec2 start, glm::vec2 target)
{
    const glm::vec2 way = target - start;
    // True when x and y of the way add up to more than zero: (300, -100) gives true, (-300, 100)
    // false.
    return way.y > -way.x;
}

glm::vec2 GetStartPosition(glm::vec2 start, glm::vec2 target)
{
    return start + StartRadius * (isCcv(start, target) ? -StartHeading : StartHeading);
}

glm::vec2 GetAimOffstep(glm::vec2 start, glm::vec2 target)
{
    const glm::vec2 centre = GetStartPosition(start, target);
    const glm::vec2 heading = UnitVector(centre, target);
    const glm::vec2 aside = StartRadius * glm::vec2(-heading.y, heading.x);
    return isCcv(centre, target) ? -aside : aside;
}

glm::vec2 GetFinalPosition(glm::vec2 start, glm::vec2 target)
{
    const glm::vec2 aim = target + GetAimOffstep(start, target);
    return aim - FinalRadius * UnitVector(GetStartPosition(start, target), aim);
}

float GetFinalRotationAngle(glm::vec2 start, glm::vec2 target)
{
    const glm::vec2 arm = target + GetAimOffstep(start, target) - GetFinalPosition(start, target);
    // The arm's angle is within 180 either way, so the result runs from 180 to 540 and always
    // exceeds the start angle.
    return SignedAngleDegrees({isCcv(start, target) ? 1 : -1, 0}, arm) + 360;
}

float GetDistance(glm::vec2 start, glm::vec2 target)
{
    return std::abs(GetFinalRotationAngle(start, target) - StartAngleDegrees) * DistancePerDegree;
}

float getFlyTime(glm::vec2 start, glm::vec2 target)
{
    // A final angle of 360 means a turn of 404 degrees, about 1.18 seconds, or 1.48 with the
    // take-off.
    return GetDistance(start, target) / DistancePerSecond + TakeOffSeconds;
}

} // namespace game::FlyPath
