#include "../common/frame_figures.h"
#include "engine/render/render_system.h"
#include "support/autoplay/level_files.h"
#include "support/game/level_driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace game {
namespace {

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

/// The whole frame at 1280x720, shown in a window up to its last pixel, as the game's loop draws it. Of each frame in
/// which the board moves, the main thread's time (the update and all its drawing up to the hand-over, but none of the
/// waiting for the render thread, which costs it nothing), the render thread's own time, the time of all the process's
/// threads and the time that passed are kept. A new move is made whenever the board has stopped. The draw calls and
/// triangles are those of the busiest frame.
void Cascade(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    support::LevelDriver game({.driver = {.drawsInWindow = true}});
    game.StartLevel(CascadeLevel());
    bench::ShowFrame();

    bench::FrameFigures figures;
    for (auto _ : state) {
        if (game.Logic().isResting())
            game.MakeMove();
        figures.Time([&] {
            game.Step();
            bench::ShowFrame();
        });
    }
    figures.Report(state, "level");
}
BENCHMARK(Cascade)->Iterations(700);

} // namespace
} // namespace game
