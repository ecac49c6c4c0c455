#include "../common/frame_figures.h"
#include "core/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/world/key_object_model.h"
#include "model/world/world_files.h"
#include "support/game/game_driver.h"
#include "support/game/world_island.h"
#include "world/atmosphere/light_controller.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/light_component.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/optimization_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/visual_upgrade_controller.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <random>

namespace game {
namespace {

using engine::RenderSystem;

using bench::Median;
using bench::RealMilliseconds;
using bench::ThreadMilliseconds;

/// The shipped world, or, in a checkout whose world files are still empty, an island of its size made of its art.
/// `inWindow` draws it in a window on the display.
support::GameOptions ShippedWorld(bool inWindow = false)
{
    support::GameOptions options;
    options.driver.drawsInWindow = inWindow;
    options.prepare = [] {
        if (Config().WorldModel->Tiles.empty())
            support::UseIsland({});
    };
    return options;
}

/// The whole world in view: the camera at the widest zoom that a player can reach, panning slowly to and fro across
/// all that its limits let it show at the middle of the island. `inWindow` shows each frame in a window on the display.
class WideWorld {
public:
    /// The frames of a pan from one end to the other.
    static constexpr int PanFrames = 400;

    explicit WideWorld(bool inWindow = false) : _game(ShippedWorld(inWindow)), _inWindow(inWindow)
    {
        _game.StartToHome();
        WorldCameraController& camera = Views().GetSceneController<WorldController>()->WorldCameraController();
        camera.ZoomCamera(100);
        _game.Step();
        const MoveLimits limits = camera.GetCameraLimits();
        const Vec2 half = camera.CameraExtends();
        const float middle = (limits.Left + limits.Right) / 2;
        _left = std::min(limits.Left + half.x, middle);
        _right = std::max(limits.Right - half.x, middle);
        _y = (limits.Top + limits.Bottom) / 2;
        _depth = Hub().CameraManager().MainCamera().GetNode().Position().z;
    }

    support::GameDriver& Game() { return _game; }

