#include "../common/clocks.h"
#include "../common/frame_figures.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/objects/world_object.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/prefab_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/objects_input_controller.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/left_panel.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_view_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

using bench::Median;
using bench::ThreadMilliseconds;

/// The editor's placing on the shipped world, as a click runs it on the main thread: the new decoration made, recorded
/// and its view placed with its sprite; the file's save, measured apart, is left out. Each one is taken away again
/// between clicks, so that the world stays the shipped one.
void EditorPlace(benchmark::State& state)
{
    testing::EditorDriver editor;
    editor.Open();
    IEditorSystemController& system = editor.Editor();
    auto& decorations = editor.LayerOf<SortObjectsEditController>(EditableType::Sort);
    const ObjectsInputController placing({
        .data = system.EditorData(),
        .decorations = decorations,
        .templates = editor.LayerOf<PrefabObjectsEditController>(EditableType::Prefab),
        .save = system.SaveController(),
        .toWorld = [](engine::Vec2 screen) { return screen; },
    });
    const EditorBrush palm{.type = EditableType::Sort, .name = "deco_palm_0"};
    std::vector<double> times;
    int click = 0;
    for (auto _ : state) {
        const engine::Vec2 at{1200 + float(click % 40) * 32, 500 + float(click / 40 % 20) * 16};
        ++click;
        const double start = ThreadMilliseconds();
        const auto model = placing.NewDecoration(palm, at);
        decorations.ApplyObject(model);
        const bool placed = decorations.ViewOf(*model) != nullptr;
        times.push_back(ThreadMilliseconds() - start);
        if (!placed) {
            state.SkipWithError("the palm was not placed at once");
            return;
        }
        decorations.RemoveObject(*model);
        if (click % 20 == 0)
            editor.Step();
    }
    state.counters["editor_place_cpu_ms"] = Median(times);
}
BENCHMARK(EditorPlace)->Iterations(400);

/// The save of the one file that a placed, moved or deleted decoration changes, sortObjects.json of the shipped world.
void EditorSaveOne(benchmark::State& state)
{
    testing::EditorDriver editor;
    editor.Open();
    SaveController& save = editor.Editor().SaveController();
    std::vector<double> times;
    for (auto _ : state) {
        const double start = bench::RealMilliseconds();
        if (!save.Save(SaveType::Sort)) {
            state.SkipWithError(editor.Editor().EditorData().Status().c_str());
            return;
        }
        times.push_back(bench::RealMilliseconds() - start);
    }
    state.counters["editor_save_one_ms"] = Median(times);
}
BENCHMARK(EditorSaveOne)->Iterations(30);

/// The palette's Boats tab shown again, once its icons have been rendered: the main thread's time to list its buttons.
void EditorPaletteTab(benchmark::State& state)
{
    testing::EditorDriver editor;
    editor.Open();
    LeftPanelController& palette = EditorInterface::Current().Palette();
    const auto& tabs = palette.Tabs();
    const auto boats = std::ranges::find(tabs, std::string("Boats"), &PaletteTab::title);
    if (boats == tabs.end()) {
        state.SkipWithError("the palette has no Boats");
        return;
    }
    const int index = int(boats - tabs.begin());
    palette.handler_tabClick(index);
    editor.Step();
    std::vector<double> times;
    for (auto _ : state) {
        palette.handler_tabClick(0);
        const double start = ThreadMilliseconds();
        palette.handler_tabClick(index);
        times.push_back(ThreadMilliseconds() - start);
    }
    state.counters["editor_palette_tab_ms"] = Median(times);
}
BENCHMARK(EditorPaletteTab)->Iterations(200);

/// The frames of a slow drag.
constexpr int MoveFrames = 200;

/// The editor's whole frame at 1280x720 in a window on the shipped world, the whole island in view, while a palm is
/// dragged with no brush, to and fro across it, as a designer moves a decoration.
void EditorMoveFrame(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    testing::EditorDriver editor({.drawsInWindow = true});
    editor.Open();
    WorldViewController& view = editor.ShowWholeWorld();
    const game::SortObjectModel& palm = *editor.Editor().EditorModel().WorldModel().SortObjects.front();
    const engine::Vec2 from = view.MainCamera().WorldToScreen(palm.Position);
    editor.MovePointer(from);
    editor.Step();
    editor.Press(from);
    editor.Step();
    const game::WorldObject* shown = editor.LayerOf<SortObjectsEditController>(EditableType::Sort).ViewOf(palm);
    int frame = 0;
    float farthest = 0;
    const auto step = [&] {
        const float phase = std::sin(float(frame++) / MoveFrames * 2 * 3.14159265f);
        editor.MovePointer(from + engine::Vec2(phase * 120, phase * 40));
        editor.Step();
        bench::ShowFrame();
        if (shown)
            farthest = std::max(farthest, std::abs(shown->GetNode().LocalPosition().x - palm.Position.x));
    };
    bench::FrameFigures figures = bench::TimeFrames(state, step);
    editor.Release(from);
    if (farthest < 1) {
        state.SkipWithError("the palm did not move with the pointer");
        return;
    }
    editor.Step();
    figures.Report(state, "editor_move");
}
BENCHMARK(EditorMoveFrame)->Iterations(MoveFrames);

} // namespace
} // namespace editor
