/*
 * Gathers textured quads into one mesh with a single texture, then gives both to a node's
 * renderer. `ShowOn` moves them out, so it has to come after the last `Add`.
 */
#include "gamefield/view/surfaces/board_mesh.h"

#include "engine/render/art_source.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/node.h"

namespace game {

void BoardMesh::Add(std::string_view name, Vec2 center, float degrees)
{
    const engine::SpritePtr sprite = engine::ArtSource::Current().GetSprite(name);
    const std::size_t first = _mesh.vertices.size();
    Add(*sprite, {Vec2(0), Vec2(1)}, Rect::Around(Vec2(0), sprite->Size()));

    // The quad was laid around the origin so that it turns about its own middle. Earlier pieces
    // are already in place, so only vertices from `first` on are moved.
    const auto placement = engine::Affine::Placing(center, degrees);
    for (engine::Vertex& vertex : std::span(_mesh.vertices).subspan(first))
        vertex.position = placement.Point(vertex.position);
}

void BoardMesh::Add(const engine::Sprite& sprite, const Rect& uv, const Rect& area)
{
    UseTextureOf(sprite);
    const Rect whole = sprite.Uv();
    // `uv` is scaled into the sprite's part of the page: where that runs from 0.5 to 0.75, a
    // `uv.min` of 0.5 becomes 0.5 + 0.5 * 0.25 = 0.625.
    _mesh.AddQuad(area.min, area.max, whole.min + uv.min * whole.Size(), whole.min + uv.max * whole.Size());
}

void BoardMesh::UseTextureOf(const engine::Sprite& sprite)
{
    if (_texture && _texture != sprite.texture)
        throw std::logic_error(fmt::format("\"{}\" is on another atlas page than the rest of its mesh", sprite.name));
    _texture = sprite.texture;
}

void BoardMesh::ShowOn(Node& node)
{
    auto& renderer = node.Require<engine::MeshRenderer>();
    renderer.SetTexture(std::move(_texture));
    renderer.SetMesh(std::move(_mesh));
}

} // namespace game
