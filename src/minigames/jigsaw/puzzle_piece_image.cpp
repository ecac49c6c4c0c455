#include "minigames/jigsaw/puzzle_piece_image.h"

#include "engine/render/art_source.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "engine/ui/mesh_cutting.h"

namespace game {

REGISTER_COMPONENT(PuzzlePieceImage);

void PuzzlePieceImage::Describe(Fields<PuzzlePieceImage>& fields)
{
    fields.Include<Graphic>();
    fields.Required("sprite", &PuzzlePieceImage::_sprite);
    fields.Required("place", &PuzzlePieceImage::_place);
    fields.Required("outline", &PuzzlePieceImage::_outline);
    fields.AfterRead(&PuzzlePieceImage::Cut);
}

void PuzzlePieceImage::Cut()
{
    if (_outline.size() < 3)
        throw std::runtime_error("a piece's outline needs three points at least");
    _triangles = engine::Triangulate(_outline);
    if (_triangles.size() != (_outline.size() - 2) * 3)
        throw std::runtime_error("a piece's outline crosses itself");
}

bool PuzzlePieceImage::CatchesRayAt(Vec2 local) const
{
    return engine::PolygonContains(_outline, local);
}

const engine::Texture* PuzzlePieceImage::GetTexture() const
{
    return _sprite ? _sprite->texture.get() : nullptr;
}

void PuzzlePieceImage::BuildMesh(const Rect&, engine::Mesh& mesh) const
{
    if (!_sprite)
        return;
    const Rect uv = _sprite->Uv();
    const Vec2 size = _sprite->Size();
    for (const Vec2 point : _outline)
        mesh.vertices.push_back({.position = point, .uv = uv.min + (_place + point) / size * uv.Size()});
    mesh.triangles = _triangles;
}

} // namespace game
