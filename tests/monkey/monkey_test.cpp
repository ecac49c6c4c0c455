// For a long run, name the seeds and the minutes of game time that each gets. This is ten hours:
//
//     MONKEY_FIRST_SEED=100 MONKEY_SEEDS=60 MONKEY_MINUTES=10 build/asan/game_tests --gtest_filter='Monkey.*'
//
// A seed plays the same way again, but for the very frame in which a stalled request is answered.
#include "monkey/monkey.h"

#include "engine/base/strings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace monkey {
namespace {

int Setting(const char* name, int usual)
{
    const char* text = std::getenv(name);
    return text ? engine::ParseNumber<int>(text).value() : usual;
}

void Print(const Experience& experience)
{
    fmt::print("{:.2f} hours, {} starts, {} wins. Windows:", experience.seconds / 3600, experience.starts,
               experience.wins);
    for (const auto& [window, count] : experience.windows)
        fmt::print(" {} {},", engine::EnumName(window), count);
    fmt::print("\n");
}

TEST(Monkey, FindsNoFault)
{
    const int firstSeed = Setting("MONKEY_FIRST_SEED", 1);
    Experience experience;
    for (int seed = firstSeed; seed < firstSeed + Setting("MONKEY_SEEDS", 2); ++seed) {
        // A crash leaves no other word of who caused it.
        fmt::print(stderr, "Monkey {}\n", seed);
        Monkey(seed, experience).Play(60 * Setting("MONKEY_MINUTES", 4));
    }
    Print(experience);
    EXPECT_GT(experience.wins, 0) << "a monkey that gets nowhere proves nothing";
}

} // namespace
} // namespace monkey
