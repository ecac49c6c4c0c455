#include "world/atmosphere/water_controller.h"

#include "core/camera_manager.h"
#include "core/hub.h"
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/ground/geom_utils.h"

#include <cmath>
#include <limits>
#include <optional>

namespace game {
namespace {

/// A little beyond the view, so that no edge shows while the camera moves within a frame.
constexpr float Margin = 1.05f;

/// A strip is half a row high; a cell half a tile wide.
constexpr float StripHeight = GeomUtils::RowStep;
constexpr float CellWidth = GeomUtils::TileWidth / 2;
/// How far the sea reaches over the cells that the ground hides beside it, in world units: as far as a smoothed
/// picture of the ground's edge reads what lies beyond it.
constexpr float Overlap = 1;

/// A tile's place on the grid, in half tiles across and half rows up: both even or both odd.
using HalfTile = glm::ivec2;

/// Where the diamond lies on the grid, if it is a whole tile there.
std::optional<HalfTile> HalfTileOf(const Rect& diamond)
{
    constexpr float Slack = 0.01f;
    const Vec2 size = diamond.Size();
    if (std::abs(size.x - GeomUtils::TileWidth) > Slack || std::abs(size.y - GeomUtils::TileHeight) > Slack)
        return std::nullopt;
    const Vec2 halves = diamond.Center() / Vec2(CellWidth, StripHeight);
    const Vec2 rounded = glm::round(halves);
    if (glm::any(glm::greaterThan(glm::abs(halves - rounded), Vec2(Slack))))
        return std::nullopt;
    const HalfTile at(rounded);
    if ((at.x - at.y) % 2 != 0)
        return std::nullopt;
    return at;
}

} // namespace

REGISTER_COMPONENT(WaterController);

void WaterController::Describe(Fields<WaterController>& fields)
{
    fields.Include<engine::MeshRenderer>();
    fields.Add("zoom", &WaterController::_zoom);
    fields.Add("sprite", &WaterController::_sprite);
}

void WaterController::OnCreated()
{
    const engine::SpritePtr sea = engine::Assets::Current().GetSprite(_sprite);
    SetTexture(sea->texture);
    _repeat = sea->Size() * _zoom;
}

void WaterController::SetGround(engine::SpriteBatch& ground)
{
    _ground = ground;
    _groundRebuilds = -1;
}

void WaterController::LateUpdate()
{
    // The game's camera, or in the world editor, which has no hub of the game, the one that draws.
    const CameraManager* cameras = FindService<CameraManager>();
    const Camera* main = cameras ? &cameras->MainCamera() : Camera::Main();
    if (!main)
        return;
    const Camera& camera = *main;
    _at = Vec2(camera.GetNode().Position());
    _half = Vec2(camera.Size() * camera.Aspect(), camera.Size()) * Margin;
    Node& node = GetNode();
    node.SetPosition({_at, node.Position().z});
    // Bounds for the walk to find it by; drawing lays the sea itself.
    engine::Mesh view;
    AddSea(view, _at - _half, _at + _half);
    SetMesh(std::move(view));
}

void WaterController::Draw(engine::Painter& painter)
{
    SetMesh(Sea());
    MeshRenderer::Draw(painter);
}

engine::Mesh WaterController::Sea()
{
    engine::Mesh mesh;
    const Vec2 min = _at - _half;
    const Vec2 max = _at + _half;
    if (!_ground || !_ground->GetNode().IsActiveInHierarchy() || !_ground->IsEnabled()) {
        AddSea(mesh, min, max);
        return mesh;
    }
    FollowGround();

    // A strip whose open parts are those of the strip below grows the quads below rather than adding its own.
    std::vector<Stretch> open;
    std::vector<Stretch> below;
    float belowFrom = min.y;
    const auto lay = [&](float to) {
        for (const auto& [left, right] : below)
            AddSea(mesh, {left, belowFrom}, {right, to});
    };
    for (int strip = int(std::floor(min.y / StripHeight)); float(strip) * StripHeight < max.y; ++strip) {
        open.clear();
        OpenParts(strip, min.x, max.x, open);
        const float bottom = std::max(min.y, float(strip) * StripHeight);
        if (open != below) {
            lay(bottom);
            std::swap(open, below);
            belowFrom = bottom;
        }
    }
    lay(max.y);
    return mesh;
}

void WaterController::FollowGround()
{
    if (!_ground)
        return;
    // What the ground hides as this frame draws it.
    _ground->RefreshChunks();
    if (_ground->Rebuilds() != _groundRebuilds || _ground->DrawsFromPictures() != _groundFromPictures) {
        _groundRebuilds = _ground->Rebuilds();
        _groundFromPictures = _ground->DrawsFromPictures();
        FindHidden();
    }
}

void WaterController::FindHidden()
{
    std::vector<std::pair<HalfTile, const void*>> opaque;
    HalfTile low{std::numeric_limits<int>::max()};
    HalfTile high{std::numeric_limits<int>::min()};
    _ground->ForEachOpaqueDiamond([&](const Rect& diamond, const void* surface) {
        if (const std::optional<HalfTile> at = HalfTileOf(diamond)) {
            opaque.emplace_back(*at, surface);
            low = glm::min(low, *at);
            high = glm::max(high, *at);
        }
    });
    _hidden.clear();
    if (opaque.empty())
        return;

    // The surface that draws the tile at each place of the grid, if it is opaque.
    const glm::ivec2 size = high - low + 1;
    std::vector<const void*> surfaces(std::size_t(size.x) * std::size_t(size.y), nullptr);
    const auto at = [&](int x, int y) -> const void*& {
        return surfaces[std::size_t(y - low.y) * std::size_t(size.x) + std::size_t(x - low.x)];
    };
    for (const auto& [place, surface] : opaque)
        at(place.x, place.y) = surface;

    // The cell from x to x + 1 of strip y holds the upper half of the tile of row y and the lower half of that of row
    // y + 1, one of them at x and the other at x + 1.
    const auto hidden = [&](int x, int y) {
        const bool lowerAtLeft = (x - y) % 2 == 0;
        const void* lower = at(lowerAtLeft ? x : x + 1, y);
        return lower && lower == at(lowerAtLeft ? x + 1 : x, y + 1);
    };
    _firstStrip = low.y;
    for (int y = low.y; y < high.y; ++y) {
        std::vector<Run>& runs = _hidden.emplace_back();
        for (int x = low.x; x < high.x; ++x) {
            if (!hidden(x, y))
                continue;
            if (!runs.empty() && runs.back().second == x)
                ++runs.back().second;
            else
                runs.emplace_back(x, x + 1);
        }
    }
}

void WaterController::OpenParts(int strip, float from, float to, std::vector<Stretch>& open) const
{
    float left = from;
    if (strip >= _firstStrip && strip - _firstStrip < int(_hidden.size())) {
        for (const auto& [first, end] : _hidden[std::size_t(strip - _firstStrip)]) {
            const float start = float(first) * CellWidth;
            const float stop = float(end) * CellWidth;
            if (stop <= left)
                continue;
            if (start >= to)
                break;
            if (start > left)
                open.emplace_back(left, start);
            left = stop;
        }
    }
    if (left < to)
        open.emplace_back(left, to);
}

/// The sea over the rectangle of the world, a little beyond it; its picture is read where the world lies under it.
void WaterController::AddSea(engine::Mesh& mesh, Vec2 min, Vec2 max) const
{
    min -= Overlap;
    max += Overlap;
    mesh.AddQuad(min - _at, max - _at, min / _repeat, max / _repeat);
}

} // namespace game
