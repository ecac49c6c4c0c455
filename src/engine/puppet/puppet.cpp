/*
 * Animates a jointed figure and flattens it into one triangle mesh. Update eases the heading
 * towards the node's own and moves the clip's clock; Draw calls Pose, which samples the clip,
 * blends it with the pose kept by Play, walks the joints from parent to child and sorts the shapes
 * by depth for AddSolid to append. The pose, blend and extra yaw arrays hold one entry per joint
 * and are sized in SetSet, so a set must be given before a look, a clip or an item is chosen. The
 * look brings colours, lengths and hidden shapes.
 */
#include "engine/puppet/puppet.h"

#include "engine/json/fields.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Radians = std::numbers::pi_v<float> / 180;
constexpr int BallSegments = 16;
constexpr int CapSegments = 8;
constexpr int DiscSegments = 14;
/// A disc whose face turns further away than this is not drawn.
constexpr float DiscCulling = 0.08f;
/// How the fills are shaded: lighter towards the top left, darker at the rim.
constexpr float HighlightShare = 0.22f;
constexpr float RimShade = 0.86f;
constexpr Color ShadowColor{0.05f, 0.08f, 0.1f, 0.24f};

// glm takes the nine numbers column by column: the second column is where y goes, so 90 degrees
// about x sends y to z.
glm::mat3 TurnX(float degrees)
{
    const float c = std::cos(degrees * Radians), s = std::sin(degrees * Radians);
    return {1, 0, 0, 0, c, s, 0, -s, c};
}

glm::mat3 TurnY(float degrees)
{
    const float c = std::cos(degrees * Radians), s = std::sin(degrees * Radians);
    return {c, 0, -s, 0, 1, 0, s, 0, c};
}

glm::mat3 TurnZ(float degrees)
{
    const float c = std::cos(degrees * Radians), s = std::sin(degrees * Radians);
    return {c, s, 0, -s, c, 0, 0, 0, 1};
}

/// The difference from `from` to `to` the shorter way round, in (-180, 180].
float ShortestArc(float from, float to)
{
    // From 350 to 10 the remainder is -340, below -180, and so becomes 20.
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180)
        delta -= 360;
    if (delta <= -180)
        delta += 360;
    return delta;
}

float Wrapped(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

Color Mixed(Color a, Color b, float t)
{
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), a.a};
}

Color Shaded(Color c, float k)
{
    return {c.r * k, c.g * k, c.b * k, c.a};
}

} // namespace

REGISTER_COMPONENT(Puppet);

void Puppet::Describe(Fields<Puppet>& fields)
{
    fields.Include<Renderer>();
    // Read through SetSet, which sizes the arrays. The look and the clip are only stored as names
    // and looked up in OnCreated, so it does not matter which field is read first.
    fields.Custom("set", [](Puppet& puppet, const JsonReader& in) {
        std::shared_ptr<const PuppetSet> set;
        in.Read(set);
        puppet.SetSet(std::move(set));
    });
    fields.Add("look", &Puppet::_lookName);
    fields.Add("clip", &Puppet::_firstClip);
    fields.Add("size", &Puppet::size);
    fields.Add("turnSeconds", &Puppet::turnSeconds);
}

void Puppet::SetSet(std::shared_ptr<const PuppetSet> set)
{
    // The look and the clip point into the old set, which may be freed here, and the item is an
    // index into it, so all three are dropped and have to be chosen anew.
    _set = std::move(set);
    _look = nullptr;
    _clip = nullptr;
    _item = -1;
    const std::size_t joints = _set ? _set->joints.size() : 0;
    _pose.assign(joints, {});
    _mixFrom.assign(joints, {});
    _extraYaw.assign(joints, 0);
}

void Puppet::SetLook(std::string_view look)
{
    const PuppetLook* found = _set ? _set->FindLook(look) : nullptr;
    if (!found)
        throw std::invalid_argument(fmt::format("the puppet has no look \"{}\"", look));
    _lookName = std::string(look);
    _look = found;
}

void Puppet::OnCreated()
{
    if (_set && !_lookName.empty())
        SetLook(_lookName);
    if (!_firstClip.empty())
        Play(_firstClip, 0);
    SnapHeading();
}

float Puppet::SecondsOf(std::string_view clip) const
{
    const PuppetClip* found = _set ? _set->FindClip(clip) : nullptr;
    return found ? found->seconds : 0;
}

