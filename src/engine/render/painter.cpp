#include "engine/render/painter.h"

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {
namespace {

Pixel Multiplied(Pixel x, Pixel y)
{
    return {x.r * y.r / 255, x.g * y.g / 255, x.b * y.b / 255, x.a * y.a / 255};
}

Pixel Drained(Pixel pixel)
{
    const int brightness = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256;
    return {brightness, brightness, brightness, pixel.a};
}

} // namespace

void Painter::Reset(const Affine& transform, const Material* material, Stencil stencil, float opacity)
{
    _transform = transform;
    _material = material;
    _stencil = stencil;
    _opacity = opacity;
    _glow = 0;
    _grayMaterial = nullptr;
}

void Painter::Apply(const Look& look)
{
    _transform = look.warp * _transform;
    _grayMaterial = look.grayMaterial;
}

void Painter::DrawSprite(const Sprite& sprite, Color color)
{
    AddQuad(_transform, sprite.texture.get(), sprite.Bounds(), sprite.Uv(), color);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color color)
{
    AddQuad(_transform * placement, sprite.texture.get(), sprite.Bounds(), sprite.Uv(), color);
}

void Painter::DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color)
{
    AddQuad(_transform, texture, area, uv, color);
}

void Painter::DrawMesh(const Texture* texture, const Mesh& mesh, Color tint)
{
    const Pixel factor = Faded(tint);
    if (factor.a == 0)
        return;

    Vertex* const first = _list.Reserve(mesh.vertices.size());
    Vertex* vertex = first;
    for (const Vertex& local : mesh.vertices)
        *vertex++ = {_transform.Point(local.position), local.uv, Multiplied(local.color, factor), local.extra,
                     local.glow + _glow};
    Commit(texture, {first, vertex}, mesh.triangles);
}

void Painter::AddQuad(const Affine& transform, const Texture* texture, const Rect& area, const Rect& uv, Color color)
{
    Pixel pixel = Faded(color);
    if (pixel.a == 0)
        return;
    if (_grayMaterial)
        pixel = Drained(pixel);

    // Written once where they land, and measured here rather than read back from the list.
    Vertex* corners = _list.Reserve(4);
    corners[0] = {transform.Point(area.min), uv.min, pixel, {}, _glow};
    corners[1] = {transform.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, pixel, {}, _glow};
    corners[2] = {transform.Point(area.max), uv.max, pixel, {}, _glow};
    corners[3] = {transform.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, pixel, {}, _glow};

    const Vec2 min = glm::min(glm::min(corners[0].position, corners[1].position),
                              glm::min(corners[2].position, corners[3].position));
    const Vec2 max = glm::max(glm::max(corners[0].position, corners[1].position),
                              glm::max(corners[2].position, corners[3].position));
    if (_deferring)
        _list.DeferQuad(StateFor(texture), min, max);
    else
        _list.CommitQuad(StateFor(texture), min, max);
}

void Painter::Commit(const Texture* texture, std::span<Vertex> vertices, std::span<const std::uint32_t> triangles)
{
    if (_grayMaterial)
        for (Vertex& vertex : vertices)
            vertex.color = Drained(vertex.color);
    if (_deferring)
        _list.Defer(StateFor(texture), vertices.size(), triangles);
    else
        _list.Commit(StateFor(texture), vertices.size(), triangles);
}

DrawState Painter::StateFor(const Texture* texture) const
{
    return {texture || !_material ? texture : _material->MainTexture().get(), _material ? _material : _grayMaterial,
            _stencil};
}

/// The shape of a mask counts whatever its colour.
Pixel Painter::Faded(Color color) const
{
    return _stencil.action == Stencil::Action::Draw ? ToPixel(color.WithAlpha(color.a * _opacity)) : Pixel(255);
}

} // namespace engine
