#pragma once

#include "engine/base/math.h"

#include <cstdint>

namespace engine {

/// Where a node is: a position, a scale and Euler angles in degrees relative to its parent, and a rectangle for the
/// interface. y is up. Drawing is orthographic, so a turn about x or y only foreshortens, and z only sorts.
///
/// The rectangle hangs on two anchors, fractions of the parent's rectangle. Its size is the distance between them plus
/// the size delta, and the anchored position is where its pivot lies from them. A node that sets none of this has no
/// size and hangs on its parent's centre.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }
    /// Thousands of sprites may move in a frame, so this costs little more than the store.
    void SetLocalPosition(Vec3 position)
    {
        _offset = position - Vec3(AnchorPoint(), 0);
        Invalidate();
    }

    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// Reads back as it was set. A positive z turns anticlockwise.
    Vec3 LocalEulerAngles() const { return _angles; }
    void SetLocalEulerAngles(Vec3 degrees);
    float LocalAngle() const { return _angles.z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({_angles.x, _angles.y, degrees}); }

    /// In world space.
    Vec3 Position() const { return {LocalToWorld().origin, _worldZ}; }
    void SetPosition(Vec3 position);
    Vec3 WorldScale() const;
    float WorldAngle() const;

    const Affine& LocalToWorld() const
    {
        if (_stale)
            Recompute();
        return _world;
    }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const { return _offset; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// The real size, whatever the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

    /// Places the edges at these distances inside the anchors.
    void SetMargins(float left, float bottom, float right, float top);

    /// The rectangle around the node's own origin, which is the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    /// Takes over everything that `other` has relative to its parent.
    void CopyPlacement(const Transform& other);

    /// Changes whenever the place in the world or the rectangle may have, so that what depends on them can be kept.
    std::uint32_t Revision() const
    {
        LocalToWorld();
        return _revision;
    }

protected:
    Transform() = default;
    ~Transform() = default;

    /// Hangs this transform under another, with its local values as they are.
    void Link(Transform* parent);

private:
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const
    {
        if (!_above)
            return Vec2(0);

        // Thousands of sprites come this way every frame, under parents that have no rectangle.
        _above->LocalToWorld();
        const Vec2& size = _above->_size;
        if (size.x == 0 && size.y == 0)
            return size;
        return size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _above->_pivot);
    }
    void UpdateAxes();
    /// Makes this and all below it recompute their place when next asked. All below a stale transform are stale
    /// already, so a transform that moves again before it is drawn costs one test.
    void Invalidate()
    {
        if (!_stale)
            MarkStale();
    }
    void MarkStale();
    void Recompute() const;

    // Ordered by use, so that a frame reads few cache lines of each node: first what only changes read, then what a
    // recompute reads, then what moving a node touches, and last what the walk of every camera reads of a node that
    // has not moved, beside the node's own fields that it reads.

    Vec3 _angles{0};
    Vec2 _pivot{0.5f};

    Vec3 _scale{1};
    Vec2 _xAxis{1, 0};
    Vec2 _yAxis{0, 1};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _sizeDelta{0};
    mutable Vec2 _size{0};
    mutable float _worldScaleZ = 1;
    mutable std::uint32_t _revision = 0;

    Transform* _above = nullptr;
    Vec3 _offset{0};
    mutable bool _stale = true;

    mutable float _worldZ = 0;
    mutable Affine _world;
};

} // namespace engine
