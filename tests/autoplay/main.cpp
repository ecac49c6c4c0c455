// Plays levels without views, to find faults in the rules and to tell how hard a level is.

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/json/fields.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/level_files.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <span>

namespace {

using Outcome = support::GameReport::Outcome;

// The exit status is 1 when a level got stuck or broke a rule, 2 when an exception such as that
// for bad arguments ended the run, and 0 otherwise.
constexpr int FaultFound = 1;
constexpr int Refused = 2;
constexpr const char* Usage = "usage: autoplay [--games N] [--seed S] [--hasty] [--trace] LEVEL.json...";

struct Arguments {
    std::uint64_t games = 100;
    std::uint64_t seed = 1; ///< Of the first game; the others count up from it.
    bool hasty = false;
    /// Adds what the board views were told, as one number, so that two builds can be shown to play alike.
    bool trace = false;
    std::vector<std::string> files;
};

// The totals over the games of one level, printed as JSON. Describe lists the fields by name, so a
// new field has to be added there as well to be written.
struct LevelReport {
    static void Describe(engine::Fields<LevelReport>& fields)
    {
        fields.Add("level", &LevelReport::level);
        fields.Add("games", &LevelReport::games);
        fields.Add("wins", &LevelReport::wins);
        fields.Add("stuck", &LevelReport::stuck);
        fields.Add("dead", &LevelReport::dead);
        fields.Add("violations", &LevelReport::violations);
        fields.Add("moves", &LevelReport::moves);
        fields.Add("seconds", &LevelReport::seconds);
        fields.Add("trace", &LevelReport::trace);
    }

    std::string level;
    int games = 0;
    int wins = 0;
    int stuck = 0;
    int dead = 0;
    int violations = 0;
    std::int64_t moves = 0;
    double seconds = 0; ///< That it took to play them all.
    std::optional<std::string> trace;
};

Arguments ParseArguments(std::span<char*> words)
{
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator on to the value, so that the loop's next step goes past it
        // to the following option. When no word is left or it is no number, this throws before the
        // loop could step past the end.
        const auto takeNumber = [&] {
            const auto number = ++word != words.end() ? engine::ParseNumber<std::uint64_t>(*word) : std::nullopt;
            return number ? *number : throw std::invalid_argument(Usage);
        };
        const std::string_view text = *word;
        if (text == "--games")
            arguments.games = takeNumber();
        else if (text == "--seed")
            arguments.seed = takeNumber();
        else if (text == "--hasty")
            arguments.hasty = true;
        else if (text == "--trace")
            arguments.trace = true;
        else if (text.starts_with("--"))
            throw std::invalid_argument(Usage);
        else
            arguments.files.emplace_back(text);
    }
    return !arguments.files.empty() ? arguments : throw std::invalid_argument(Usage);
}

/// The rules log an exception and play on, which must not pass for a sound game.
support::GameReport PlayWatchedGame(const std::shared_ptr<game::LevelData>& level, std::uint64_t seed,
                                    support::PlayOptions options)
{
    // Declared before the hook, which writes to it by reference, so that it outlives the hook.
    std::string thrown;
    const engine::ErrorHook hook([&](const std::string& message, const std::string& origin) {
        // Keeps the first exception only, as those after it may be its consequences. A message
        // without an origin is passed over.
        if (thrown.empty() && !origin.empty())
            thrown = fmt::format("{}: {}", origin, message);
    });
    support::GameReport report = support::PlayGame(level, seed, options);
    // An exception outweighs whatever the game came to: a won game in which one was logged counts
    // as a violation and not as a win.
    if (!thrown.empty()) {
        report.outcome = Outcome::Violation;
        report.fault = thrown;
    }
    return report;
}

LevelReport PlayLevel(const std::string& file, const Arguments& arguments)
{
    const auto level = support::LoadLevel(file);
    // The clock starts after the level is loaded, so that the seconds cover play alone.
    const auto start = std::chrono::steady_clock::now();
    LevelReport report{.level = file};
    std::uint64_t trace = 0;
    for (std::uint64_t game = 0; game < arguments.games; ++game) {
        // With --seed 5 --games 3 the seeds are 5, 6 and 7. A fault printed for seed 6 can thus be
        // played again alone with --seed 6 --games 1.
        const std::uint64_t seed = arguments.seed + game;
        const support::GameReport played =
            PlayWatchedGame(level, seed, {.hasty = arguments.hasty, .trace = arguments.trace ? &trace : nullptr});
        ++report.games;
        report.wins += played.outcome == Outcome::Won;
        report.stuck += played.outcome == Outcome::Stuck;
        report.dead += played.outcome == Outcome::Dead;
        report.violations += played.outcome == Outcome::Violation;
        report.moves += played.moves;
        if (played.IsFaultOfRules())
            fmt::print(stderr, "{}: seed {}: {}\n", file, seed, played.fault);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Rounded to whole milliseconds before the division: 1234.6 ms becomes 1235 and is reported as
    // 1.235.
    report.seconds = std::chrono::round<std::chrono::milliseconds>(elapsed).count() / 1000.0;
    if (arguments.trace)
        report.trace = fmt::format("{:016x}", trace);
    return report;
}

} // namespace

int main(int argc, char** argv)
try {
    const Arguments arguments = ParseArguments({argv + 1, argv + argc});
    bool faultFound = false;
    for (const std::string& file : arguments.files) {
        const LevelReport report = PlayLevel(file, arguments);
        fmt::print("{}\n", engine::WriteJson(report));
        // Reports go to stdout, one for each level, and faults to stderr. Flushing here lets a
        // reader see a finished level while the next, perhaps long, one is played.
        std::fflush(stdout);
        // Dead games are only reported; they do not change the exit status.
        faultFound |= report.stuck > 0 || report.violations > 0;
    }
    return faultFound ? FaultFound : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return Refused;
}