    /// Pans a little, then steps and draws one frame up to its last pixel; the world's own clamp keeps the view inside
    /// its limits.
    void Frame()
    {
        const float phase = std::abs(float(_frame++ % (2 * PanFrames)) / PanFrames - 1);
        Hub().CameraManager().MainCamera().GetNode().SetPosition({glm::mix(_left, _right, phase), _y, _depth});
        _game.Step();
        if (_inWindow) {
            bench::ShowFrame();
        } else {
            RenderSystem::Current().DrawFrame();
            RenderSystem::Current().Finish();
        }
    }

private:
    support::GameDriver _game;
    bool _inWindow = false;
    float _left = 0;
    float _right = 0;
    float _y = 0;
    float _depth = 0;
    int _frame = 0;
};

/// The whole frame at 1280x720 at the widest zoom, shown in a window up to its last pixel. Of each frame the main
/// thread's time (the update and all its drawing up to the hand-over, but none of the waiting for the render thread,
/// which costs it nothing), the render thread's own time, the time of all the process's threads and the time that
/// passed are kept. The draw calls and triangles are those of the busiest frame.
void WorldFrame(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    WideWorld world(true);
    world.Frame();
    bench::FrameFigures figures;
    for (auto _ : state)
        figures.Time([&] { world.Frame(); });
    figures.Report(state, "world");
}
BENCHMARK(WorldFrame)->Iterations(WideWorld::PanFrames);

WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

/// The wide view at night with every light of the world lit, the ones of stages not yet built included, as
/// `WorldFrame` measures it: the light camera draws them all into its target, and the tint and their picture are laid
/// over the scene. With a weather, its particles follow the camera and splash over the island as well.
void NightFrames(benchmark::State& state, std::optional<WeatherType> weather, const std::string& name)
{
    if (!bench::HasDisplay(state))
        return;
    WideWorld world(true);
    GlobalEffectSystem& effects = *World().GlobalEffectSystem();
    effects.DayTimeVisual(GlobalEffectType::Night, 0);
    if (weather)
        World().WeatherController()->WeatherSystem().WeatherVisual(*weather);
    // Long enough for the rain to fill the view.
    world.Game().Advance(1);
    for (const auto& light : World().LightController().LightComponents()) {
        light->GetNode().SetActive(true);
        light->PersonalShow(0);
    }
    world.Frame();
    world.Frame();
    bench::FrameFigures figures;
    for (auto _ : state)
        figures.Time([&] { world.Frame(); });
    if (effects.Mask().IsResting())
        state.SkipWithError("the night's tint is not up");
    figures.Report(state, name);
}

void WorldNightFrame(benchmark::State& state)
{
    NightFrames(state, std::nullopt, "world_night");
}
BENCHMARK(WorldNightFrame)->Iterations(WideWorld::PanFrames / 2);

/// The same in the heaviest weather: a storm's clouds, driven rain and spray over the splashes of a downpour.
void WorldWeatherFrame(benchmark::State& state)
{
    NightFrames(state, WeatherType::Storm, "world_weather");
}
BENCHMARK(WorldWeatherFrame)->Iterations(WideWorld::PanFrames / 2);

/// What the day costs of the light pass while its tint rests: frames with the lights' layer shown and hidden, in
/// turns, and the difference of each pair; then the late update of the time of day, which runs every frame.
void WorldDayMask(benchmark::State& state)
{
    WideWorld world;
    world.Game().Advance(6);
    GlobalEffectSystem& effects = *World().GlobalEffectSystem();
    Node& lights = *World().LightController().LightComponents().front()->GetNode().Parent();
    world.Frame();
    std::vector<double> added;
    std::vector<double> lateUpdates;
    for (auto _ : state) {
        lights.SetActive(false);
        double start = RealMilliseconds();
        world.Frame();
        const double without = RealMilliseconds() - start;
        lights.SetActive(true);
        start = RealMilliseconds();
        world.Frame();
        added.push_back(RealMilliseconds() - start - without);
        start = RealMilliseconds();
        effects.LocalLateUpdate();
        lateUpdates.push_back(RealMilliseconds() - start);
    }
    if (!effects.Mask().IsResting() || Hub().CameraManager().LightCamera().IsEnabled())
        state.SkipWithError("the day's tint is not at rest");
    state.counters["world_day_mask_ms"] = std::max(0.0, Median(added)) + Median(lateUpdates);
}
BENCHMARK(WorldDayMask)->Iterations(600);
/// The cafe rising again and again, each time in another of its looks, seen close at the world's own zoom at 1280x720:
/// the main thread's time of every frame, the update and all its drawing up to the hand-over to the render thread, from
/// the frame the request starts its building in to the one that rebuilds it in its final form; and the render thread's
/// own time of each.
void UpgradeFrame(benchmark::State& state)
{
    support::GameDriver game(ShippedWorld());
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    Building* cafe = world.MapController().GetConstructionById("KO_cafe");
    if (!cafe) {
        state.SkipWithError("the world has no cafe");
        return;
    }
    world.WorldCameraController().CenterCamera(Vec2(cafe->GetNode().Position()));
    game.Advance(0.5);
    const auto stage = cafe->GetKeyObjectUpgradeByName("KO_cafe_1");
    MapUpgradeController& upgrades = world.MapController().MapUpgradeController();
    int look = 0;
    std::vector<double> cpuTimes;
    std::vector<double> renderTimes;
    for (auto _ : state) {
        const double cpuStart = ThreadMilliseconds();
        const double renderStart = bench::RenderThreadMilliseconds();
        if (!upgrades.IsBusy())
            upgrades.VisualUpgrade(*cafe, stage, look++ % int(stage->UpgradeVisualModels.size()), true, nullptr);
        game.Step();
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
        cpuTimes.push_back(ThreadMilliseconds() - cpuStart);
        renderTimes.push_back(bench::RenderThreadMilliseconds() - renderStart);
    }
    std::ranges::sort(cpuTimes);
    std::ranges::sort(renderTimes);
    state.counters["upgrade_frame_cpu_p99_ms"] = cpuTimes[cpuTimes.size() * 99 / 100];
    state.counters["upgrade_frame_render_thread_p99_ms"] = renderTimes[renderTimes.size() * 99 / 100];
    state.counters["upgrade_rises"] = look;
}
BENCHMARK(UpgradeFrame)->Iterations(1200);

/// From the showing of the world to its `WorldLoaded`, the first time.
void WorldBuild(benchmark::State& state)
{
    for (auto _ : state) {
        double shown = 0;
        double loaded = 0;
        support::GameOptions options = ShippedWorld();
        options.prepare = [&, prepare = options.prepare] {
            prepare();
            Views().SceneShowing.Connect([&](Scene scene) {
                if (scene == Scene::World && shown == 0)
                    shown = RealMilliseconds();
            });
            WorldController::WorldLoaded().Connect([&] {
                if (loaded == 0)
                    loaded = RealMilliseconds();
            });
        };
        support::GameDriver game(options);
        game.StartToHome();
        state.counters["world_build_ms"] = loaded - shown;
    }
}
BENCHMARK(WorldBuild)->Iterations(1);

/// One pass of the visibility optimiser over every registered part of the shipped world, with every building at its
/// last stage, at the closest zoom, the camera having jumped between the two ends of the island so that the pass gives
/// sprites back and takes them again. The main thread's time is counted from the pass's start to its end.
void VisibilityPass(benchmark::State& state)
{
    support::GameDriver game(ShippedWorld());
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    int standing = 0;
    int risen = 0;
    for (const Building* building : world.KeyObjectController().Buildings()) {
        const auto& last = building->KeyObjectModel().KeyObjectUpgradeModels.back();
        ++standing;
        world.MapController().UpgradeAction(building->Name(), last->ID, last->UpgradeVisualModels.front()->ID,
                                            [&] { ++risen; });
    }
    // Each change is shown by a scene of its own, and the scenes play one after another.
    game.WaitUntil([&] { return risen == standing; }, 90);
    world.WorldCameraController().ZoomCamera(0);
    game.Advance(4);
    OptimizationController& optimization = world.OptimizationController();
    Camera& camera = Hub().CameraManager().MainCamera();
    const MoveLimits limits = world.WorldCameraController().GetCameraLimits();
    const float depth = camera.GetNode().Position().z;
    std::vector<double> times;
    int pass = 0;
    for (auto _ : state) {
        const float x = pass++ % 2 == 0 ? limits.Left : limits.Right;
        camera.GetNode().SetPosition({x, (limits.Top + limits.Bottom) / 2, depth});
        double spent = 0;
        double start = ThreadMilliseconds();
        optimization.CheckKO();
        spent += ThreadMilliseconds() - start;
        // A pass that rests goes on in the next frames, which are counted whole.
        while (optimization.IsChecking()) {
            start = ThreadMilliseconds();
            game.Step();
            spent += ThreadMilliseconds() - start;
        }
        times.push_back(spent);
    }
    state.counters["visibility_pass_ms"] = Median(times);
    state.counters["visibility_parts"] = optimization.Count();
}
BENCHMARK(VisibilityPass)->Iterations(200);

/// From leaving a level to the world's `WorldLoaded`: the kept world is shown again.
void WorldRestore(benchmark::State& state)
{
    support::GameDriver game(ShippedWorld());
    game.StartToHome();
    std::vector<double> times;
    double loaded = 0;
    WorldController::WorldLoaded().Connect([&] { loaded = RealMilliseconds(); });
    for (auto _ : state) {
        Views().Show(Scene::NONE);
        game.Step(2);
        const double start = RealMilliseconds();
        Views().Show(Scene::World);
        game.WaitForScene(Scene::World);
        times.push_back(loaded - start);
    }
    std::ranges::sort(times);
    state.counters["world_restore_ms"] = times[times.size() / 2];
}
BENCHMARK(WorldRestore)->Iterations(20);

/// One of 1,000 mixed edits of the shipped world while it stands, as the editor makes them: a tile painted with another
/// sprite of its brush, taken off and laid back; a decoration moved, taken away and put back; a building's shown look
/// built again; a light moved, taken away and put back. Each edit changes the document's own list and tells its
/// layer; its time runs from the change to the layer being done with it, the frame that follows not included.
void WorldEdit(benchmark::State& state)
{
    support::GameDriver game(ShippedWorld());
    game.StartToHome();
    WorldController& world = World();
    WorldModel& document = *Config().WorldModel;
    std::mt19937 random(27);
    const auto pick = [&](auto& list) -> auto& {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    };
    const auto buildings = world.KeyObjectController().Buildings();
    const std::vector<std::function<void()>> edits{
        [&] {
            auto& tile = pick(document.Tiles);
            auto painted = std::make_shared<TileModel>(*tile);
            world.TileController().ReplaceTile(*tile, painted);
            tile = painted;
        },
        [&] {
            const auto tile = pick(document.Tiles);
            world.TileController().RemoveTile(*tile);
            world.TileController().ApplyTile(tile);
        },
        [&] {
            auto& object = pick(document.SortObjects);
            auto moved = std::make_shared<SortObjectModel>(*object);
            moved->Position += Vec2(64, 32);
            Task<> placed = world.SortObjectsController().ReplaceObject(*object, moved);
            object = moved;
            if (!placed.IsDone())
                game.Await(std::move(placed));
        },
        [&] {
            const auto object = pick(document.SortObjects);
            world.SortObjectsController().RemoveObject(*object);
            Task<> placed = world.SortObjectsController().ApplyObject(object);
            if (!placed.IsDone())
                game.Await(std::move(placed));
        },
        [&] {
            Building* building = pick(buildings);
            if (UpgradeObject* stage = building->CurrentUpgradeObject(); stage && stage->CurrentUpgradeVisual())
                world.KeyObjectController().VisualUpgradeController().ChangeVisualComponent(*stage, false);
        },
        [&] {
            auto& light = pick(document.Lights);
            if (light->IsKoLight)
                return;
            auto moved = DeepCopy(light);
            moved->Position += Vec2(16, 0);
            world.LightController().ReplaceLight(*light, moved);
            light = moved;
        },
    };
    std::vector<double> times;
    for (auto _ : state) {
        for (int edit = 0; edit < 1000; ++edit) {
            const auto& change = pick(edits);
            const double start = ThreadMilliseconds();
            change();
            times.push_back(ThreadMilliseconds() - start);
            // The destroyed views go at the end of the frame, as they do while the designer works.
            if (edit % 20 == 19)
                game.Step();
        }
    }
    double total = 0;
    for (const double time : times)
        total += time;
    std::ranges::sort(times);
    state.counters["world_edit_ms"] = total / double(times.size());
    state.counters["world_edit_p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(WorldEdit)->Iterations(1);

} // namespace
} // namespace game
