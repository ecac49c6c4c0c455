#pragma once

#include "core/vocabulary.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

#include <string_view>

namespace game {

/// The quarters of a cell, clockwise from the top left, as the way from its centre.
constexpr Vec2 Quarters[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

/// Puts pieces of one atlas page together into one mesh, which is one draw.
class BoardMesh {
public:
    /// A whole sprite around `center`, turned anticlockwise.
    void Add(std::string_view sprite, Vec2 center, float degrees = 0);
    /// The part `uv` of the sprite, from (0, 0) to (1, 1), over `area`.
    void Add(const engine::Sprite& sprite, const Rect& uv, const Rect& area);
    /// Hands the mesh to the node's `MeshRenderer`.
    void ShowOn(Node& node);

private:
    void UseTextureOf(const engine::Sprite& sprite);

    engine::Mesh _mesh;
    engine::TexturePtr _texture;
};

} // namespace game
