#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/story/animation_key.h"
#include "model/world/world_objects.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Character;

/// Moves one character along its points once, tells it when it has arrived, and then destroys itself.
class BasePathComponent : public Component {
public:
    /// How long a move takes, and the walking speed it asks of the character, if any.
    struct Plan {
        float seconds = 0;
        std::optional<float> speed;
    };

    /// With a duration of -1 the character's own speed decides; a longer path than 100 units is matched to a given
    /// duration by the character's speed. A duration of 0 or less, or a character that cannot move, arrives at once.
    static Plan PlanMove(float distance, float duration, float movingSpeed);

    /// Each 2D point lifted to (x, y, y): a point's depth is its y.
    static std::vector<Vec3> GetVector3Points(const std::vector<Vec2>& wayPoints);
    /// A z of 0 becomes the point's y.
    static std::vector<Vec3> GetVector3Points(const std::vector<Vec3>& wayPoints);
    static float CalculatePathDistance(const std::vector<Vec3>& points);

    virtual void Stop() = 0;
    /// Ends the move where it is, telling nobody, and goes: for a character that has gone, or a skipped flight.
    void Abandon();

    const std::string& Id() const { return _id; }

protected:
    /// Moves the character through `points` over the plan's time, and then ends the walk.
    void Move(Character& character, std::vector<Vec3> points, Plan plan, std::function<void()> callback);

    std::string _id;
    game::PathType _type{};
    Ref<Character> _character;
    engine::Tween _tween;

private:
    void Update() override;
    void Arrive(const std::function<void()>& callback);
};

/// A walk along a path of the world, or through points of a scenario's own.
class PathComponent final : public BasePathComponent {
public:
    void Init(const PathModel& pathModel);
    void Init(std::string id, game::PathType type, std::vector<Vec3> wayPoints);

    /// `duration` -1 walks at the character's own speed. The character plays `animationKey` on the way, and its idle
    /// once there.
    void Play(Character& character, float duration, AnimationKey animationKey, std::function<void()> callback);
    /// The character stops where it is.
    void Stop() override;

private:
    std::vector<Vec3> _points;
};

/// A flight to the end of a path: up by `zUp` on the way, down to `zDown` above the end.
class FlyPathComponent final : public BasePathComponent {
public:
    void Init(const PathModel& pathModel);

    void Play(Character& character, float zUp, float zDown, float duration, std::function<void()> callback);
    /// A flight runs to its end.
    void Stop() override {}

private:
    std::vector<Vec2> _wayPoints;
};

} // namespace game
