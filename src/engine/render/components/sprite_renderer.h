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
    void SetSprite(SpritePtr sprite);

    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode);
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;
    bool DrawWithin(Painter& painter, const Rect& visible) override;
    /// What `DrawWithin` does for a sprite drawn at its own size, given what it reads of the renderer and the sprite
    /// (its texture, `Bounds` and `Uv`): the walk of a camera calls it with what it keeps of a crowd of such renderers,
    /// rather than reading each.
    struct Simple {
        const Texture* texture = nullptr;
        Rect bounds;
        Rect uv;
        Color color;
        bool flipX = false;
        bool flipY = false;
    };
    Simple SimpleLook() const
    {
        return {_sprite->texture.get(), _sprite->Bounds(), _sprite->Uv(), GetColor(), _flipX, _flipY};
    }
    static bool DrawSimpleWithin(Painter& painter, const Simple& look, const Rect& visible);

private:
    Rect UnflippedArea() const;
    static Affine Flip(bool flipX, bool flipY) { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
    Affine Flip() const { return Flip(_flipX, _flipY); }

    SpritePtr _sprite;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size{100};
    Mesh _slices;
};

} // namespace engine
