#pragma once

#include "engine/render/frame/draw_list.h"
#include "engine/render/sprite.h"

#include <limits>

namespace engine {

struct Look;

/// What a renderer draws with. It arrives set to the renderer's node and material, so coordinates are local ones; the
/// masks and the opacity of the groups around the renderer are applied unseen.
///
/// Textures and materials are only pointed at, and must last until the painting is done; the list then holds the
/// textures, which must be owned by shared pointers, for the render thread. No texture means the material's
/// "_MainTex", or plain white.
class Painter {
public:
    explicit Painter(DrawList& list) : _list(list) {}

    /// Starts on one renderer.
    void Reset(const Affine& transform, const Material* material, Stencil stencil = {}, float opacity = 1)
    {
        _transform = transform;
        _material = material;
        _stencil = stencil;
        _opacity = opacity;
        _glow = 0;
        _grayMaterial = nullptr;
    }
    /// Holds until the next `Reset`.
    void Apply(const Look& look);

    const Affine& Transform() const { return _transform; }
    /// The map from what is drawn next to the world; `Affine()` to draw in world coordinates.
    void SetTransform(const Affine& transform) { _transform = transform; }
    const Material* GetMaterial() const { return _material; }
    void SetMaterial(const Material* material) { _material = material; }

    /// The `Vertex::glow` of what is drawn next.
    void SetGlow(float glow) { _glow = glow; }

    /// While set, what is drawn becomes pieces of the list (`DrawList::Defer`) that wait for their place in its order.
    void SetDeferring(bool deferring) { _deferring = deferring; }

    /// The sprite at its own size, with its pivot at the origin.
    void DrawSprite(const Sprite& sprite, Color color = {});
    /// The same, put in place by `placement` first: a bone, or a particle's position, turn and size.
    void DrawSprite(const Sprite& sprite, const Affine& placement, Color color = {});
    /// The sprite at its own size if the box around it in the world meets `visible`; says whether it does.
    bool DrawSpriteWithin(const Sprite& sprite, const Rect& visible, Color color = {});
    void DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color = {});
    /// The vertices' colours are multiplied by `tint`.
    void DrawMesh(const Texture* texture, const Mesh& mesh, Color tint = {});

private:
    /// The corners of a rectangle in the world, in turn around it from its bottom left, and the box around them.
    struct Corners {
        Vec2 at[4];
        Rect box;
    };

    static Corners Place(const Affine& transform, const Rect& area);
    void AddQuad(const Affine& transform, const Texture* texture, const Rect& area, const Rect& uv, Color color);
    void AddQuad(const Corners& corners, const Texture* texture, const Rect& uv, Color color);
    bool Outlines(const Sprite& sprite) const;
    /// The sprite at its own size as its outline.
    void AddOutline(const Affine& transform, const Sprite& sprite, Color color);
    DrawState StateFor(const Texture* texture) const;
    Pixel Faded(Color color) const;
    void Commit(const Texture* texture, std::span<DrawVertex> vertices, std::span<const std::uint32_t> triangles);

    DrawList& _list;
    Affine _transform;
    const Material* _material = nullptr;
    const Material* _grayMaterial = nullptr;
    Stencil _stencil;
    float _opacity = 1;
    float _glow = 0;
    bool _deferring = false;
    /// The bytes of the colour faded last: most of what a frame paints shares its colour and its fading. The opacity
    /// starts as one that nothing equals.
    mutable Color _fadedColor;
    mutable float _fadedOpacity = std::numeric_limits<float>::quiet_NaN();
    mutable Pixel _faded;
};

} // namespace engine
