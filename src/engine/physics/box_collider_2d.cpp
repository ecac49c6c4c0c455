/*
 * Keeps a box in its node's coordinates and tests a world point by carrying it back through the
 * node's map. Enabling enters the collider in the current `Physics2D`, which sets `_world` and
 * `_serial`; disabling leaves through `_world`, whichever world is current by then.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/json/fields.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// Below this a node's map squashes the plane to a line, and nothing can be under a point of it.
constexpr float FlatDeterminant = 1e-12f;

} // namespace

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields)
{
    fields.Add("size", &BoxCollider2D::_size);
    fields.Add("offset", &BoxCollider2D::_offset);
    fields.Property("layer", &BoxCollider2D::LayerName, &BoxCollider2D::SetLayerName);
    fields.Add("tag", &BoxCollider2D::_tag);
}

void BoxCollider2D::FitTo(const Sprite& sprite)
{
    const Rect bounds = sprite.Bounds();
    _size = bounds.Size();
    _offset = bounds.Center();
}

void BoxCollider2D::SetLayer(int layer)
{
    // The layer becomes a shift count in `LayerMask`, so it must stay within 0 to 31.
    if (layer < 0 || layer >= Physics2D::MaxLayers)
        throw std::out_of_range("no physics layer " + std::to_string(layer));
    _layer = layer;
}

std::string BoxCollider2D::LayerName() const
{
    return Physics2D::Current().LayerName(_layer);
}

void BoxCollider2D::SetLayerName(std::string_view name)
{
    _layer = Physics2D::Current().Layer(name);
}

Rect BoxCollider2D::WorldBounds() const
{
    return GetNode().LocalToWorld().Bounds(LocalBox());
}

bool BoxCollider2D::Contains(Vec2 worldPoint) const
{
    const Affine& toWorld = GetNode().LocalToWorld();
    // A node scaled by 0 and 5 has determinant 0, and no inverse to carry the point back.
    if (std::abs(toWorld.Determinant()) < FlatDeterminant)
        return false;
    return LocalBox().Contains(toWorld.Inverse().Point(worldPoint));
}

void BoxCollider2D::OnEnabled()
{
    Physics2D::Current().Join(*this);
}

void BoxCollider2D::OnDisabled()
{
    // Null once the world has been destroyed, since its destructor clears it in the colliders
    // still joined.
    if (_world)
        _world->Leave(*this);
}

} // namespace engine