// Restarts the clip even if it is playing already. An unknown name changes nothing and returns 0.
float Puppet::Play(std::string_view clip, float mixSeconds)
{
    const PuppetClip* next = _set ? _set->FindClip(clip) : nullptr;
    if (!next)
        return 0;
    // The blend starts from what shows now, itself perhaps halfway through a blend.
    Sample(_clip, _time, _pose);
    _mixFrom = _pose;
    _mixSeconds = _mixLeft = std::max(mixSeconds, 0.f);
    _clip = next;
    _time = 0;
    return next->seconds;
}

void Puppet::ShowItem(std::string_view item)
{
    _item = _set && !item.empty() ? _set->ItemIndex(item) : -1;
}

std::string_view Puppet::ShownItem() const
{
    return _item < 0 ? std::string_view() : std::string_view(_set->items[_item]);
}

void Puppet::SetExtraYaw(std::string_view joint, float degrees)
{
    const int index = _set ? _set->JointIndex(joint) : -1;
    if (index >= 0)
        _extraYaw[index] = degrees;
}

float Puppet::ExtraYaw(std::string_view joint) const
{
    const int index = _set ? _set->JointIndex(joint) : -1;
    return index >= 0 ? _extraYaw[index] : 0;
}

float Puppet::TargetHeading() const
{
    return Wrapped(GetNode().LocalEulerAngles().y);
}

void Puppet::SnapHeading()
{
    _heading = TargetHeading();
}

void Puppet::Update()
{
    const float seconds = DeltaTime();
    const float turn = ShortestArc(_heading, TargetHeading());
    // An exponential ease: after turnSeconds about 63% of the arc is covered, and two half steps
    // cover as much as one whole, so the turn does not depend on the frame rate.
    const float share = turnSeconds > 0 ? 1 - std::exp(-seconds / turnSeconds) : 1;
    _heading = Wrapped(_heading + turn * share);
    if (!_clip)
        return;
    _time += seconds * _timeScale;
    _mixLeft -= seconds * _timeScale;
    if (_time > _clip->seconds && !_clip->loop)
        _time = _clip->seconds;
}

void Puppet::Sample(const PuppetClip* clip, float time, std::vector<JointPose>& pose) const
{
    // Cleared first because tracks add to or multiply what is there, so two tracks may drive one
    // channel.
    std::ranges::fill(pose, JointPose{});
    if (!clip)
        return;
    // At 5 seconds, a looping clip of 2 is read at 1 and one that does not loop at its end. The
    // test for a length above 0 keeps fmod from giving NaN.
    const float at = clip->loop && clip->seconds > 0 ? std::fmod(time, clip->seconds) : std::min(time, clip->seconds);
    for (const PuppetClip::Track& track : clip->tracks) {
        JointPose& joint = pose[track.joint];
        const float value = track.curve.At(at);
        switch (track.channel) {
        case PuppetClip::Channel::Yaw: joint.yaw += value; break;
        case PuppetClip::Channel::Pitch: joint.pitch += value; break;
        case PuppetClip::Channel::Roll: joint.roll += value; break;
        case PuppetClip::Channel::X: joint.offset.x += value; break;
        case PuppetClip::Channel::Y: joint.offset.y += value; break;
        case PuppetClip::Channel::Z: joint.offset.z += value; break;
        case PuppetClip::Channel::Scale: joint.scale *= value; break;
        case PuppetClip::Channel::ScaleY: joint.scaleY *= value; break;
        }
    }
}

