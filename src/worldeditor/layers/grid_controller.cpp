#include "worldeditor/layers/grid_controller.h"

#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

/// The point of `rect` that far across it in each direction, from 0 at its lower corner to 1 at its upper one, either
/// of which it gives exactly.
engine::Vec2 Along(const engine::Rect& rect, engine::Vec2 fraction)
{
    return rect.min * (1.f - fraction) + rect.max * fraction;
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

std::vector<engine::Rect> GridController::UncoveredParts(engine::Vec2 screen, std::span<const engine::Rect> hidden)
{
    // The edges of the hidden parts cut the screen into cells, each wholly hidden or wholly not; the cells of a row
    // that are not join into runs.
    std::vector<float> columns{0, screen.x};
    std::vector<float> rows{0, screen.y};
    for (const engine::Rect& each : hidden) {
        columns.insert(columns.end(), {std::clamp(each.min.x, 0.f, screen.x), std::clamp(each.max.x, 0.f, screen.x)});
        rows.insert(rows.end(), {std::clamp(each.min.y, 0.f, screen.y), std::clamp(each.max.y, 0.f, screen.y)});
    }
    for (std::vector<float>* edges : {&columns, &rows}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<engine::Rect> parts;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        const float bottom = rows[row];
        const float top = rows[row + 1];
        std::optional<float> start;
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const engine::Vec2 middle{(columns[column] + columns[column + 1]) / 2, (bottom + top) / 2};
            const bool covered =
                std::ranges::any_of(hidden, [middle](const engine::Rect& each) { return each.Contains(middle); });
            if (!covered && !start)
                start = columns[column];
            if (covered && start) {
                parts.push_back({{*start, bottom}, {columns[column], top}});
                start.reset();
            }
        }
        if (start)
            parts.push_back({{*start, bottom}, {columns.back(), top}});
    }
    return parts;
}

engine::PixelBoxes GridController::UncoveredBoxes(glm::ivec2 screen, std::span<const engine::Rect> hidden)
{
    // The parts come row by row from the bottom, so one joins the part of the same columns that ends where it begins.
    std::vector<engine::PixelBox> joined;
    for (const engine::Rect& part : UncoveredParts(engine::Vec2(screen), hidden)) {
        const engine::PixelBox box{glm::ivec2(glm::floor(part.min)), glm::ivec2(glm::ceil(part.max))};
        const auto below = std::ranges::find_if(joined, [&](const engine::PixelBox& other) {
            return other.min.x == box.min.x && other.max.x == box.max.x && other.max.y == box.min.y;
        });
        if (below != joined.end())
            below->max.y = box.max.y;
        else
            joined.push_back(box);
    }
    // Two that lie close join where the pixels beneath the panels that the joined box adds cost less than a box does,
    // those that add the fewest first.
    for (;;) {
        std::optional<std::pair<std::size_t, std::size_t>> best;
        long long fewest = JoinedPixels;
        for (std::size_t a = 0; a < joined.size(); ++a)
            for (std::size_t b = a + 1; b < joined.size(); ++b) {
                const engine::PixelBox both = joined[a].Joined(joined[b]);
                const long long added = both.Area() - joined[a].Area() - joined[b].Area();
                if (added > fewest || std::ranges::any_of(joined, [&](const engine::PixelBox& other) {
                        return &other != &joined[a] && &other != &joined[b] && other.Overlaps(both);
                    }))
                    continue;
                best = {a, b};
                fewest = added;
            }
        if (!best)
            break;
        joined[best->first] = joined[best->first].Joined(joined[best->second]);
        joined.erase(joined.begin() + std::ptrdiff_t(best->second));
    }
    // Where they are still too many, the damage of a frame joins those that grow least by it, and keeps them apart.
    engine::Damage few;
    for (const engine::PixelBox& box : joined)
        few.Add(box);
    engine::PixelBoxes boxes;
    for (const engine::PixelBox& box : few.Boxes())
        boxes.Add(box);
    return boxes;
}

void GridController::SetCamera(engine::Camera& camera)
{
    _mainCamera = camera;
}

void GridController::SetHidden(std::span<const engine::Rect> hidden)
{
    _hidden.assign(hidden.begin(), hidden.end());
    Refresh();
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
    Refresh();
}

void GridController::Refresh()
{
    engine::Camera* camera = _mainCamera ? _mainCamera.Get() : engine::Camera::Main();
    if (!camera || !_gridImage)
        return;
    const engine::Rect view = camera->View();
    const engine::Vec2 screen(camera->PixelSize());
    const engine::Rect uv = TextureRect(engine::Vec2(camera->GetNode().Position()), camera->Size(), screen);
    if (view == _covered && uv == _uv && _hidden == _coveredHidden)
        return;
    _covered = view;
    _uv = uv;
    _coveredHidden = _hidden;
    // The grid lies in the world, covering the view: its node stays at the origin.
    GetNode().SetPosition({0, 0, GetNode().Position().z});
    // Each part maps the view and the picture alike, so the parts meet without a seam. The hidden parts' edges lie
    // between pixels, so each pixel of the screen falls in exactly one part.
    engine::Mesh mesh;
    for (const engine::Rect& part : UncoveredParts(screen, _hidden)) {
        const engine::Vec2 low = part.min / screen;
        const engine::Vec2 high = part.max / screen;
        mesh.AddQuad(Along(view, low), Along(view, high), Along(uv, low), Along(uv, high));
    }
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
