#include "../common/frame_figures.h"
#include "core/dispatch/event_aggregator.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/stopwatch.h"
#include "model/world/key_object_model.h"
#include "model/world/world_objects.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/water_controller.h"
#include "world/constructions/tile_object.h"
#include "world/ground/tile_controller.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/lock_edit_zone_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/left_panel.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/world_view_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace editor {
namespace {

/// The frames of one slow sway of the view across the island.
constexpr int SwayFrames = 400;
/// How far the view sways to either side, in world units: enough that every frame culls anew.
constexpr float SwayUnits = 200;

/// The frames of the night's sway: the lamps are lit by then.
constexpr int NightFrames = 200;
/// How long the night takes to come, tint and lamps, with some to spare.
constexpr double NightSeconds = 7;

/// Opens the editor in a window with every layer shown, the lights' and the sounds' too.
void OpenShowingAll(testing::EditorDriver& editor)
{
    editor.Open();
    EditorData& data = editor.Editor().EditorData();
    for (const HideType kind : {HideType::Lights, HideType::Sounds})
        if (data.IsHidden(kind))
            data.ToggleHidden(kind);
}

/// The editor's whole frame at 1280x720 on the shipped world, with the whole island in view, every layer shown (its
/// lights with their ids and its speakers among them), every lock zone with its clouds (Ctrl+L) and the settings panel
/// open over it, shown in a window up to its last pixel: the view sways slowly to and fro, as a designer's view moves.
/// Of each frame the main thread's time, the render thread's, the process's and the time that passed are kept. At
/// night, every lamp lit, as `editor_night`: there the zones stay hidden, since showing them puts out the lamps on
/// their cells, as the game does.
void Sway(benchmark::State& state, const std::string& name, bool night)
{
    if (!bench::HasDisplay(state))
        return;
    testing::EditorDriver editor({.drawsInWindow = true});
    OpenShowingAll(editor);
    if (night) {
        game::EventAggregator::Invoke(game::GlobalEffectChangeEvent{game::GlobalEffectType::Night});
        editor.Advance(NightSeconds);
    }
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
    if (!night)
        editor.PressWithControl(engine::Key::L);
    if (!night && !editor.LayerOf<LockeEditZoneController>(EditableType::LockZone).IsShowingAll()) {
        state.SkipWithError("Ctrl+L showed no lock zones");
        return;
    }
    engine::Node& camera = view.MainCamera().GetNode();
    const engine::Vec3 middle = camera.Position();
    int frame = 0;
    const auto step = [&] {
        const float phase = std::sin(float(frame++) / SwayFrames * 2 * 3.14159265f);
        camera.SetPosition(middle + engine::Vec3(phase * SwayUnits, 0, 0));
        editor.Step();
        bench::ShowFrame();
    };
    bench::TimeFrames(state, step).Report(state, name);
}

void EditorFrame(benchmark::State& state)
{
    Sway(state, "editor", false);
}
BENCHMARK(EditorFrame)->Iterations(SwayFrames);

void EditorNightFrame(benchmark::State& state)
{
    Sway(state, "editor_night", true);
}
BENCHMARK(EditorNightFrame)->Iterations(NightFrames);

/// The frames of the preview's figure, and how often the arise starts again among them.
constexpr int PreviewFrames = 200;
constexpr int PreviewReplayFrames = 60;

/// The editor's frame while a part of the hotel's last stage arises on the map, over and over, the whole island in view
/// with every layer shown: of each frame the main thread's time above all, as `editor_preview`.
void EditorPreviewFrame(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    testing::EditorDriver editor({.drawsInWindow = true});
    OpenShowingAll(editor);
    auto& buildings = dynamic_cast<KeyObjectsEditController&>(
        editor.Editor().WorldEditorController().GetController(EditableType::KeyObject));
    const auto hotel = std::ranges::find(buildings.KeyObjects(), "KO_hotel", &game::KeyObjectModel::ID);
    if (hotel == buildings.KeyObjects().end()) {
        state.SkipWithError("the shipped world has no KO_hotel");
        return;
    }
    (*hotel)->CurrentUpgradeID = int((*hotel)->KeyObjectUpgradeModels.size()) - 1;
    editor.Await(buildings.Rebuild(**hotel));
    const auto& stage = *(*hotel)->KeyObjectUpgradeModels.back();
    const auto& look = *stage.UpgradeVisualModels.at(std::size_t(std::max(stage.CurrentVisual, 0)));
    const auto part = std::ranges::find_if(look.UpgradeComponentModels,
                                           [](const auto& each) { return !each->AnimationUpgradeModels.empty(); });
    if (part == look.UpgradeComponentModels.end()) {
        state.SkipWithError("the hotel's last look has no part that arises");
        return;
    }
    int frame = 0;
    const auto step = [&] {
        if (frame++ % PreviewReplayFrames == 0)
            buildings.PlayKOAnimation("KO_hotel", (*part)->ID, (*part)->AnimationUpgradeModels, true);
        editor.Step();
        bench::ShowFrame();
    };
    bench::TimeFrames(state, step).Report(state, "editor_preview");
}
BENCHMARK(EditorPreviewFrame)->Iterations(PreviewFrames);

/// Ctrl+R on the shipped world, in a window: from the key to the first frame shown of the world built anew, the median
/// of the iterations.
void EditorReload(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    testing::EditorDriver editor({.drawsInWindow = true});
    OpenShowingAll(editor);
    WorldEditorBuildController& build = editor.Editor().WorldEditorController().BuildController();
    bool built = false;
    build.Built.Connect(&editor.Root(), [&built] { built = true; });
    std::vector<double> reloads;
    for (auto _ : state) {
        built = false;
        const engine::Stopwatch reload;
        editor.PressWithControl(engine::Key::R);
        while (!built)
            editor.Step();
        editor.Step();
        bench::ShowFrame();
        reloads.push_back(reload.ElapsedMilliseconds());
    }
    std::ranges::sort(reloads);
    state.counters["editor_reload_ms"] = reloads[reloads.size() / 2];
}
BENCHMARK(EditorReload)->Iterations(5);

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
/// its road neighbours redrawn, the chunks of the ground's batches that changed made again and the sea's cells that
/// the ground hides found anew, as the next frame makes them. Each cell lies beside the last, as a stroke paints them.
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
    auto* sea = editor.Root().GetInChildren<game::WaterController>();
    if (!sea) {
        state.SkipWithError("the editor's world has no sea");
        return;
    }
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : state) {
        const double start = bench::ThreadMilliseconds();
        ground.Paint(cells[next++], *paving, chance);
        tiles.RefreshChunks();
        borders.RefreshChunks();
        sea->FollowGround();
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
    WorldViewController& view = editor.ShowWholeWorld();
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
