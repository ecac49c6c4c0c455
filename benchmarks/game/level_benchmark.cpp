#include "engine/render/render_system.h"
#include "support/autoplay/level_files.h"
#include "support/game/level_driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace game {
namespace {

using engine::RenderSystem;

/// The largest board that is seen whole. With four colours, and a bomb, a line or a rocket in every ninth new chip,
/// each move sets off a long cascade.
std::shared_ptr<LevelData> CascadeLevel()
{
    std::vector<std::string> generators;
    for (int column = 0; column < ViewportColumns; ++column)
        generators.push_back(fmt::format(R"({{"index": {}, "colorsWeights": [6, 6, 6, 6], "generatorEntities":
            [{{"chip": 32, "weight": 1}}, {{"chip": 64, "weight": 1}}, {{"chip": 320, "weight": 1}}]}})",
                                         column));
    return support::ParseLevel(
        fmt::format(R"({{"fieldWidth": 12, "fieldHeight": 9, "MovesCount": 999, "colorsWeights": [1, 1, 1, 1],
            "goals": [{{"type": "COLOR", "color": 1, "count": 9999}}, {{"type": "COLOR", "color": 2, "count": 9999}}],
            "cells": [{}], "chips": [], "runes": [], "exits": [], "generatorsData": [{}]}})",
                    fmt::join(std::vector(ViewportColumns, 33), ","), fmt::join(generators, ",")),
        "cascade");
}

double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double RealMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The times of the frames in which the board moves, in rising order. A new move is made whenever it has stopped.
std::vector<double> TimeCascades(benchmark::State& state, double (*clock)(), const std::function<void()>& draw)
{
    support::LevelDriver game;
    game.StartLevel(CascadeLevel());
    draw();

    std::vector<double> times;
    for (auto _ : state) {
        if (game.Logic().isResting())
            game.MakeMove();
        const double start = clock();
        game.Step();
        draw();
        times.push_back(clock() - start);
    }
    std::ranges::sort(times);
    return times;
}

/// All of a frame but the rasterising. The draw calls are those of the busiest frame.
void CascadeCpu(benchmark::State& state)
{
    int drawCalls = 0;
    const std::vector times = TimeCascades(state, ThreadMilliseconds, [&] {
        RenderSystem::Current().PrepareFrame();
        drawCalls = std::max(drawCalls, RenderSystem::Current().LastFrame().drawCalls);
    });
    state.counters["level_frame_cpu_p99_ms"] = times[times.size() * 99 / 100];
    state.counters["level_draw_calls"] = drawCalls;
}
BENCHMARK(CascadeCpu)->Iterations(6000);

/// The whole frame at 1280x720, up to its last pixel.
void CascadeDrawn(benchmark::State& state)
{
    const std::vector times = TimeCascades(state, RealMilliseconds, [] {
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Finish();
    });
    state.counters["level_frame_ms"] = times[times.size() / 2];
}
BENCHMARK(CascadeDrawn)->Iterations(900);

} // namespace
} // namespace game
