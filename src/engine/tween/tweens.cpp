/*
 * Makes tweens from a getter, a setter and an end value, all carried as `Vec4`, and hands them to
 * the current player. Node tweens pick a `Property` and go through `Whole` or `OneAxis`; plain
 * numbers and colours bring their own functions; all of them meet in `Start`. An optional route
 * decides the value at each share, which gives jumps, turns, paths and punches. The functions at
 * the end look tweens up in the player again by target or id.
 */
#include "engine/tween/tweens.h"

#include "engine/render/material.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

using detail::ValueTween;
using Route = ValueTween::Route;

// Unscoped, so that a value can index a vector directly.
enum Axis { X, Y, Z };

/// One vector of a node.
struct Property {
    // Plain function pointers let the properties below be constants that outlive every tween,
    // which the lambdas in `Whole` and `OneAxis` rely on.
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

constexpr Property WorldPosition{[](const Node& node) { return node.Position(); },
                                 [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Property LocalPosition{[](const Node& node) { return node.LocalPosition(); },
                                 [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
// Only two numbers exist here, so z is filled with 0 to fit the common shape.
constexpr Property AnchoredPosition{[](const Node& node) { return Vec3(node.AnchoredPosition(), 0); },
                                    [](Node& node, Vec3 value) { node.SetAnchoredPosition(value); }};
constexpr Property LocalScale{[](const Node& node) { return node.LocalScale(); },
                              [](Node& node, Vec3 value) { node.SetLocalScale(value); }};
constexpr Property Angles{[](const Node& node) { return node.LocalEulerAngles(); },
                          [](Node& node, Vec3 value) { node.SetLocalEulerAngles(value); }};
constexpr Property Size{[](const Node& node) { return Vec3(node.SizeDelta(), 0); },
                        [](Node& node, Vec3 value) { node.SetSizeDelta(value); }};

// The target is both what `Find` matches and what the tween's life hangs on, so whatever the
// getter and setter refer to must live as long as it does.
Tween Start(const Object& target, ValueTween::Getter get, ValueTween::Setter set, Vec4 to, float seconds,
            Route route = {})
{
    return TweenPlayer::Current().Add(
        std::make_shared<ValueTween>(target, std::move(get), std::move(set), to, seconds, std::move(route)));
}

// The node and the property are captured by reference. The node is the target, so the tween ends
// with it; the property must be one of the constants above and never a temporary.
Tween Whole(Node& node, const Property& property, Vec3 to, float seconds, Route route = {})
{
    return Start(
        node, [&] { return Vec4(property.get(node), 0); }, [&](Vec4 value) { property.set(node, value); }, Vec4(to, 0),
        seconds, std::move(route));
}

/// Leaves the other axes to other tweens.
Tween OneAxis(Node& node, const Property& property, Axis axis, float to, float seconds, Route route = {})
{
    // Reads the vector afresh at each step. A copy kept from the start would undo what a tween of
    // another axis has done since.
    const auto set = [&, axis](Vec4 value) {
        Vec3 whole = property.get(node);
        whole[axis] = value.x;
        property.set(node, whole);
    };
    return Start(node, [&, axis] { return Vec4(property.get(node)[axis]); }, set, Vec4(to), seconds, std::move(route));
}

// Adds a parabola in y to the straight line. With height 2 and two jumps, share 0.25 is phase 0.5,
// and 4 * 2 * 0.5 * 0.5 gives the full rise of 2. At share 1 the phase is 0 again, so the last arc
// lands on the target.
Route Arcs(float height, int jumps)
{
    return [=](Vec4 from, Vec4 to, float share) {
        const float phase = glm::fract(share * float(jumps));
        return glm::mix(from, to, share) + Vec4(0, 4 * height * phase * (1 - phase), 0, 0);
    };
}

Vec4 ShortestTurn(Vec4 from, Vec4 to, float share)
{
    // Brings the difference into -180 up to but not including 180. From 350 to 10 it is -340,
    // which becomes 20, so the turn goes on through 360. A half turn goes the negative way.
    const Vec4 turn = glm::mod(to - from + 180.f, 360.f) - 180.f;
    // Ends on the angle asked for: 10 in that example, and not 370.
    return share == 1 ? to : from + turn * share;
}

Tween Along(Node& node, const Property& property, std::vector<Vec3> points, PathType type, float seconds)
{
    // The first point is not known until the tween starts.
    points.insert(points.begin(), Vec3(0));
    // Copied out before the lambda takes the points, since the order in which arguments are
    // evaluated is not fixed.
    const Vec3 end = points.back();
    return Whole(
        node, property, end, seconds,
        [points = std::move(points), type, path = std::optional<Path>()](Vec4 from, Vec4, float share) mutable {
            // Built on the first call, when the start value is at hand, and kept. Later loops and
            // replays follow the same path, whatever `from` they are given.
            if (!path) {
                points.front() = from;
                path.emplace(std::move(points), type);
            }
            return Vec4(path->PointAt(share), 0);
        });
}

/// Swings to either side in turn, each swing shorter than the last and a little slower.
Route Punch(Vec4 amount, float seconds, Spring spring)
{
    // The small addition keeps a product just short of a whole number from losing a swing. Two is
    // the least: one out and one back.
    const int swings = std::max(2, int(float(spring.vibrato) * seconds + 0.001f));
    // Where swing n ends, as a part of the amount. Four swings with elasticity 1 end at 1, -0.75,
    // 0.5 and 0; with elasticity 0 the even ones stop at rest and never cross over.
    const auto reach = [=](int swing) {
        if (swing == 0 || swing == swings)
            return 0.f;
        return (1 - float(swing - 1) / float(swings)) * (swing % 2 == 1 ? 1 : -spring.elasticity);
    };
    return [=](Vec4 from, Vec4, float share) {
        // Swing n takes n units of time.
        float units = share * float(swings * (swings + 1)) / 2;
        // Takes off whole swings until the current one is found. Four swings make 10 units; share
        // 0.5 is 5 units, less 1 and 2 leaves 2, so swing 3 is two thirds done. The bound on
        // `swing` keeps rounding from running past the last one.
        int swing = 1;
        while (swing < swings && units > float(swing))
            units -= float(swing++);
        return from + amount * Lerp(reach(swing - 1), reach(swing), ApplyEase(Ease::OutQuad, units / float(swing)));
    };
}

// An empty reference is caught here, before it would be dereferenced.
std::vector<Tween> TweensOf(Owner target)
{
    return target ? TweenPlayer::Current().Find(*target) : std::vector<Tween>();
}

} // namespace

Tween Move(NodeRef node, Vec3 to, float seconds)
{
    return Whole(*node, WorldPosition, to, seconds);
}

Tween MoveX(NodeRef node, float to, float seconds)
{
    return OneAxis(*node, WorldPosition, X, to, seconds);
}

Tween MoveY(NodeRef node, float to, float seconds)
{
    return OneAxis(*node, WorldPosition, Y, to, seconds);
}

Tween LocalMove(NodeRef node, Vec3 to, float seconds)
{
    return Whole(*node, LocalPosition, to, seconds);
}

Tween LocalMoveX(NodeRef node, float to, float seconds)
{
    return OneAxis(*node, LocalPosition, X, to, seconds);
}

Tween LocalMoveY(NodeRef node, float to, float seconds)
{
    return OneAxis(*node, LocalPosition, Y, to, seconds);
}

Tween AnchoredMove(NodeRef node, Vec2 to, float seconds)
{
    return Whole(*node, AnchoredPosition, Vec3(to, 0), seconds);
}

Tween AnchoredMoveX(NodeRef node, float to, float seconds)
{
    return OneAxis(*node, AnchoredPosition, X, to, seconds);
}

Tween AnchoredMoveY(NodeRef node, float to, float seconds)
{
    return OneAxis(*node, AnchoredPosition, Y, to, seconds);
}

Tween Scale(NodeRef node, Vec3 to, float seconds)
{
    return Whole(*node, LocalScale, to, seconds);
}

Tween ScaleX(NodeRef node, float to, float seconds)
{
    return OneAxis(*node, LocalScale, X, to, seconds);
}

Tween ScaleY(NodeRef node, float to, float seconds)
{
    return OneAxis(*node, LocalScale, Y, to, seconds);
}

Tween Scale(NodeRef node, float to, float seconds)
{
    return Scale(node, Vec3(to), seconds);
}

Tween SizeDelta(NodeRef node, Vec2 to, float seconds)
{
    return Whole(*node, Size, Vec3(to, 0), seconds);
}

Tween Jump(NodeRef node, Vec3 to, float height, float seconds, int jumps)
{
    return Whole(*node, WorldPosition, to, seconds, Arcs(height, jumps));
}

Tween MoveAlong(NodeRef node, std::vector<Vec3> points, PathType type, float seconds)
{
    return Along(*node, WorldPosition, std::move(points), type, seconds);
}

// The arcs rise along y of the parent's space, so a turned parent tilts them.
Tween LocalJump(NodeRef node, Vec3 to, float height, float seconds, int jumps)
{
    return Whole(*node, LocalPosition, to, seconds, Arcs(height, jumps));
}

Tween LocalMoveAlong(NodeRef node, std::vector<Vec3> points, PathType type, float seconds)
{
    return Along(*node, LocalPosition, std::move(points), type, seconds);
}

// Each of the three angles takes its own shortest way.
Tween Rotate(NodeRef node, Vec3 degrees, float seconds)
{
    return Whole(*node, Angles, degrees, seconds, ShortestTurn);
}

Tween Rotate(NodeRef node, float degrees, float seconds)
{
    return OneAxis(*node, Angles, Z, degrees, seconds, ShortestTurn);
}

// Without a route the number itself is blended, so 0 to 720 makes two full turns, where
// `ShortestTurn` would find no difference to cover.
Tween Spin(NodeRef node, float degrees, float seconds)
{
    return OneAxis(*node, Angles, Z, degrees, seconds);
}

// The end value is left empty because `Punch` ignores it and comes back to the start. The ease is
// linear because each swing is already eased on its own; another on top would distort their
// timing.
Tween PunchPosition(NodeRef node, Vec3 amount, float seconds, Spring spring)
{
    return Whole(*node, LocalPosition, {}, seconds, Punch(Vec4(amount, 0), seconds, spring)).Eased(Ease::Linear);
}

Tween PunchScale(NodeRef node, Vec3 amount, float seconds, Spring spring)
{
    return Whole(*node, LocalScale, {}, seconds, Punch(Vec4(amount, 0), seconds, spring)).Eased(Ease::Linear);
}

// The same strike about the view axis alone, leaving the other two angles free.
Tween PunchRotation(NodeRef node, float degrees, float seconds, Spring spring)
{
    return OneAxis(*node, Angles, Z, 0, seconds, Punch(Vec4(degrees), seconds, spring)).Eased(Ease::Linear);
}

// The fixed start is wrapped as a getter, so it does not depend on what the owner shows at the
// time.
Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> set)
{
    return Float(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds)
{
    // The number fills all four components, but only x is handed back to `set`.
    return Start(
        *owner, [get = std::move(get)] { return Vec4(get()); }, [set = std::move(set)](Vec4 value) { set(value.x); },
        Vec4(to), seconds);
}

Tween Colour(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds)
{
    const auto numbers = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    return Start(
        *owner, [numbers, get = std::move(get)] { return numbers(get()); },
        [set = std::move(set)](Vec4 value) { set({value.r, value.g, value.b, value.a}); }, numbers(to), seconds);
}

// The lambdas hold copies of the pointer and the name, so the material lives at least as long as
// they do. The owner only decides how long the tween lasts.
Tween MaterialFloat(Owner owner, std::shared_ptr<Material> material, std::string property, float to, float seconds)
{
    return Float(
        owner, [=] { return material->GetFloat(property); }, [=](float value) { material->SetFloat(property, value); },
        to, seconds);
}

// `Find` returns a list of handles of its own, so the player's list is not what is being walked
// while tweens are killed.
void Kill(Owner target)
{
    std::ranges::for_each(TweensOf(target), &Tween::Kill);
}

// An empty id matches nothing, so tweens that were never given one are spared.
void Kill(std::string_view id)
{
    std::ranges::for_each(TweenPlayer::Current().Find(id), &Tween::Kill);
}

void CompleteAndKill(Owner target)
{
    std::ranges::for_each(TweensOf(target), &Tween::CompleteAndKill);
}

void CompleteAndKill(std::string_view id)
{
    std::ranges::for_each(TweenPlayer::Current().Find(id), &Tween::CompleteAndKill);
}

// Tweens handed to a sequence are left out by `Find`, so one that moves the target from inside a
// sequence does not count here.
bool IsPlaying(Owner target)
{
    return std::ranges::any_of(TweensOf(target), &Tween::IsPlaying);
}

} // namespace engine::tween
