#include "engine/render/render_system.h"
#include "gamefield/view/effects/vfx_controller.h"
#include "support/engine/engine_driver.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// The effects alone of a cascade that never ends: a whole board of chips, five bombs and five lines a second.
void EndlessCascade(benchmark::State& state)
{
    support::EngineDriver driver;
    driver.Build(R"({"Camera": {"size": 1200, "hiddenLayers": [8]}})");
    auto& vfx = engine::Instantiate<VFXController>("VFXController", driver.Build(R"({"position": [-1200, 960]})"));
    vfx.init({});

    int bursts = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i, ++bursts) {
            const VFX_TYPE type = bursts % 24 == 0   ? VFX_TYPE::BOMB
                                  : bursts % 12 == 0 ? VFX_TYPE::LINEAR
                                                     : Variant(VFX_TYPE::COLOR_1, bursts % 6 + 1);
            vfx.showSimpleVFX({bursts % 11 * 240, bursts % 9 * -240}, type, 0, 0, false, 0);
        }
        driver.Step();
        engine::RenderSystem::Current().PrepareFrame();
    }
    state.counters["effects_cascade_draw_calls"] = engine::RenderSystem::Current().LastFrame().drawCalls;
}
BENCHMARK(EndlessCascade)->Name("effects_cascade_cpu_ms");

/// What the start of a level spends on its effects.
void FillPools(benchmark::State& state)
{
    support::EngineDriver driver;
    auto& vfx = engine::Instantiate<VFXController>("VFXController", driver.Root());
    for (auto _ : state) {
        vfx.init({});
        driver.Step();
    }
}
BENCHMARK(FillPools)->Name("effects_init_ms");

} // namespace
} // namespace game
