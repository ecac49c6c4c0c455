/*
 * Supplies vertex data for UI graphics. Two modifiers rewrite a mesh that is already built, one
 * filling the extra coordinate from the layout, the other stretching uv. The third builds its own
 * mesh from lists in the template, which are checked after reading so that BuildMesh can index
 * them freely.
 */
#include "gui/controls/mesh_effects.h"

#include "engine/scene/registry.h"

namespace game {

using engine::Mesh;
using engine::Vertex;

REGISTER_COMPONENT(WoodenUiElement);
REGISTER_COMPONENT(FlipImageEffect);
REGISTER_COMPONENT(CustomUIElement);

void WoodenUiElement::Describe(Fields<WoodenUiElement>& fields)
{
    fields.Add("offset", &WoodenUiElement::_offset);
}

void WoodenUiElement::ModifyMesh(Mesh& mesh)
{
    constexpr float GrainPerUnit = 0.001f;
    const Node& node = GetNode();
    const Vec2 mirror{node.LocalScale().x < 0 ? -1 : 1, node.LocalScale().y < 0 ? -1 : 1};
    // For x = 100 with a scale of -1, a rectangle starting at 50 and no offset, this gives (-100 +
    // 50) * 0.001 = -0.05.
    for (Vertex& vertex : mesh.vertices)
        vertex.extra = {(vertex.position * mirror + node.LocalRect().min + _offset) * GrainPerUnit, 0, 0};
}

void FlipImageEffect::Describe(Fields<FlipImageEffect>& fields)
{
    fields.Add("flipHorizontal", &FlipImageEffect::_flipHorizontal);
    fields.Add("flipVertical", &FlipImageEffect::_flipVertical);
}

void FlipImageEffect::ModifyMesh(Mesh& mesh)
{
    // The code below takes vertices 0 and 2 as opposite corners, which needs a single quad.
    if (mesh.vertices.size() != 4)
        throw std::logic_error("FlipImageEffect cannot work with nine-sliced images");

    const Vec2 flips{_flipHorizontal, _flipVertical};
    // Both corners are copied first, because the loop changes the vertices that they come from.
    const Vec2 first = mesh.vertices[0].uv;
    const Vec2 last = mesh.vertices[2].uv;
    for (Vertex& vertex : mesh.vertices) {
        // Doubles the span along a flipped axis and leaves the other alone: u from 0.2 to 0.6 now
        // ends at 1.0, while the extra data keeps 0.6.
        vertex.uv += (vertex.uv - first) * flips;
        vertex.extra = {flips, last};
    }
}

void CustomUIElement::Describe(Fields<CustomUIElement>& fields)
{
    fields.Include<Graphic>();
    fields.Required("vertices", &CustomUIElement::_vertices);
    fields.Required("uv", &CustomUIElement::_uv);
    fields.Required("triangles", &CustomUIElement::_triangles);
    fields.AfterRead(&CustomUIElement::CheckShape);
}

void CustomUIElement::CheckShape() const
{
    const bool inRange = std::ranges::all_of(_triangles, [this](auto index) { return index < _vertices.size(); });
    if (!inRange || _triangles.size() % 3 != 0 || _uv.size() != _vertices.size())
        throw std::runtime_error("the vertices, uv and triangles do not match");
}

void CustomUIElement::BuildMesh(const Rect& rect, Mesh& mesh) const
{
    // Only the rectangle's size counts: 0.5 across a width of 200 becomes 100.
    for (std::size_t i = 0; i < _vertices.size(); ++i)
        mesh.vertices.push_back({.position = _vertices[i] * rect.Size(), .uv = _uv[i]});
    mesh.triangles = _triangles;
}

} // namespace game
