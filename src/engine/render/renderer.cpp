/*
 * Registers a renderer's colour, material and mask setting as template fields, lends out a shared
 * or a private material, and skips drawing what lies outside the visible rectangle.
 */
#include "engine/render/renderer.h"

#include "engine/json/fields.h"
#include "engine/render/art_source.h"

#include "engine/scene/node.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields)
{
    fields.Include<SortedDrawable>();
    fields.Add("color", &Renderer::_color);
    fields.Add("material", &Renderer::_material);
    fields.Add("maskInteraction", &Renderer::_maskInteraction);
}

void Renderer::SetMaterial(MaterialPtr material)
{
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& Renderer::OwnMaterial()
{
    if (!_material)
        throw std::logic_error(GetNode().Path() + " has no material");
    // The first call swaps in a clone; later ones return it until `SetMaterial` lowers the flag,
    // so changes made here do not reach others that share the original.
    if (!std::exchange(_ownsMaterial, true))
        _material = _material->Clone();
    return *_material;
}

Rect Renderer::WorldBounds() const
{
    return GetNode().LocalToWorld().Bounds(LocalBounds());
}

bool Renderer::DrawWithin(Painter& painter, const Rect& visible)
{
    if (!WorldBounds().Overlaps(visible))
        return false;
    Draw(painter);
    return true;
}

} // namespace engine
