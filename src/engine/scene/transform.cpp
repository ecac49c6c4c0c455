#include "engine/scene/transform.h"

#include "engine/scene/node.h"

#include <cmath>

namespace engine {

void Transform::SetLocalScale(Vec3 scale)
{
    _scale = scale;
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 degrees)
{
    _angles = degrees;
    UpdateAxes();
    Invalidate();
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(_above ? _above->InverseTransformPoint(position) : position);
}

Vec3 Transform::WorldScale() const
{
    return _above ? _above->WorldScale() * _scale : _scale;
}

float Transform::WorldAngle() const
{
    return _angles.z + (_above ? _above->WorldAngle() : 0);
}

Vec3 Transform::TransformPoint(Vec3 local) const
{
    const Vec2 point = LocalToWorld().Point(local);
    return {point, _worldZ + local.z * _worldScaleZ};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    const Vec2 point = LocalToWorld().Inverse().Point(world);
    return {point, _worldScaleZ == 0 ? 0 : (world.z - _worldZ) / _worldScaleZ};
}

void Transform::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    Invalidate();
}

void Transform::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    Invalidate();
}

void Transform::SetAnchoredPosition(Vec2 position)
{
    _offset = {position, _offset.z};
    Invalidate();
}

void Transform::SetSizeDelta(Vec2 delta)
{
    _sizeDelta = delta;
    Invalidate();
}

Vec2 Transform::Size() const
{
    LocalToWorld();
    return _size;
}

void Transform::SetMargins(float left, float bottom, float right, float top)
{
    SetSizeDelta({-left - right, -bottom - top});
    SetAnchoredPosition(Vec2(left, bottom) + _sizeDelta * _pivot);
}

Rect Transform::LocalRect() const
{
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.f - _pivot)};
}

void Transform::CopyPlacement(const Transform& other)
{
    _offset = other._offset;
    _scale = other._scale;
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    SetLocalEulerAngles(other._angles);
}

void Transform::Link(Transform* parent)
{
    _above = parent;
    Invalidate();
}

Vec2 Transform::AnchorSpan() const
{
    return _above ? _above->Size() * (_anchorMax - _anchorMin) : Vec2(0);
}

void Transform::UpdateAxes()
{
    // Turned about z, then x, then y, and seen along z.
    const Vec3 radians = glm::radians(_angles);
    const float sinZ = std::sin(radians.z), cosZ = std::cos(radians.z);
    _xAxis = {cosZ, sinZ};
    _yAxis = {-sinZ, cosZ};
    if (radians.x == 0 && radians.y == 0)
        return;

    const Affine tilt{{std::cos(radians.y), 0}, {std::sin(radians.x) * std::sin(radians.y), std::cos(radians.x)}};
    _xAxis = tilt.Direction(_xAxis);
    _yAxis = tilt.Direction(_yAxis);
}

/// Children lie scattered over memory. They are walked through their node's list rather than a chain, so that each can
/// be asked for a few ahead: a shaken board, which moves everything on it, is not walked at the pace of its cache
/// misses.
void Transform::MarkStale()
{
    constexpr std::size_t Ahead = 4;
    _stale = true;
    // Every transform is that of a node.
    const auto& children = static_cast<const Node&>(*this).Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + Ahead < children.size())
            __builtin_prefetch(&static_cast<const Transform&>(*children[i + Ahead])._stale);
        static_cast<Transform&>(*children[i]).Invalidate();
    }
}

void Transform::Recompute() const
{
    // Reckoned apart and stored once: the parent, read meanwhile, might otherwise be this transform for all the
    // compiler knows, and every field would be stored and read back.
    const Vec2 anchor = AnchorPoint();
    Affine world{_xAxis * _scale.x, _yAxis * _scale.y, {_offset.x + anchor.x, _offset.y + anchor.y}};
    float worldZ = _offset.z;
    float worldScaleZ = _scale.z;
    Vec2 size = _sizeDelta;

    if (const Transform* above = _above) {
        world = above->_world * world;
        worldZ = above->_worldZ + worldZ * above->_worldScaleZ;
        worldScaleZ *= above->_worldScaleZ;
        if (_anchorMin != _anchorMax)
            size += AnchorSpan();
    }

    _world = world;
    _worldZ = worldZ;
    _worldScaleZ = worldScaleZ;
    _size = size;
    ++_revision;
    _stale = false;
}

} // namespace engine
