/*
 * Draws a sprite as it is or, when sliced or tiled, as a mesh rebuilt at each draw to fill the
 * chosen size. UnflippedArea gives the area before mirroring, and the same Flip then serves both
 * the bounds and the painter's transform, so the two agree.
 */
#include "engine/render/components/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields)
{
    fields.Include<Renderer>();
    fields.Add("sprite", &SpriteRenderer::_sprite);
    fields.Add("flipX", &SpriteRenderer::_flipX);
    fields.Add("flipY", &SpriteRenderer::_flipY);
    fields.Add("drawMode", &SpriteRenderer::_drawMode);
    fields.Add("size", &SpriteRenderer::_size);
}

Rect SpriteRenderer::LocalBounds() const
{
    if (!_sprite)
        return {};
    return _flipX || _flipY ? Flip().Bounds(UnflippedArea()) : UnflippedArea();
}

void SpriteRenderer::Draw(Painter& painter)
{
    if (!_sprite)
        return;
    if (_flipX || _flipY)
        painter.SetTransform(painter.Transform() * Flip());
    if (_drawMode == SpriteDrawMode::Simple)
        return painter.DrawSprite(*_sprite, GetColor());

    _slices.Clear();
    (_drawMode == SpriteDrawMode::Sliced ? AddSliced : AddTiled)(_slices, *_sprite, UnflippedArea(), 1);
    painter.DrawMesh(_sprite->texture.get(), _slices, GetColor());
}

/// A sprite at its own size is a quad whose corners bound it, so that they are reckoned once for both.
bool SpriteRenderer::DrawWithin(Painter& painter, const Rect& visible)
{
    // Handed on before the transform is touched, since Draw applies the flip itself.
    if (!_sprite || _drawMode != SpriteDrawMode::Simple)
        return Renderer::DrawWithin(painter, visible);
    if (_flipX || _flipY)
        painter.SetTransform(painter.Transform() * Flip());
    return painter.DrawSpriteWithin(*_sprite, visible, GetColor());
}

Rect SpriteRenderer::UnflippedArea() const
{
    if (_drawMode == SpriteDrawMode::Simple)
        return _sprite->Bounds();
    // Puts the pivot, a fraction of the size, on the origin: pivot (0.5, 0) and size (100, 40)
    // span (-50, 0) to (50, 40).
    return {-_sprite->pivot * _size, _size - _sprite->pivot * _size};
}

} // namespace engine
