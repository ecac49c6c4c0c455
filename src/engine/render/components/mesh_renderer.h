#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// Draws a mesh that code has built.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Mesh& GetMesh() const { return _mesh; }
    /// Throws when a triangle names a vertex that is not there.
    void SetMesh(Mesh mesh);

    /// Null for the material's "_MainTex", or plain white.
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }

    Rect LocalBounds() const override { return _bounds; }
    void Draw(Painter& painter) override;

private:
    Mesh _mesh;
    Rect _bounds;
    TexturePtr _texture;
};

} // namespace engine
