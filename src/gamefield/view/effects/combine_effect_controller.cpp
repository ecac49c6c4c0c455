/*
 * Moves and fades a mesh of chips vertex by vertex around the node's origin. Initialize builds the
 * grids and leaves them at rest, and Update changes nothing until Run is called. Each frame a
 * vertex is pulled inwards, turned, and given an alpha that follows its new distance. The mesh's
 * vertices and _pulls run in parallel, so entry i of one belongs to entry i of the other.
 */
#include "gamefield/view/effects/combine_effect_controller.h"

#include "engine/render/art_source.h"
#include "engine/render/painter.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr float CHIP_SIZE = 240;
/// The distance from the centre at which the curves are read at 1.
constexpr float MAX_DISTANCE = 600;

// A vertex 300 units from the centre reads the curve at 0.5.
float ReadAt(const engine::Curve& curve, Vec2 position)
{
    return curve.At(glm::length(position) / MAX_DISTANCE);
}

} // namespace

REGISTER_COMPONENT(CombineEffectController);

void CombineEffectController::Describe(Fields<CombineEffectController>& fields)
{
    using Self = CombineEffectController;
    fields.Include<Renderer>();
    fields.Required("chipColors", &Self::_chipColors);
    fields.Add("chipPartitions", &Self::_chipPartitions);
    fields.Required("speed", &Self::_speed);
    fields.Required("rotateSpeed", &Self::_rotateSpeed);
    fields.Required("fadeSpeed", &Self::_fadeSpeed);
    fields.Required("velocityDistanceCurve", &Self::_velocityDistanceCurve);
    fields.Required("twirlDistanceCurve", &Self::_twirlDistanceCurve);
    fields.Required("fadeDistanceCurve", &Self::_fadeDistanceCurve);
}

void CombineEffectController::Initialize(Vec2 position, int color, std::span<const Vec2> positions)
{
    GetNode().SetLocalPosition({position, 0});
    _isRunning = false;
    // Colours count from 1, so colour 1 takes entry 0.
    if (color >= 1 && color <= std::ssize(_chipColors))
        _sprite = _chipColors[color - 1];

    // Both lists are emptied together, because Update pairs them by index and a pooled effect
    // still holds its last chips.
    _mesh.Clear();
    _pulls.clear();
    if (_sprite)
        for (const Vec2 centre : positions)
            AddChip(centre);
}

void CombineEffectController::AddChip(Vec2 centre)
{
    const Rect uv = _sprite->Uv();
    // At least one part per side, as the shares below divide by it. Two parts give 9 vertices and
    // 8 triangles.
    const auto side = std::uint32_t(std::max(_chipPartitions, 1));
    for (std::uint32_t row = 0; row <= side; ++row) {
        for (std::uint32_t column = 0; column <= side; ++column) {
            const auto here = std::uint32_t(_mesh.vertices.size());
            const Vec2 share = Vec2(column, row) / float(side);
            _mesh.vertices.push_back({centre + (share - 0.5f) * CHIP_SIZE, uv.min + share * uv.Size()});
            // A chip 480 units away gets 2 and is pulled twice as hard as one at 240; a chip at
            // the centre gets 0 and is not pulled.
            _pulls.push_back({glm::length(centre) / CHIP_SIZE});
            // The vertices of the last row and column only close the quads before them and start
            // none.
            if (const std::uint32_t above = here + side + 1; row < side && column < side)
                _mesh.triangles.insert(_mesh.triangles.end(), {above, above + 1, here + 1, here + 1, here, above});
        }
    }
}

void CombineEffectController::Update()
{
    if (!_isRunning)
        return;

    const float deltaTime = engine::DeltaTime();
    for (std::size_t i = 0; i < _pulls.size(); ++i) {
        engine::Vertex& vertex = _mesh.vertices[i];
        Pull& pull = _pulls[i];
        vertex.position = rotateAroundCenter(moveToCenter(vertex.position, pull.moveMod, deltaTime), deltaTime);
        // The clamp keeps a long frame from carrying alpha past its target.
        pull.alpha = engine::Lerp(pull.alpha, ReadAt(_fadeDistanceCurve, vertex.position),
                                  engine::Clamp01(_fadeSpeed * deltaTime));
        vertex.color = engine::ToPixel(Color{.a = pull.alpha});
    }
}

/// A vertex stops at the centre, and does not come out on the other side.
Vec2 CombineEffectController::moveToCenter(Vec2 position, float moveMod, float deltaTime) const
{
    const float distance = glm::length(position);
    const float step = ReadAt(_velocityDistanceCurve, position) * moveMod * _speed * deltaTime;
    // With 10 to go and a step of 4 the position is scaled by 0.6. At the centre itself the
    // distance is 0, the test fails, and nothing is divided by it.
    return step < distance ? position * (1 - step / distance) : Vec2(0);
}

Vec2 CombineEffectController::rotateAroundCenter(Vec2 position, float deltaTime) const
{
    const float degrees = ReadAt(_twirlDistanceCurve, position) * _rotateSpeed * deltaTime;
    return engine::Affine::Placing({}, degrees).Direction(position);
}

void CombineEffectController::Draw(engine::Painter& painter)
{
    // Vertices are added only when there is a sprite, so a mesh that is not empty also means that
    // _sprite can be read.
    if (!_mesh.vertices.empty())
        painter.DrawMesh(_sprite->texture.get(), _mesh, GetColor());
}

} // namespace game
