#pragma once

#include "engine/scene/node.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace engine {
class Material;
}

/// Everything that makes a tween. The first argument is the tween's target: it is found by it, and dies with it.
namespace engine::tween {

using NodeRef = const Ref<Node>&;
using Owner = const Ref<const Object>&;

// In world space.
Tween Move(NodeRef node, Vec3 to, float seconds);
Tween MoveX(NodeRef node, float to, float seconds);
Tween MoveY(NodeRef node, float to, float seconds);

Tween LocalMove(NodeRef node, Vec3 to, float seconds);
Tween LocalMoveX(NodeRef node, float to, float seconds);
Tween LocalMoveY(NodeRef node, float to, float seconds);

Tween AnchoredMove(NodeRef node, Vec2 to, float seconds);
Tween AnchoredMoveX(NodeRef node, float to, float seconds);
Tween AnchoredMoveY(NodeRef node, float to, float seconds);

/// Moves in `jumps` arcs that rise `height` above the straight line.
Tween Jump(NodeRef node, Vec3 to, float height, float seconds, int jumps = 1);
Tween LocalJump(NodeRef node, Vec3 to, float height, float seconds, int jumps = 1);

/// From where the node is through `points`, measured by length.
Tween MoveAlong(NodeRef node, std::vector<Vec3> points, PathType type, float seconds);
Tween LocalMoveAlong(NodeRef node, std::vector<Vec3> points, PathType type, float seconds);

Tween Scale(NodeRef node, Vec3 to, float seconds);
Tween Scale(NodeRef node, float to, float seconds);
Tween ScaleX(NodeRef node, float to, float seconds);
Tween ScaleY(NodeRef node, float to, float seconds);
Tween SizeDelta(NodeRef node, Vec2 to, float seconds);

/// To local angles, the shortest way round.
Tween Rotate(NodeRef node, Vec3 degrees, float seconds);
Tween Rotate(NodeRef node, float degrees, float seconds);

/// To a local angle about the view axis, through as many turns as it takes.
Tween Spin(NodeRef node, float degrees, float seconds);

/// How a punch rings out.
struct Spring {
    /// Swings a second.
    int vibrato = 10;

    /// How far it swings to the other side, from 0 to 1.
    float elasticity = 1;
};

// Strikes out by `amount` and swings back to where it was.
Tween PunchPosition(NodeRef node, Vec3 amount, float seconds, Spring spring = {});
Tween PunchScale(NodeRef node, Vec3 amount, float seconds, Spring spring = {});
Tween PunchRotation(NodeRef node, float degrees, float seconds, Spring spring = {});

/// Any number. `set` is never called once `owner` is gone, so it may capture that.
Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Colour(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

Tween MaterialFloat(Owner owner, std::shared_ptr<Material> material, std::string property, float to, float seconds);

/// The colour of a renderer, an image or a label.
template <std::derived_from<Object> Target>
Tween Tint(Target& target, Color to, float seconds)
{
    return Colour(
        target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, to,
        seconds);
}

/// The opacity of a canvas group, or of anything that has a colour.
template <std::derived_from<Object> Target>
Tween Fade(Target& target, float to, float seconds)
{
    if constexpr (requires { target.SetAlpha(target.Alpha()); })
        return Float(
            target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to,
            seconds);
    else
        return Float(
            target, [&target] { return target.GetColor().a; },
            [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); }, to, seconds);
}

template <class Target>
Tween Tint(const Ref<Target>& target, Color to, float seconds)
{
    return Tint(*target, to, seconds);
}

template <class Target>
Tween Fade(const Ref<Target>& target, float to, float seconds)
{
    return Fade(*target, to, seconds);
}

// These search all tweens; where it matters, keep the handle instead. An empty target has no tweens.
void Kill(Owner target);
void Kill(std::string_view id);
void CompleteAndKill(Owner target);
void CompleteAndKill(std::string_view id);
bool IsPlaying(Owner target);

} // namespace engine::tween
