/*
 * Turns a drawn board into a playable level, steps it through simulated time and draws the result
 * in the same notation. LevelText writes the level as JSON, the constructor parses it once, and
 * Start deals it again for any seed. Gestures step no frames themselves; Advance, RunUntil and
 * Settle move the scheduler that the game runs on. RecordedEffects stands in for the visible
 * effects and keeps what the tests ask about later.
 */
#include "gamefield/rules/text_board.h"

#include "gamefield/rules/play/attempt.h"
#include "pipeline/levels/notation.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/level_files.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <sstream>

namespace support {
namespace {

using namespace game;

// Times measured with RunUntil are multiples of this.
constexpr double FrameSeconds = 0.01;

// Slashes and line breaks both end a row, and rows without words are dropped. "1 2 /" and "1 2\n"
// therefore give the same single row.
std::vector<std::vector<std::string>> Words(std::string_view picture)
{
    std::string text(picture);
    std::ranges::replace(text, '/', '\n');
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (std::vector<std::string> row(std::istream_iterator<std::string>(words), {}); !row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

std::string Join(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> lines;
    for (const auto& row : rows)
        lines.push_back(fmt::format("{}", fmt::join(row, " ")));
    return fmt::format("{}", fmt::join(lines, " / "));
}

} // namespace

// Brings a picture into the form that Picture returns, so that the two can be compared as strings:
// "1 2/3 4" becomes "1 2 / 3 4".
std::string Rows(std::string_view picture)
{
    return Join(Words(picture));
}

// Needs at least one row, and takes the width from the first, so the rows should be equally long.
// The keys come without outer braces and win over the defaults.
std::string LevelText(std::string_view picture, std::string_view keys)
{
    const auto rows = Words(picture);
    std::vector<CellWord> cells;
    std::vector<ChipWord> chips;
    std::vector<std::string> exits;
    for (const std::string& word : rows | std::views::join) {
        const auto place = pipeline::Place::Parse(word);
        // The size of cells is the index of this word only until its cell is added below.
        if (place.isExit)
            exits.push_back(fmt::format(R"({{"index": {}, "types": ["FLOWER", "LEMURE"]}})", cells.size()));
        cells.push_back(place.cell);
        chips.push_back(place.chip);
    }

    const std::pair<std::string_view, std::string> defaults[] = {
        {"fieldWidth", std::to_string(rows.front().size())},
        {"fieldHeight", std::to_string(rows.size())},
        {"MovesCount", "10"},
        {"colorsWeights", "[1, 1, 1, 1, 1]"},
        {"cells", fmt::format("{}", cells)},
        {"chips", fmt::format("{}", chips)},
        {"runes", "[]"},
        {"exits", fmt::format("[{}]", fmt::join(exits, ", "))},
        {"generatorsData", "[]"},
        {"tutorial", R"({"steps": [{}]})"},
    };
    std::string text(keys);
    for (const auto& [key, value] : defaults) {
        // Nested objects have keys of the same names.
        const std::string quoted = fmt::format("\"{}\"", key);
        bool given = false;
        // A key is at the top level when as many braces have closed as opened before it. In
        // "goals": [{"color": 1}], "runes": [2] that holds for "runes" but not for "color".
        for (std::size_t at = keys.find(quoted); at != keys.npos; at = keys.find(quoted, at + 1))
            given |= std::ranges::count(keys.substr(0, at), '{') == std::ranges::count(keys.substr(0, at), '}');
        if (!given)
            text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", quoted, value);
    }
    return "{" + text + "}";
}

void RecordedEffects::showSimpleVFX(Position, VFX_TYPE type, float delay, float, bool, int)
{
    shown.push_back({type, delay});
}

void RecordedEffects::showFlyVFX(Position, Position to, VFX_TYPE, SPEC_LOGIC, int, float, float)
{
    // The vertical axis points up, so row 2 lies at minus two cells and is recorded as 2.
    rocketTargets.emplace_back(to.x / CellSize, -to.y / CellSize);
}

std::vector<float> RecordedEffects::DelaysOf(VFX_TYPE type) const
{
    std::vector<float> delays;
    for (const Shown& effect : shown) {
        if (effect.type == type)
            delays.push_back(effect.delay);
    }
    return delays;
}

TextBoard::TextBoard(std::string_view picture, std::string_view keys, std::uint64_t seed)
    : level(ParseLevel(LevelText(picture, keys), "a text board"))
{
    Start(seed);
}

// May be called again to replay the same board. The screen forgets its ending, but recorded
// effects aren't cleared and keep adding up.
void TextBoard::Start(std::uint64_t seed)
{
    // Ends the previous game before init begins another one on the same objects.
    logic.dispose();
    screen = {};
    logic.init(level, {screen, views, effects, effects}, seed);
    logic.ContinueGameAfterStartGoalsWindow();
    // A field that doesn't fit the viewport isn't ready at once, so gestures have to wait until
    // the machine has started.
    if (logic.field().geometry.isLargerThanViewport())
        RunUntil([&] { return logic.attempt()->machine.IsStarted(); });
}

void TextBoard::Drag(Place from, Place to, GameFieldLogicController::TutorialStep step)
{
    MakeGesture(logic, {IndexOf(from), IndexOf(to)}, step);
}

void TextBoard::Press(Place place, GameFieldLogicController::TutorialStep step)
{
    // A gesture that ends where it began is a tap.
    Drag(place, place, step);
}

// Returns whether the booster was accepted. The outcome of using it arrives later, in
// boosterResults.
bool TextBoard::Arm(GamefieldBoosterType type)
{
    // The level screen answers either call by disarming the booster.
    const auto used = [this](GamefieldBoosterType, bool success) {
        boosterResults.push_back(success);
        logic.DeActivateBooster();
    };
    return logic.ActivateBooster(type, used, [this] { logic.DeActivateBooster(); });
}

std::string TextBoard::Swap(Place from, Place to)
{
    // A gesture on a field still in motion would test something else, so earlier play has to
    // finish first.
    RunUntil([&] { return logic.isResting(); });
    Drag(from, to);
    return Settle();
}

std::string TextBoard::Hammer(Place place)
{
    RunUntil([&] { return logic.isResting(); });
    Arm(GamefieldBoosterType::BOOSTER_1);
    return Tap(place);
}

void TextBoard::Advance(double seconds)
{
    // Rounded, because 0.2 / 0.01 may come out just below 20 and cutting it off would lose a
    // frame.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames)
        scheduler.Step(FrameSeconds);
}

// Returns the simulated seconds that passed, which is 0 if the condition already holds. After 120
// seconds it throws with the current picture, so that a stuck board fails the test instead of
// hanging it.
double TextBoard::RunUntil(const std::function<bool()>& done)
{
    const double start = scheduler.Now();
    while (!done()) {
        if (scheduler.Now() - start > 120)
            throw std::runtime_error("waited for two minutes in vain, at " + Picture());
        scheduler.Step(FrameSeconds);
    }
    return scheduler.Now() - start;
}

std::string TextBoard::Settle()
{
    RunUntil([&] { return logic.attempt()->machine.IsIdle(); });
    // Every settled board also checks that the views show what the field holds.
    EXPECT_EQ(views.FindDifference(logic.field()), "");
    return Picture();
}

// The level must be won before the bonus turn can be started, and the call returns when that turn
// is over.
void TextBoard::RunBonusTurn()
{
    RunUntil([&] { return screen.ending == HeadlessScreen::Ending::Won; });
    logic.ContinueMagicTime();
    RunUntil([&] { return screen.ending == HeadlessScreen::Ending::BonusTurnOver; });
}

std::string TextBoard::Picture() const
{
    const GameField& field = logic.field();
    std::vector<std::vector<std::string>> rows(field.geometry.height());
    // Relies on the indexes running from left to right within a row. Exits belong to neither cell
    // nor chip, so they aren't drawn.
    for (const int index : field.geometry.indexes())
        rows[field.geometry.indexToIndexedY(index)].push_back(
            pipeline::DrawPlace(field.cellAt(index), field.chipAt(index)));
    return Join(rows);
}

std::vector<int> TextBoard::Reached() const
{
    std::vector<int> reached;
    for (const GoalData& goal : level->goals)
        reached.push_back(goal.Reached());
    return reached;
}

} // namespace support