void Puppet::Pose()
{
    Sample(_clip, _time, _pose);
    if (_mixLeft > 0 && _mixSeconds > 0) {
        // With 0.1 of 0.4 seconds left, t is 0.75. Angles are blended as plain numbers, so 350 to
        // 10 runs down through 180.
        const float t = 1 - _mixLeft / _mixSeconds;
        for (std::size_t i = 0; i < _pose.size(); ++i) {
            JointPose& to = _pose[i];
            const JointPose& from = _mixFrom[i];
            to.yaw = Lerp(from.yaw, to.yaw, t);
            to.pitch = Lerp(from.pitch, to.pitch, t);
            to.roll = Lerp(from.roll, to.roll, t);
            to.offset = Lerp(from.offset, to.offset, t);
            to.scale = Lerp(from.scale, to.scale, t);
            to.scaleY = Lerp(from.scaleY, to.scaleY, t);
        }
    }

    // The view: the figure turned to its heading, then seen from above at the set's pitch.
    const glm::mat3 view = TurnX(_set->pitch) * TurnY(180 - _heading);
    const std::size_t count = _set->joints.size();
    _jointAt.resize(count);
    _jointTurn.resize(count);
    // Parents must stand before their children in the set, or a child would be placed by what its
    // parent left from an earlier frame.
    for (std::size_t i = 0; i < count; ++i) {
        const PuppetJoint& joint = _set->joints[i];
        const JointPose& pose = _pose[i];
        const float length = _look ? _look->lengths[i] : 1;
        const Vec3 parentAt = joint.parent < 0 ? Vec3(0) : _jointAt[joint.parent];
        const glm::mat3& parentTurn = joint.parent < 0 ? view : _jointTurn[joint.parent];
        // The look's length stretches the joint's distance from its parent but not the clip's
        // offset. Joint scales are left out, so scaling a joint resizes its own shapes and does
        // not move or scale its children.
        _jointAt[i] = parentAt + parentTurn * (joint.at * length + pose.offset) * size;
        // Read from the right: roll acts first, then pitch, then yaw, then the parent's turn.
        _jointTurn[i] = parentTurn * TurnY(pose.yaw + _extraYaw[i]) * TurnX(pose.pitch) * TurnZ(pose.roll);
    }

    _placed.clear();
    const auto place = [&](const PuppetShape& shape, int index) {
        // A shape with a negative item can always show; the others only while theirs is the chosen
        // item.
        if (shape.item >= 0 && shape.item != _item)
            return;
        const JointPose& pose = _pose[shape.joint];
        const Vec3 scale(pose.scale, pose.scale * pose.scaleY, pose.scale);
        const Vec3 middle = shape.kind == PuppetShape::Kind::Capsule ? (shape.from + shape.to) / 2.f : shape.from;
        const Vec3 at =
            _jointAt[shape.joint] + _jointTurn[shape.joint] * (shape.sortAt.value_or(middle) * scale) * size;
        // Greater depth is nearer to the viewer and so is drawn later.
        _placed.push_back({index, &shape, at.z});
    };
    for (std::size_t i = 0; i < _set->shapes.size(); ++i)
        if (!_look || !_look->hidden[i])
            place(_set->shapes[i], int(i));
    if (_look)
        for (const PuppetShape& shape : _look->shapes)
            place(shape, -1);
    // Few enough to sort by insertion, which keeps the order of equals and allocates nothing.
    for (std::size_t i = 1; i < _placed.size(); ++i)
        for (std::size_t j = i; j > 0 && _placed[j].depth < _placed[j - 1].depth; --j)
            std::swap(_placed[j], _placed[j - 1]);

    _mesh.Clear();
    if (_set->shadowRadius > 0) {
        const PuppetShape shadow{.kind = PuppetShape::Kind::Disc,
                                 .joint = -1,
                                 .radius = _set->shadowRadius,
                                 .radiusTo = _set->shadowRadius,
                                 .normal = {0, 1, 0},
                                 .up = {0, 0, -1},
                                 .outlined = false};
        AddSolid(shadow, 0, ShadowColor, false);
    }
    // All outlines go in before the first fill, so the fills cover the lines between overlapping
    // shapes and leave one around the whole figure.
    for (const Placed& placed : _placed)
        if (placed.solid->outlined)
            AddSolid(*placed.solid, _set->outlineWidth, _set->outlineColor, false);
    for (const Placed& placed : _placed) {
        const Color color = _look ? _look->colors[placed.solid->color] : Color();
        AddSolid(*placed.solid, 0, color, placed.solid->outlined);
    }
}

