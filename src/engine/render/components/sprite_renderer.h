#pragma once

#include "engine/render/art_source.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// `Simple` draws a sprite at its own size; the others fill the renderer's size, keeping the sprite's borders.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Draws one sprite with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    /// Null draws nothing.
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;
    bool DrawWithin(Painter& painter, const Rect& visible) override;

private:
    Rect UnflippedArea() const;
    Affine Flip() const { return {{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}}; }

    SpritePtr _sprite;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size{100};
    Mesh _slices;
};

} // namespace engine
