#include "support/autoplay/autoplay.h"
#include "support/autoplay/level_files.h"

#include <benchmark/benchmark.h>

namespace {

/// Whole games on a plain field of nine by nine with five colours, and no goal to cut them short. A move includes its
/// cascades, the search for the next one, and the player's own search and choice.
void PlayMoves(benchmark::State& state)
{
    const auto level = support::PlainLevel();

    std::uint64_t seed = 0;
    double moves = 0;
    for (auto _ : state)
        moves += support::PlayGame(level, ++seed, {.checked = false}).moves;
    state.counters["rules_moves_per_s"] = {moves, benchmark::Counter::kIsRate};
}
BENCHMARK(PlayMoves)->Name("rules_game_cpu_ms");

} // namespace
