#pragma once

#include "engine/render/mesh.h"
#include "engine/ui/graphic.h"

#include <optional>

namespace engine {

class Texture;

/// A component beside a `MeshGraphic` that edits its vertices each time they are rebuilt.
class IMeshModifier {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    ~IMeshModifier() = default;
};

/// A graphic made of one mesh, which is kept until its rectangle changes or `InvalidateMesh` is called.
class MeshGraphic : public Graphic {
public:
    /// In the node's own space, with the modifiers applied.
    const Mesh& GetMesh();
    void InvalidateMesh() { _meshRect.reset(); }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

protected:
    MeshGraphic() : Graphic(true) {}

private:
    virtual void BuildMesh(const Rect& rect, Mesh& mesh) const = 0;
    virtual const Texture* GetTexture() const { return nullptr; }

    Mesh _mesh;
    /// The rectangle that `_mesh` was built for.
    std::optional<Rect> _meshRect;
};

} // namespace engine
