#include "engine/render/painter.h"

#include "engine/render/drawable.h"
#include "engine/render/material.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <ranges>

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

/// The triangles that fan out from the first corner of a convex polygon with the most corners an outline has; a
/// polygon with fewer takes the first of them.
constexpr auto OutlineFan = [] {
    std::array<std::uint32_t, 3 * (Sprite::MostOutlineCorners - 2)> fan{};
    for (std::uint32_t corner = 1; corner + 1 < Sprite::MostOutlineCorners; ++corner) {
        fan[3 * (corner - 1)] = 0;
        fan[3 * (corner - 1) + 1] = corner;
        fan[3 * (corner - 1) + 2] = corner + 1;
    }
    return fan;
}();

} // namespace

void Painter::Apply(const Look& look)
{
    _transform = look.warp * _transform;
    _grayMaterial = look.grayMaterial;
}

void Painter::DrawSprite(const Sprite& sprite, Color color)
{
    if (Outlines(sprite))
        return AddOutline(_transform, sprite, color);
    AddQuad(_transform, sprite.texture.get(), sprite.Bounds(), sprite.Uv(), color);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color color)
{
    if (Outlines(sprite))
        return AddOutline(_transform * placement, sprite, color);
    AddQuad(_transform * placement, sprite.texture.get(), sprite.Bounds(), sprite.Uv(), color);
}

void Painter::DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color)
{
    AddQuad(_transform, texture, area, uv, color);
}

void Painter::DrawMesh(const Texture* texture, const Mesh& mesh, Color tint)
{
    const Pixel factor = Faded(tint);
    if (factor.a == 0 || mesh.vertices.empty() || mesh.triangles.empty())
        return;

    DrawVertex* const first = _list.Reserve(mesh.vertices.size());
    DrawVertex* vertex = first;
    bool hasExtras = false;
    for (const Vertex& local : mesh.vertices) {
        *vertex++ = {_transform.Point(local.position), local.uv, Multiplied(local.color, factor), local.glow + _glow};
        hasExtras |= local.extra != Vec4(0);
    }
    if (hasExtras)
        std::ranges::copy(mesh.vertices | std::views::transform(&Vertex::extra),
                          _list.ReserveExtras(mesh.vertices.size()));
    Commit(texture, {first, vertex}, mesh.triangles);
}

bool Painter::DrawSpriteWithin(const Sprite& sprite, const Rect& visible, Color color)
{
    const Corners corners = Place(_transform, sprite.Bounds());
    if (!corners.box.Overlaps(visible))
        return false;
    if (Outlines(sprite))
        AddOutline(_transform, sprite, color);
    else
        AddQuad(corners, sprite.texture.get(), sprite.Uv(), color);
    return true;
}

Painter::Corners Painter::Place(const Affine& transform, const Rect& area)
{
    Corners corners{{transform.Point(area.min), transform.Point({area.min.x, area.max.y}), transform.Point(area.max),
                     transform.Point({area.max.x, area.min.y})}};
    const Vec2* at = corners.at;
    corners.box = {glm::min(glm::min(at[0], at[1]), glm::min(at[2], at[3])),
                   glm::max(glm::max(at[0], at[1]), glm::max(at[2], at[3]))};
    return corners;
}

void Painter::AddQuad(const Affine& transform, const Texture* texture, const Rect& area, const Rect& uv, Color color)
{
    AddQuad(Place(transform, area), texture, uv, color);
}

void Painter::AddQuad(const Corners& corners, const Texture* texture, const Rect& uv, Color color)
{
    Pixel pixel = Faded(color);
    if (pixel.a == 0)
        return;
    if (_grayMaterial)
        pixel = Drained(pixel);

    // Written once where they land, and measured already rather than read back from the list. The colour goes as one
    // word: kept as four bytes, it would be stored in pieces at every corner.
    const Rect texel = uv;
    const float glow = _glow;
    const auto word = std::bit_cast<std::uint32_t>(pixel);
    DrawVertex* vertices = _list.Reserve(4);
    const auto corner = [&](DrawVertex& vertex, Vec2 position, Vec2 texelAt) {
        vertex.position = position;
        vertex.uv = texelAt;
        std::memcpy(&vertex.color, &word, sizeof word);
        vertex.glow = glow;
    };
    corner(vertices[0], corners.at[0], texel.min);
    corner(vertices[1], corners.at[1], {texel.min.x, texel.max.y});
    corner(vertices[2], corners.at[2], texel.max);
    corner(vertices[3], corners.at[3], {texel.max.x, texel.min.y});
    if (_deferring)
        _list.DeferQuad(StateFor(texture), corners.box.min, corners.box.max);
    else
        _list.CommitQuad(StateFor(texture), corners.box.min, corners.box.max);
}

/// A material may show something where its texels are transparent, or read others than those under it, or blend so
/// that a transparent pixel changes what lies below: only the plain one, and the grey one that drains it, draw
/// outlines.
bool Painter::Outlines(const Sprite& sprite) const
{
    return !sprite.outline.empty() && !_material;
}

/// The polygon maps onto the sprite's rectangle as the quad's two triangles do, so each pixel that it covers reads the
/// texel that the quad would have read there.
void Painter::AddOutline(const Affine& transform, const Sprite& sprite, Color color)
{
    Pixel pixel = Faded(color);
    if (pixel.a == 0)
        return;
    if (_grayMaterial)
        pixel = Drained(pixel);

    const Rect area = sprite.Bounds();
    const Rect uv = sprite.Uv();
    const Vec2 size = area.Size();
    const Vec2 uvSize = uv.Size();
    const std::size_t count = sprite.outline.size();
    DrawVertex* vertices = _list.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 at = sprite.outline[i];
        vertices[i] = {transform.Point(area.min + at * size), uv.min + at * uvSize, pixel, _glow};
    }
    if (count == 4) {
        // Four corners fan out as a quad's do, which the list keeps in less room.
        Rect box{vertices[0].position, vertices[0].position};
        for (std::size_t i = 1; i < count; ++i)
            box = {glm::min(box.min, vertices[i].position), glm::max(box.max, vertices[i].position)};
        if (_deferring)
            _list.DeferQuad(StateFor(sprite.texture.get()), box.min, box.max);
        else
            _list.CommitQuad(StateFor(sprite.texture.get()), box.min, box.max);
        return;
    }
    const std::span<const std::uint32_t> triangles{OutlineFan.data(), 3 * (count - 2)};
    if (_deferring)
        _list.Defer(StateFor(sprite.texture.get()), count, triangles);
    else
        _list.Commit(StateFor(sprite.texture.get()), count, triangles);
}

void Painter::Commit(const Texture* texture, std::span<DrawVertex> vertices, std::span<const std::uint32_t> triangles)
{
    if (_grayMaterial)
        for (DrawVertex& vertex : vertices)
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
    if (_stencil.action != Stencil::Action::Draw)
        return Pixel(255);
    if (color != _fadedColor || _opacity != _fadedOpacity) {
        _fadedColor = color;
        _fadedOpacity = _opacity;
        _faded = ToPixel(color.WithAlpha(color.a * _opacity));
    }
    return _faded;
}

} // namespace engine
