#include "../common/frame_figures.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "model/world/world_objects.h"
#include "world/constructions/tile_object.h"
#include "world/ground/tile_controller.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/left_panel.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/world_view_controller.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace editor {
namespace {

/// The frames of one slow sway of the view across the island.
constexpr int SwayFrames = 400;
/// How far the view sways to either side, in world units: enough that every frame culls anew.
constexpr float SwayUnits = 200;

/// The editor's whole frame at 1280x720 on the shipped world, with the whole island in view, every layer shown and the
/// settings panel open over it, shown in a window up to its last pixel: the view sways slowly to and fro, as a
/// designer's view moves. Of each frame the main thread's time, the render thread's, the process's and the time that
/// passed are kept.
void EditorFrame(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    testing::EditorDriver editor({.drawsInWindow = true});
    editor.Open();
    // The settings panel, opened from the top bar as a designer opens it.
    const engine::Rect* menu = WidgetMap::Current().Find("TopBar/Menu");
    if (!menu) {
        state.SkipWithError("the top bar has no Menu");
        return;
    }
    editor.TapAt(menu->Center());
    editor.Step();
    if (!WidgetMap::Current().Find("Settings/Save")) {
        state.SkipWithError("the settings panel did not open");
        return;
    }
    WorldViewController& view = editor.Editor().WorldController().WorldViewController();
    view.ShowWholeWorld();
    engine::Node& camera = view.MainCamera().GetNode();
    const engine::Vec3 middle = camera.Position();
    int frame = 0;
    const auto step = [&] {
        const float phase = std::sin(float(frame++) / SwayFrames * 2 * 3.14159265f);
        camera.SetPosition(middle + engine::Vec3(phase * SwayUnits, 0, 0));
        editor.Step();
        bench::ShowFrame();
    };
    step();
    bench::FrameFigures figures;
    for (auto _ : state)
        figures.Time(step);
    figures.Report(state, "editor");
}
BENCHMARK(EditorFrame)->Iterations(SwayFrames);

/// The lawn cells in the island's middle that the paint figures pave, row by row, each beside the last.
std::vector<engine::Vec2> LawnCells(const TileEditController& ground, std::size_t count)
{
    std::vector<engine::Vec2> cells;
    const game::TileController& tiles = ground.Ground();
    for (int y = 30; y <= 60 && cells.size() < count; y += 2) {
        const bool forwards = (y / 2) % 2 == 0;
        for (int i = 0; i <= 24 && cells.size() < count; ++i) {
            const engine::Vec2 cell{float(forwards ? 14 + i : 38 - i), float(y)};
            const auto tile = tiles.Tiles().find(cell);
            if (tile == tiles.Tiles().end() || !tile->second || !tile->second->TileModel ||
                !tile->second->TileModel->Name.starts_with("tile_grass_"))
                continue;
            cells.push_back(cell);
        }
    }
    return cells;
}

/// The world's paving brush, as the palette offers it.
const game::WorldEditorBrush* Paving()
{
    for (const PaletteTab& tab : EditorInterface::Current().Palette().Tabs())
        for (const BrushController& entry : tab.entries)
            if (entry.Name() == "paving")
                return entry.Brush().tileBrush;
    return nullptr;
}

/// The main thread's time of painting one road cell over the lawn of the shipped world, with its borders and those of
/// its road neighbours redrawn, and the chunks of the ground's batches that changed made again, as the next frame
/// makes them. Each cell lies beside the last, as a stroke paints them.
void EditorPaintCell(benchmark::State& state)
{
    testing::EditorDriver editor;
    editor.Open();
    auto& ground = editor.LayerOf<TileEditController>(EditableType::Tile);
    const game::WorldEditorBrush* paving = Paving();
    const std::vector<engine::Vec2> cells = LawnCells(ground, std::size_t(state.max_iterations));
    if (!paving || cells.size() < std::size_t(state.max_iterations)) {
        state.SkipWithError("the shipped world has no paving brush, or too little lawn");
        return;
    }
    engine::Random chance(1);
    auto& tiles =
        editor.Editor().WorldEditorController().BuildController().Container("Tiles").Require<engine::SpriteBatch>();
    auto& borders =
        editor.Editor().WorldEditorController().BuildController().Container("Borders").Require<engine::SpriteBatch>();
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : state) {
        const double start = bench::ThreadMilliseconds();
        ground.Paint(cells[next++], *paving, chance);
        tiles.RefreshChunks();
        borders.RefreshChunks();
        times.push_back(bench::ThreadMilliseconds() - start);
    }
    state.counters["editor_paint_cell_cpu_ms"] = bench::Median(times);
}
BENCHMARK(EditorPaintCell)->Iterations(200);

/// The editor's whole frame at 1280x720 on the shipped world with the whole island in view, shown in a window, while
/// a stroke of paving goes over the lawn by one new cell a frame: the pointer held down moves to the next cell in each.
void EditorPaintFrame(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    testing::EditorDriver editor({.drawsInWindow = true});
    editor.Open();
    WorldViewController& view = editor.Editor().WorldController().WorldViewController();
    view.ShowWholeWorld();
    editor.Step();
    auto& ground = editor.LayerOf<TileEditController>(EditableType::Tile);
    const game::WorldEditorBrush* paving = Paving();
    const std::vector<engine::Vec2> cells = LawnCells(ground, std::size_t(state.max_iterations) + 1);
    if (!paving || cells.size() <= std::size_t(state.max_iterations)) {
        state.SkipWithError("the shipped world has no paving brush, or too little lawn");
        return;
    }
    EditorData& data = editor.Editor().EditorData();
    data.EditableType = EditableType::Tile;
    data.SetCurrentBrush(EditorBrush{.type = EditableType::Tile, .name = "paving", .tileBrush = paving});
    const engine::Camera& camera = view.MainCamera();
    const auto screenOf = [&](engine::Vec2 cell) {
        return camera.WorldToScreen(engine::Vec2(game::GeomUtils::GetTargetPosition(cell)));
    };
    editor.GetEngine().Handle(engine::MouseMoved{screenOf(cells[0])});
    editor.GetEngine().Handle(engine::MouseButtonChanged{.position = screenOf(cells[0]), .down = true});
    editor.Step();
    bench::ShowFrame();
    std::size_t next = 1;
    bench::FrameFigures figures;
    for (auto _ : state)
        figures.Time([&] {
            editor.GetEngine().Handle(engine::MouseMoved{screenOf(cells[next++])});
            editor.Step();
            bench::ShowFrame();
        });
    editor.GetEngine().Handle(engine::MouseButtonChanged{.position = screenOf(cells[next - 1]), .down = false});
    editor.Step();
    figures.Report(state, "editor_paint");
}
BENCHMARK(EditorPaintFrame)->Iterations(200);

} // namespace
} // namespace editor
