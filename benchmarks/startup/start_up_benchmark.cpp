#include "support/game/game_driver.h"

#include <benchmark/benchmark.h>

namespace {

/// From the making of the engine to the home screen, in a process that has started nothing before. The loader and the
/// home screen are drawn once each, so that starting OpenGL and decoding their pictures counts; the frames of the fixed
/// waits are stepped but not drawn.
void StartToHome(benchmark::State& state)
{
    for (auto _ : state) {
        support::GameDriver game;
        game.WaitFor("Loader");
        game.Capture();
        game.StartToHome();
        game.Capture();
    }
}
BENCHMARK(StartToHome)->Name("startup_cpu_ms")->Iterations(1);

} // namespace
