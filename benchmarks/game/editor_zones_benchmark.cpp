#include "../common/frame_figures.h"
#include "model/world/world_model.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/builders_zone_edit_controller.h"
#include "worldeditor/layers/lock_edit_zone_controller.h"
#include "worldeditor/model/editor_model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace editor {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

std::shared_ptr<game::LockZoneModel> EastCape(IEditorSystemController& editor)
{
    const auto& zones = *editor.EditorModel().WorldModel().LockZones;
    return *std::ranges::find(zones, "zone_east_cape", &game::LockZoneModel::ID);
}

/// The shipped world's largest lock zone, 402 cells, opened for editing as its panel opens it, up to its first frame
/// shown in the window; the median of the openings.
void LockZoneOpen(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    testing::EditorDriver editor({.drawsInWindow = true});
    editor.Open();
    auto& locks = editor.LayerOf<LockeEditZoneController>(EditableType::LockZone);
    EditorData& data = editor.Editor().EditorData();
    const auto zone = EastCape(editor.Editor());
    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        data.EditableType = EditableType::LockZone;
        data.CurrentLockZone = locks.GetLockZone(zone);
        locks.BuildLockZone(false);
        editor.Step();
        bench::ShowFrame();
        times.push_back(Milliseconds(start));
        locks.ClearLockZoneTiles();
        data.CurrentLockZone.reset();
        editor.Step();
    }
    std::ranges::sort(times);
    state.counters["editor_lockzone_open_ms"] = times[times.size() / 2];
}
BENCHMARK(LockZoneOpen)->Iterations(20);

/// A builder zone of 400 cells of the shipped world cropped out of it: what stands on them collected, the zone's and
/// the world's files written, and the world built again up to its next frame; the median of fresh editors.
void ZoneCrop(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<testing::EditorDriver>(support::DriverOptions{.drawsInWindow = true});
        editor->Open();
        auto& builders = editor->LayerOf<BuildersZoneEditController>(EditableType::BuilderZone);
        auto zone = std::make_shared<game::BuilderZoneModel>();
        zone->ID = "Harbour";
        const auto& cells = EastCape(editor->Editor())->TilesIds;
        zone->TilesIds.assign(cells.begin(), cells.begin() + std::ptrdiff_t(std::min<std::size_t>(400, cells.size())));
        if (builders.AddBuilderZone(zone)) {
            state.SkipWithError("the zone could not be made");
            return;
        }
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        if (const auto why = builders.Crop(*zone)) {
            state.SkipWithError(why->c_str());
            return;
        }
        auto& tiles = editor->LayerOf<TileEditController>(EditableType::Tile);
        editor->WaitUntil([&] { return !tiles.Tiles().empty(); }, 60);
        editor->Step();
        bench::ShowFrame();
        times.push_back(Milliseconds(start));
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    std::ranges::sort(times);
    state.counters["editor_crop_ms"] = times[times.size() / 2];
}
BENCHMARK(ZoneCrop)->Iterations(3);

} // namespace
} // namespace editor
