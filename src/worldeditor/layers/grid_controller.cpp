#include "worldeditor/layers/grid_controller.h"

#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <cmath>

namespace editor {
namespace {

/// The grid's picture holds one tile at twice the world's density, so that its lines stay fine when zoomed in.
constexpr glm::ivec2 TilePixels{128, 64};
/// Half the width of a line of the grid, in the picture's pixels.
constexpr float LineHalfWidth = 1.2f;
constexpr float LineOpacity = 0.3f;
/// Just above the ground's batches, which share the same sorting layer, and under all that stands on them.
constexpr std::string_view GridSortingLayer = "Background";
constexpr int GridSortingOrder = 1;
/// The camera reckons in 650 screen pixels for a view 325 units high.
constexpr float ReferenceScreenHeight = 650;
constexpr float ReferenceSize = 325;

/// Where a run of `n` repeats centred on the camera starts within a repeat.
float HalfStart(float n)
{
    const float whole = std::floor(n);
    const float half = (n - whole) / 2;
    return int(std::floor(std::abs(std::fmod(n, 2.f)))) == 1 ? half + 0.5f : half;
}

} // namespace

REGISTER_COMPONENT(GridController);

engine::Rect GridController::TextureRect(engine::Vec2 camera, float orthographicSize, engine::Vec2 screen)
{
    // Screen pixels to a world unit at this zoom.
    const float k = ReferenceSize / orthographicSize * (screen.y / ReferenceScreenHeight);
    const float w = screen.x / TileSize.x / k;
    const float h = screen.y / TileSize.y / k;
    const engine::Vec2 corner{camera.x / TileSize.x - HalfStart(w), camera.y / TileSize.y - HalfStart(h)};
    return {corner, corner + engine::Vec2(w, h)};
}

void GridController::SetCamera(engine::Camera& camera)
{
    _mainCamera = camera;
}

void GridController::OnCreated()
{
    auto* renderer = GetNode().Get<engine::MeshRenderer>();
    if (!renderer) {
        renderer = &GetNode().Add<engine::MeshRenderer>();
        renderer->SetSortingLayer(GridSortingLayer);
        renderer->SetSortingOrder(GridSortingOrder);
    }
    if (!renderer->GetTexture())
        renderer->SetTexture(GridTile());
    _gridImage = *renderer;
}

void GridController::LateUpdate()
{
    engine::Camera* camera = _mainCamera ? _mainCamera.Get() : engine::Camera::Main();
    if (!camera || !_gridImage)
        return;
    const engine::Rect view = camera->View();
    const engine::Rect uv =
        TextureRect(engine::Vec2(camera->GetNode().Position()), camera->Size(), engine::Vec2(camera->PixelSize()));
    if (view == _covered && uv == _uv)
        return;
    _covered = view;
    _uv = uv;
    // The grid lies in the world, covering the view: its node stays at the origin.
    GetNode().SetPosition({0, 0, GetNode().Position().z});
    engine::Mesh mesh;
    mesh.AddQuad(view.min, view.max, uv.min, uv.max);
    _gridImage->SetMesh(std::move(mesh));
}

engine::TexturePtr GridTile()
{
    // Premultiplied, as every picture is drawn.
    engine::Bitmap pixels(TilePixels, {0, 0, 0, 0});
    const engine::Vec2 half = engine::Vec2(TilePixels) / 2.f;
    // The diamond |x| / a + |y| / b = 1 about the middle, and each pixel's distance from it.
    const float norm = std::sqrt(1 / (half.x * half.x) + 1 / (half.y * half.y));
    for (int row = 0; row < TilePixels.y; ++row)
        for (int x = 0; x < TilePixels.x; ++x) {
            const engine::Vec2 p = glm::abs(engine::Vec2(x + 0.5f, row + 0.5f) - half);
            const float distance = std::abs(p.x / half.x + p.y / half.y - 1) / norm;
            const float cover = std::clamp(LineHalfWidth + 0.5f - distance, 0.f, 1.f);
            const auto alpha = std::uint8_t(cover * LineOpacity * 255 + 0.5f);
            pixels.Set(x, row, {alpha, alpha, alpha, alpha});
        }
    return std::make_shared<engine::Texture>(std::move(pixels), engine::Sampling{.repeat = true, .mipmaps = true});
}

} // namespace editor
