/*
 * Plays complete games through support::PlayGame and checks their ending, their repeatability and
 * their agreement with a stored record. Level files are listed when the test suites are
 * registered, so each file becomes its own case. A game leaves its results in three places that
 * the tests compare: the report, the LevelData it was played on, and the optional trace and record
 * passed in the options. The last tests turn to the player's own judgement: how it names a game
 * that cannot go on, what it calls a faulty field, and which move it picks for a goal.
 */
#include "gamefield/rules/text_board.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/level_files.h"
#include "support/autoplay/rest_check.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <future>

namespace game {
namespace {

using support::GameReport;
using support::PlayGame;

// Each level is played with seeds 1 and 2, calm and hasty, which makes four games per file.
constexpr std::uint64_t SeedsPerLevel = 2;

// The parameter is the path of a level file. The suite is instantiated twice below, so the same
// test covers the mechanics levels and the shipped ones.
class WholeGames : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(WholeGames, CalmAndHastyGamesComeToASoundEnd)
{
    // Declared first, so it exists before the level is loaded and outlives all the games of this
    // case.
    const support::ErrorWatch errors;
    // One level object serves all four games, so each game also has to start properly on data that
    // an earlier one has changed.
    const auto level = support::LoadLevel(GetParam());
    for (const bool hasty : {false, true}) {
        for (std::uint64_t seed = 1; seed <= SeedsPerLevel; ++seed) {
            const GameReport report = PlayGame(level, seed, {.hasty = hasty});
            // Outcomes such as Dead or Stuck fail here. An EXPECT lets the remaining seeds run, so
            // one run names all the seeds that fail.
            EXPECT_THAT(report.outcome, testing::AnyOf(GameReport::Outcome::Won, GameReport::Outcome::Lost))
                << (hasty ? "hasty" : "calm") << ", seed " << seed << ": " << report.fault;
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "two-rows.json"
// becomes "two_rows". Names must also be unique within an instantiation: two files whose stems
// differ only in punctuation would clash.
std::string FileName(const testing::TestParamInfo<std::filesystem::path>& info)
{
    std::string name = info.param.stem();
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold for letters outside ASCII.
    std::ranges::replace_if(name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

// Resolved from the running executable through Linux's /proc, so the result does not depend on the
// working directory. The levels have to lie in content/levels beside the test binary.
std::filesystem::path ShippedLevelsFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/levels";
}

// A folder that is missing or empty would leave the games below out without a word.
TEST(LevelFolders, HoldTheLevelsThatWholeGamesArePlayedOn)
{
    // A lower bound, so that adding a level needs no change here while losing several is noticed.
    EXPECT_THAT(support::LevelFilesIn(support::MechanicsLevelsFolder()), testing::SizeIs(testing::Ge(8)));
    EXPECT_THAT(support::LevelFilesIn(ShippedLevelsFolder()), testing::Not(testing::IsEmpty()));
}

// The folder is read before the first test runs, so a file added later in the run gets no case.
INSTANTIATE_TEST_SUITE_P(Mechanics, WholeGames,
                         testing::ValuesIn(support::LevelFilesIn(support::MechanicsLevelsFolder())), FileName);
INSTANTIATE_TEST_SUITE_P(Shipped, WholeGames, testing::ValuesIn(support::LevelFilesIn(ShippedLevelsFolder())),
                         FileName);

/// What a hasty game has come to.
std::vector<int> Replay(const std::shared_ptr<LevelData>& level, std::uint64_t seed)
{
    // The game has to be played before the next line, which reads the counters and the goal that
    // it left in the level. The level needs at least one goal, since front() is taken unchecked.
    const int moves = PlayGame(level, seed, {.hasty = true}).moves;
    return {moves, level->BANANAS_COUNTER, level->ROCKETS_COUNTER, level->goals.front().Reached()};
}

TEST(Determinism, ASeedGivesTheSameGameWhateverWasPlayedBeforeOrBesideIt)
{
    const auto file = support::MechanicsLevelsFolder() / "specials.json";
    // std::launch::async forces a thread of its own, so this game really can overlap with the two
    // below. It loads its own copy of the level and shares only the path, which outlives the
    // future.
    auto beside = std::async(std::launch::async, [&] { return Replay(support::LoadLevel(file), 7); });
    const auto level = support::LoadLevel(file);
    // Seed 8 goes first on the same level object, so anything it leaves behind would show in the
    // game with seed 7.
    const std::vector<int> other = Replay(level, 8);
    const std::vector<int> played = Replay(level, 7);
    EXPECT_EQ(played, beside.get());
    // Guards the comparison above: figures that came out the same for any seed would prove
    // nothing.
    EXPECT_NE(played, other);
}

// Every move at the same moment, the same field at the end, and the same calls to the board views at the same times.
TEST(AutomaticPlayer, PassesOverIdleFramesWithoutChangingAGame)
{
    for (const auto& file : support::LevelFilesIn(support::MechanicsLevelsFolder())) {
        const auto level = support::LoadLevel(file);
        for (const std::uint64_t seed : {1, 2, 3}) {
            std::uint64_t skipping = 0;
            std::uint64_t stepping = 0;
            support::GameRecord skipped;
            support::GameRecord stepped;
            const int moves = PlayGame(level, seed, {.trace = &skipping, .record = &skipped}).moves;
            // Steps through every frame with the same level and seed, so the skipping of idle
            // frames is all that differs between the two games.
            EXPECT_EQ(PlayGame(level, seed, {.everyFrame = true, .trace = &stepping, .record = &stepped}).moves, moves);
            EXPECT_EQ(skipping, stepping) << file << ", seed " << seed;
            // Two traces that were never written would both be 0 and compare equal.
            EXPECT_NE(skipping, 0u);
            EXPECT_TRUE(skipped == stepped) << file << ", seed " << seed;
            // At least one touch per move, but not exactly one: a touch need not cost a move.
            EXPECT_THAT(skipped.touches, testing::SizeIs(testing::Ge(moves)));
            EXPECT_THAT(skipped.field, testing::Not(testing::IsEmpty()));
        }
    }
}

/// One number for all that a game's record holds: every touch with its time, the field at the end, the moves left, the
/// goals reached and the money paid.
std::uint64_t Digest(const support::GameRecord& record)
{
    // Each value is xored in and then multiplied, so the order of the folds counts as well as the
    // values. Changing a constant, a field or the order alters every digest in the recorded file.
    std::uint64_t digest = 0xcbf29ce484222325;
    const auto fold = [&](std::uint64_t value) { digest = (digest ^ value) * 0x100000001b3; };
    for (const auto& touch : record.touches) {
        // Takes the exact bits of the time, so even a difference in the last binary digit changes
        // the digest.
        fold(std::bit_cast<std::uint64_t>(touch.seconds));
        // The start goes into the upper 32 bits and the end into the lower: from 3 to 4 folds
        // 0x300000004. The end is narrowed to 32 bits first, because a negative one would
        // otherwise spread its sign over the start.
        fold(static_cast<std::uint64_t>(touch.gesture.from) << 32 | static_cast<std::uint32_t>(touch.gesture.to));
        fold(static_cast<std::uint64_t>(touch.booster));
    }
    for (const auto& [cell, chip] : record.field)
        fold(static_cast<std::uint64_t>(cell) << 32 ^ chip);
    fold(static_cast<std::uint64_t>(record.movesLeft));
    for (const int reached : record.goalsReached)
        fold(static_cast<std::uint64_t>(reached));
    fold(static_cast<std::uint64_t>(record.money));
    return digest;
}

/// Calm and hasty games on the plain field of the speed figure, on every mechanic and on the shipped levels, each as
/// one line: what the board views were told and when, and the game's record.
std::vector<std::string> PlayRecordedGames()
{
    // `seeds` is the highest seed to play, counted from 1. With two paces, 3 gives six lines and 1
    // gives two.
    struct Recorded {
        std::string name;
        std::shared_ptr<LevelData> level;
        int seeds;
    };
    std::vector<Recorded> levels{{"plain", support::PlainLevel(), 3}};
    for (const auto& file : support::LevelFilesIn(support::MechanicsLevelsFolder()))
        levels.push_back({file.stem(), support::LoadLevel(file), 3});
    // The prefix keeps a shipped level apart from a mechanics level with the same file name.
    for (const auto& file : support::LevelFilesIn(ShippedLevelsFolder()))
        levels.push_back({"shipped/" + file.stem().string(), support::LoadLevel(file), 1});

    std::vector<std::string> lines;
    for (const auto& [name, level, seeds] : levels) {
        for (const bool hasty : {false, true}) {
            for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
                // Trace and record are new for each game, so no line depends on the ones before
                // it.
                std::uint64_t trace = 0;
                support::GameRecord record;
                const GameReport report = PlayGame(level, seed, {.hasty = hasty, .trace = &trace, .record = &record});
                // The outcome is written as its number, so reordering that enum changes the
                // recorded lines too. Both hashes are padded to 16 hex digits.
                lines.push_back(fmt::format("{} {} {} {} {} {:016x} {:016x}", name, hasty ? "hasty" : "calm", seed,
                                            static_cast<int>(report.outcome), report.moves, trace, Digest(record)));
            }
        }
    }
    return lines;
}

// The games were recorded before the rules were made faster, and must stay what they were, move for move. To record
// them again after a change that is meant to alter games, run this with RECORD_GAMES set.
TEST(RecordedGames, ArePlayedAgainMoveForMove)
{
    const auto fixture = support::MechanicsLevelsFolder().parent_path() / "gamefield/rules/recorded_games.txt";
    const std::vector<std::string> played = PlayRecordedGames();
    // Any value counts, even an empty one, since only the presence of the variable is tested. The
    // output stream closes at the end of this block, which flushes the lines before the file is
    // read back below.
    if (std::getenv("RECORD_GAMES")) {
        std::ofstream out(fixture);
        for (const std::string& line : played)
            out << line << '\n';
    }

    std::ifstream in(fixture);
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    // A missing file leaves `recorded` empty and fails here, because the plain level alone yields
    // six lines. The order of the lines matters as well.
    EXPECT_THAT(played, testing::ElementsAreArray(recorded));
}

TEST(AutomaticPlayer, TellsADeadLevelFromAStuckOne)
{
    const auto outcomeOf = [](const char* picture, const char* keys) {
        return PlayGame(support::ParseLevel(support::LevelText(picture, keys), "a text board"), 1).outcome;
    };
    // Three single chips of different colours cannot be matched by any swap. The null replaces the
    // tutorial that a text level has by default.
    EXPECT_EQ(outcomeOf("1 2 3", R"("tutorial": null)"), GameReport::Outcome::Dead);
    EXPECT_EQ(outcomeOf("B^ .^ .^", R"("colorsWeights": [1])"), GameReport::Outcome::Stuck);
    // A long bonus turn is neither.
    EXPECT_EQ(outcomeOf("B^ ?^ ?^", R"("MovesCount": 300, "goals": [{"type": "SPEC_CHIPS", "count": 1}])"),
              GameReport::Outcome::Won);
}

TEST(AutomaticPlayer, NoticesAFieldThatRestsWrongly)
{
    // The check is built on the untouched board and told of one gesture, and the count of 9
    // accounts for the move it costs. Only then does `tamper` spoil something, so the violation
    // returned is due to the picture or to that one change.
    const auto violationAfter = [](const char* picture, auto tamper) {
        support::TextBoard board(picture);
        support::RestCheck check(board.logic, board.level, board.views, board.screen);
        check.NoteGesture(true);
        board.level->SetMovesCount(9);
        tamper(board);
        return check.FindViolation();
    };
    const auto nothing = [](support::TextBoard&) {};
    EXPECT_EQ(violationAfter("1 / 2", nothing), "");
    EXPECT_EQ(violationAfter("1 / .", nothing), "chips are left hanging");
    EXPECT_EQ(violationAfter("1 1 1", nothing), "a match is left in view");
    // Lowers the count to 8, one move more than the single noted gesture explains.
    EXPECT_THAT(violationAfter("1 2", [](auto& board) { board.level->SetMovesCount(8); }), testing::HasSubstr("spent"));
    // Hides the view of chip 0 while the model still holds the chip.
    EXPECT_THAT(violationAfter("1 2", [](auto& board) { board.views.HideChip(0); }), testing::HasSubstr("view"));
    // The logic hands out its field as const, so the cast is needed to remove chip 1 behind its
    // back, leaving its tally out of step with the cells.
    EXPECT_THAT(
        violationAfter("1 2", [](auto& board) { const_cast<GameField&>(board.logic.field()).chips[1].reset(); }),
        testing::HasSubstr("census"));
}

TEST(AutomaticPlayer, HasAnEyeForTheGoals)
{
    // The row offers one match for each colour: the 1 in cell 3 can move to cell 2, and the 2 in
    // cell 8 to cell 7. Only the goal's colour tells them apart, so the gesture has to start from
    // 3 for colour 1 and from 8 for colour 2.
    for (const int color : {1, 2}) {
        support::TextBoard board("1 1 3 1 _ 2 2 3 2", fmt::format(R"("goals": [{{"color": {}, "count": 9}}])", color));
        engine::Random random;
        EXPECT_EQ(support::ChooseGesture(board.logic.field(), *board.level, random).value().from, color == 1 ? 3 : 8);
    }
}

} // namespace
} // namespace game
