// Whether the levels pay for the story: a player who wins about two levels in three plays the shipped levels in order,
// each attempt a whole game by the rules, and spends the stars that the wins pay on the story's quests as soon as the
// next one is affordable.
#include "engine/json/fields.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/level_files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>

namespace {

/// What a won level pays towards the story; the level's end books it with the coins.
constexpr int StarsPerWin = 1;
/// Of the moves at rest, the share in which the player takes any move that the field offers rather than the best one.
/// This much makes a player who wins about two levels in three.
constexpr float Slips = 0.15f;
/// A level that so many attempts do not win stops the story there.
constexpr int MostAttemptsPerLevel = 60;
/// Players, each with games of their own.
constexpr int Players = 8;
constexpr std::uint64_t SeedsPerPlayer = 1'000'000;

/// The little of a quest that its price needs.
struct QuestPrice {
    static void Describe(engine::Fields<QuestPrice>& fields)
    {
        fields.Add("id", &QuestPrice::id);
        fields.Add("cost", &QuestPrice::cost);
        fields.Add("nextQuestsId", &QuestPrice::nextQuestsId);
    }

    std::string id;
    int cost = 0;
    std::vector<std::string> nextQuestsId;
};

std::filesystem::path ContentFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

engine::Json ReadDocument(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    return engine::Json::Parse(std::string{std::istreambuf_iterator<char>(stream), {}}, file.filename().string());
}

/// The prices of the quests in the order in which the story offers them, from the first to the last.
std::vector<int> StoryPrices()
{
    const auto file = ContentFolder() / "groups/configs/config/quests.json";
    const engine::ReadOptions options{.file = "quests.json"};
    const engine::Json document = ReadDocument(file);
    const auto quests = engine::JsonReader(document, options)
                            .Find("QuestModel")
                            .value()
                            .Find("Quests")
                            .value()
                            .As<std::vector<QuestPrice>>();

    std::vector<int> prices;
    for (auto quest = quests.begin(); quest != quests.end() && prices.size() < quests.size();) {
        prices.push_back(quest->cost);
        if (quest->nextQuestsId.empty())
            break;
        quest = std::ranges::find(quests, quest->nextQuestsId.front(), &QuestPrice::id);
    }
    return prices;
}

int LevelCount()
{
    const engine::ReadOptions options{.file = "main_config.json"};
    const engine::Json document = ReadDocument(ContentFolder() / "groups/configs/config/main_config.json");
    return engine::JsonReader(document, options).Find("Match3Levels").value().Find("Quantity").value().As<int>();
}

struct Tally {
    int attempts = 0;
    int wins = 0;
};

/// The level whose win completes the last quest, or none if the story is not over after the last level.
std::optional<int> PlayUntilTheEnd(std::uint64_t firstSeed, std::span<const int> prices, int levels, Tally& tally)
{
    std::uint64_t seed = firstSeed;
    std::size_t questsDone = 0;
    int stars = 0;
    for (int number = 1; number <= levels; ++number) {
        const auto level = support::LoadLevel(ContentFolder() / fmt::format("levels/{}.json", number));
        bool won = false;
        for (int attempt = 0; attempt < MostAttemptsPerLevel && !won; ++attempt) {
            ++tally.attempts;
            won = support::PlayGame(level, ++seed, {.slips = Slips, .checked = false}).outcome ==
                  support::GameReport::Outcome::Won;
        }
        if (!won)
            return std::nullopt;
        ++tally.wins;
        stars += StarsPerWin;
        for (; questsDone < prices.size() && stars >= prices[questsDone]; ++questsDone)
            stars -= prices[questsDone];
        if (questsDone == prices.size())
            return number;
    }
    return std::nullopt;
}

/// Prints `story_end_level`, the latest level at which one of the players completes the last quest (one past the last
/// level if one never does), `story_win_share`, the share of all attempts that were won, and `story_stars`, what the
/// quests cost in all.
void PlayTheStory(benchmark::State& state)
{
    const std::vector<int> prices = StoryPrices();
    const int levels = LevelCount();
    int endLevel = 0;
    Tally tally;
    for (auto _ : state) {
        for (int player = 0; player < Players; ++player)
            endLevel = std::max(endLevel,
                                PlayUntilTheEnd(player * SeedsPerPlayer, prices, levels, tally).value_or(levels + 1));
    }
    state.counters["story_end_level"] = endLevel;
    state.counters["story_win_share"] = double(tally.wins) / std::max(tally.attempts, 1);
    state.counters["story_stars"] = std::accumulate(prices.begin(), prices.end(), 0);
}
BENCHMARK(PlayTheStory)->Name("story_balance")->Iterations(1);

} // namespace