void Puppet::AddSolid(const PuppetShape& shape, float grow, Color color, bool shaded)
{
    const bool onFigure = shape.joint < 0;
    const JointPose pose = onFigure ? JointPose{} : _pose[shape.joint];
    const Vec3 scale(pose.scale, pose.scale * pose.scaleY, pose.scale);
    const glm::mat3 turn = onFigure ? TurnX(_set->pitch) : _jointTurn[shape.joint];
    const Vec3 origin = onFigure ? Vec3(0) : _jointAt[shape.joint];
    const auto point = [&](Vec3 local) { return origin + turn * (local * scale) * size; };
    const float girth = shape.kind == PuppetShape::Kind::Capsule && _look ? _look->girth : 1;
    // The outline's width is added after the scaling, so it stays the same at any size: radius 10
    // at size 0.5 with a width of 2 gives 7.
    const float radius = shape.radius * pose.scale * girth * size + grow;
    const float radiusTo = shape.radiusTo * pose.scale * girth * size + grow;

    const auto first = std::uint32_t(_mesh.vertices.size());
    const Pixel rim = ToPixel(shaded ? Shaded(color, RimShade) : color);
    Vec2 centre{0};
    // Limits how far the highlight leaves the centre: about 0.46 of this, so the hub stays inside
    // the shape.
    float smallest = radius;
    const auto rimPoint = [&](Vec2 p) { _mesh.vertices.push_back({.position = p, .color = rim}); };

    switch (shape.kind) {
    case PuppetShape::Kind::Ball: {
        centre = Vec2(point(shape.from));
        for (int k = 0; k < BallSegments; ++k) {
            const float a = 2 * std::numbers::pi_v<float> * float(k) / BallSegments;
            rimPoint(centre + radius * Vec2(std::cos(a), std::sin(a)));
        }
        break;
    }
    case PuppetShape::Kind::Capsule: {
        const Vec2 a = Vec2(point(shape.from)), b = Vec2(point(shape.to));
        const float length = glm::length(b - a);
        // A capsule seen end on has no direction on screen; a fixed one avoids dividing by nearly
        // 0 and still gives a round outline.
        const Vec2 along = length > 0.01f ? (b - a) / length : Vec2(0, 1);
        const Vec2 across(-along.y, along.x);
        smallest = std::min(radius, radiusTo);
        centre = (a + b) / 2.f;
        // Half a turn about one end, -90 to 90 degrees, then 90 to 270 about the other: 18 points
        // in one loop, whose two long edges are the sides.
        for (int k = 0; k <= CapSegments; ++k) {
            const float phi = std::numbers::pi_v<float> * (float(k) / CapSegments - 0.5f);
            rimPoint(b + radiusTo * (std::cos(phi) * along + std::sin(phi) * across));
        }
        for (int k = 0; k <= CapSegments; ++k) {
            const float phi = std::numbers::pi_v<float> * (float(k) / CapSegments + 0.5f);
            rimPoint(a + radius * (std::cos(phi) * along + std::sin(phi) * across));
        }
        break;
    }
    case PuppetShape::Kind::Disc: {
        const Vec3 facing = turn * shape.normal;
        // Returns before any vertex is added, so the mesh stays whole. For a unit normal, 0.08 is
        // about 85 degrees away from the viewer.
        if (facing.z < DiscCulling && !onFigure)
            return;
        centre = Vec2(point(shape.from));
        const Vec3 side = glm::cross(shape.up, shape.normal);
        // A joint's stretch along y flattens its discs too: eyes blink by it, mouths open.
        const Vec3 stretch(1, pose.scaleY, 1);
        const Vec2 u = Vec2(turn * (side * stretch)) * radius;
        const Vec2 v = Vec2(turn * (shape.up * stretch)) * radiusTo;
        for (int k = 0; k < DiscSegments; ++k) {
            const float a = 2 * std::numbers::pi_v<float> * float(k) / DiscSegments;
            rimPoint(centre + std::cos(a) * u + std::sin(a) * v);
        }
        // The hub stays in the centre, as a disc seen almost edge on is too thin for it to move.
        smallest = 0;
        break;
    }
    }

    // A fan from a point a little up and to the left, which carries the highlight.
    const Vec2 lit = centre + Vec2(-0.3f, 0.35f) * smallest;
    const Pixel middle = ToPixel(shaded ? Mixed(color, Color(), HighlightShare) : color);
    const auto hub = std::uint32_t(_mesh.vertices.size());
    _mesh.vertices.push_back({.position = lit, .color = middle});
    for (std::uint32_t k = first; k < hub; ++k) {
        const std::uint32_t next = k + 1 < hub ? k + 1 : first;
        _mesh.triangles.insert(_mesh.triangles.end(), {hub, k, next});
    }
}

// A fixed estimate scaled by size, not measured from the mesh, which is only built in Draw; a set
// with a taller figure would reach outside it.
Rect Puppet::LocalBounds() const
{
    // The figure reaches about 80 units up, and swings its arms and legs a little wider than it stands.
    return {Vec2(-30, -12) * size, Vec2(30, 92) * size};
}

void Puppet::Draw(Painter& painter)
{
    if (!_set || _set->joints.empty())
        return;
    Pose();
    // Takes the node's position and angle but not its scale; the figure as a whole is scaled by
    // size.
    painter.SetTransform(Affine::Placing(Vec2(GetNode().Position()), GetNode().WorldAngle()));
    painter.DrawMesh(nullptr, _mesh, GetColor());
}

} // namespace engine
