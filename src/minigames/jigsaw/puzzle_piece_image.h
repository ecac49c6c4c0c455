#pragma once

#include "core/vocabulary.h"
#include "engine/ui/mesh_graphic.h"

namespace engine {
struct Sprite;
}

namespace game {

/// The picture of one jigsaw piece: its share of the painting, cut along its outline. Only the outline catches the
/// pointer, so a knob's neighbourhood lets taps through to the piece beneath.
class PuzzlePieceImage final : public engine::MeshGraphic {
public:
    static void Describe(Fields<PuzzlePieceImage>& fields);

    bool CatchesRayAt(Vec2 local) const override;
    const std::vector<Vec2>& Outline() const { return _outline; }

private:
    void Cut();
    void BuildMesh(const Rect& rect, engine::Mesh& mesh) const override;
    const engine::Texture* GetTexture() const override;

    std::shared_ptr<const engine::Sprite> _sprite;
    /// Where the piece's origin lies on the painting, in its pixels from the bottom left.
    Vec2 _place{0};
    /// In the piece's own space, anticlockwise.
    std::vector<Vec2> _outline;
    std::vector<std::uint32_t> _triangles;
};

} // namespace game
