/*
 * Draws a jigsaw piece as a polygon cut out of a larger sprite, with a shadow beneath it. The
 * outline is triangulated once, after the fields are read, and those indices serve both the shadow
 * and the piece whenever the mesh is built. Pointer hits are tested against the same outline, so
 * the shadow does not catch them.
 */
#include "minigames/jigsaw/puzzle_piece_image.h"

#include "engine/render/art_source.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "engine/ui/mesh_cutting.h"

namespace game {

namespace {

constexpr Vec2 ShadowOffset{5, -7};
constexpr engine::Pixel ShadowColor{0, 0, 0, 90};

} // namespace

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
    // This check also guards the subtraction below, which is unsigned and would wrap for fewer
    // than two points.
    if (_outline.size() < 3)
        throw std::runtime_error("a piece's outline needs three points at least");
    _triangles = engine::Triangulate(_outline);
    // A simple polygon of n points splits into n - 2 triangles, so six points must give 12
    // indices; any other count means the cutting failed.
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
    // A soft shadow below and to the right first, so that a piece lying on another reads as a piece of its own.
    for (const Vec2 point : _outline)
        mesh.vertices.push_back({.position = point + ShadowOffset, .uv = uv.Center(), .color = ShadowColor});
    // The outline point, shifted by the piece's place, is taken as a share of the sprite's size: a
    // sum of 100 on a sprite 400 wide samples a quarter of the way across.
    for (const Vec2 point : _outline)
        mesh.vertices.push_back({.position = point, .uv = uv.min + (_place + point) / size * uv.Size()});
    const auto count = std::uint32_t(_outline.size());
    mesh.triangles = _triangles;
    // Shadow vertices come first, so the piece's own start at `count`; with six points, index 2
    // becomes 8. Its triangles follow the shadow's and so are drawn over it.
    for (const std::uint32_t index : _triangles)
        mesh.triangles.push_back(index + count);
}

} // namespace game
