/*
 * Keeps a mesh handed over by code and draws it with its texture, if any. SetMesh measures the
 * bounds once, for LocalBounds to return.
 */
#include "engine/render/components/mesh_renderer.h"

#include "engine/render/art_source.h"
#include "engine/render/painter.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields)
{
    fields.Include<Renderer>();
    fields.Add("texture", &MeshRenderer::_texture);
}

void MeshRenderer::SetMesh(Mesh mesh)
{
    const auto isMissing = [&](std::uint32_t index) { return index >= mesh.vertices.size(); };
    // Checked before anything is stored, so a throw leaves the old mesh and bounds in place.
    if (mesh.triangles.size() % 3 != 0 || std::ranges::any_of(mesh.triangles, isMissing))
        throw std::invalid_argument("the mesh's triangles do not match its vertices");
    _mesh = std::move(mesh);
    _bounds = _mesh.Bounds();
}

void MeshRenderer::Draw(Painter& painter)
{
    painter.DrawMesh(_texture.get(), _mesh, GetColor());
}

} // namespace engine
