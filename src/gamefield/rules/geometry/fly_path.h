#pragma once

#include <glm/vec2.hpp>

/// The spiral on which a flying chip travels between two board positions: it circles, ever wider, around a centre that
/// moves from `GetStartPosition` to `GetFinalPosition`. The rules time the strike by it and the effects draw it.
namespace game::FlyPath {

constexpr float TakeOffSeconds = 0.3f;
constexpr float StartRadius = 180;
constexpr float FinalRadius = 720;
constexpr float StartAngleDegrees = -44;

/// Whether the flight turns the other way round.
bool isCcv(glm::vec2 start, glm::vec2 target);
glm::vec2 GetStartPosition(glm::vec2 start, glm::vec2 target);
/// How far beside the target the flight ends.
glm::vec2 GetAimOffstep(glm::vec2 start, glm::vec2 target);
glm::vec2 GetFinalPosition(glm::vec2 start, glm::vec2 target);
/// In degrees.
float GetFinalRotationAngle(glm::vec2 start, glm::vec2 target);
/// A measure of the flight's length, proportional to the angle that it turns through.
float GetDistance(glm::vec2 start, glm::vec2 target);
/// In seconds, the take-off included.
float getFlyTime(glm::vec2 start, glm::vec2 target);

} // namespace game::FlyPath
