#include "../common/frame_figures.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/lock_edit_zone_controller.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/world_view_controller.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace editor {
namespace {

/// The frames of one slow sway of the view across the island.
constexpr int SwayFrames = 400;
/// How far the view sways to either side, in world units: enough that every frame culls anew.
constexpr float SwayUnits = 200;

/// The editor's whole frame at 1280x720 on the shipped world, with the whole island in view, every layer shown, every
/// lock zone shown with its clouds (Ctrl+L) and the settings panel open over it, shown in a window up to its last
/// pixel: the view sways slowly to and fro, as a designer's view moves. Of each frame the main thread's time, the
/// render thread's, the process's and the time that passed are kept.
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
    editor.PressWithControl(engine::Key::L);
    if (!editor.LayerOf<LockeEditZoneController>(EditableType::LockZone).IsShowingAll()) {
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
    step();
    bench::FrameFigures figures;
    for (auto _ : state)
        figures.Time(step);
    figures.Report(state, "editor");
}
BENCHMARK(EditorFrame)->Iterations(SwayFrames);

} // namespace
} // namespace editor
