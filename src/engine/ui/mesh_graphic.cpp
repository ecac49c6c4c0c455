/*
 * Draws a textured mesh that is rebuilt lazily: drawing asks for the mesh, which is built and run
 * through the node's enabled modifiers only after its rectangle has changed or been reset.
 */
#include "engine/ui/mesh_graphic.h"

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {

const Mesh& MeshGraphic::GetMesh()
{
    const Rect rect = GetNode().LocalRect();
    // After `InvalidateMesh` the stored optional is empty and equals no rectangle, so the mesh is
    // rebuilt even at an unchanged size.
    if (std::exchange(_meshRect, rect) == rect)
        return _mesh;

    _mesh.Clear();
    if (rect.Size().x <= 0 || rect.Size().y <= 0)
        return _mesh;
    BuildMesh(rect, _mesh);
    for (const auto& component : GetNode().Components())
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get()); modifier && component->IsEnabled())
            modifier->ModifyMesh(_mesh);
    return _mesh;
}

Rect MeshGraphic::LocalBounds() const
{
    return GetNode().LocalRect();
}

void MeshGraphic::Draw(Painter& painter)
{
    if (const Mesh& mesh = GetMesh(); !mesh.triangles.empty())
        painter.DrawMesh(GetTexture(), mesh, GetColor());
}

} // namespace engine
