#include "gamefield/rules/text_board.h"

#include "gamefield/rules/play/attempt.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/level_files.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <sstream>

namespace support {
namespace {

using namespace game;

constexpr double FrameSeconds = 0.01;

// In the order of the enumerations. A column bomb is a row bomb that has been turned.
constexpr std::string_view ChipLetters = " BHMQfxLcbFimE";
constexpr std::string_view CellLetters = "  WUSTD";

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

int Count(std::string_view word, char letter)
{
    return static_cast<int>(std::ranges::count(word, letter));
}

/// The position in `letters` of the first of them that the word holds, or `otherwise`.
int FindLetter(std::string_view word, std::string_view letters, int otherwise)
{
    const std::size_t found = word.find_first_of(letters);
    return found == word.npos ? otherwise : static_cast<int>(letters.find(word[found]));
}

CellWord CellOf(std::string_view word)
{
    GameFieldCellData cell{.type = static_cast<CELL_TYPE>(FindLetter(word, CellLetters, 1)),
                           .is_generator = Count(word, '^') > 0,
                           .glassCounter = Count(word, '~')};
    cell.blockCounter = cell.IsBlocker() ? Count(word, '+') : 0;
    return word == "_" ? 0 : cell.ToWord();
}

ChipWord ChipOf(std::string word)
{
    if (Count(word, '.') > 0)
        return GameFieldChipData::BlankColor;

    GameFieldChipData chip{.color = FindLetter(word, " 123456", 0),
                           .orientation = Count(word, 'V'),
                           .blockerCounter = Count(word, '='),
                           .weakBlockCounter = Count(word, 'o'),
                           .boxBlockCounter = Count(word, '#'),
                           .isGoal = Count(word, '*') > 0,
                           .inBag = Count(word, '@') > 0,
                           .additionalData = Count(word, 'x') + Count(word, 'm')};
    std::ranges::replace(word, 'V', 'H');
    std::ranges::replace(word, 'X', 'x');
    chip.type = static_cast<SPEC_TYPE>(FindLetter(word, ChipLetters, 0));
    if (chip.type != SPEC_TYPE::CRAB)
        (chip.type == SPEC_TYPE::BOX ? chip.blockerCounter : chip.counter) += Count(word, '+');
    return chip.ToWord();
}

std::string Draw(const GameFieldChipData& chip)
{
    std::string word = chip.color != 0 ? std::to_string(chip.color) : "";
    if (chip.type == SPEC_TYPE::LINEAR_BOMB && chip.orientation == GameFieldChipData::ColumnOrientation)
        word += 'V';
    else if (chip.type == SPEC_TYPE::BOX && !chip.IsCountedVariant())
        word += 'X';
    else if (chip.type != SPEC_TYPE::NONE)
        word += ChipLetters[static_cast<int>(chip.type)];
    word.append(chip.counter, '+').append(chip.blockerCounter, chip.type == SPEC_TYPE::BOX ? '+' : '=');
    word.append(chip.boxBlockCounter, '#').append(chip.weakBlockCounter, 'o');
    return word.append(chip.inBag, '@').append(chip.isGoal, '*');
}

std::string Draw(const GameFieldCellData* cell, const GameFieldChipData* chip)
{
    const std::string piece = chip ? Draw(*chip) : "";
    if (!cell)
        return "_" + piece;
    if (cell->IsBlocker())
        return CellLetters[static_cast<int>(cell->type)] + std::string(cell->blockCounter, '+') + piece;
    return (chip ? piece : ".") + std::string(cell->glassCounter, '~');
}

std::string Join(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> lines;
    for (const auto& row : rows)
        lines.push_back(fmt::format("{}", fmt::join(row, " ")));
    return fmt::format("{}", fmt::join(lines, " / "));
}

} // namespace

std::string Rows(std::string_view picture)
{
    return Join(Words(picture));
}

std::string LevelText(std::string_view picture, std::string_view keys)
{
    const auto rows = Words(picture);
    std::vector<CellWord> cells;
    std::vector<ChipWord> chips;
    std::vector<std::string> exits;
    for (const std::string& word : rows | std::views::join) {
        if (Count(word, '>') > 0)
            exits.push_back(fmt::format(R"({{"index": {}, "types": ["FLOWER", "LEMURE"]}})", cells.size()));
        cells.push_back(CellOf(word));
        chips.push_back(ChipOf(word));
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
        {"tutorial", R"({"steps": []})"},
    };
    std::string text(keys);
    for (const auto& [key, value] : defaults) {
        // Nested objects have keys of the same names.
        const std::string quoted = fmt::format("\"{}\"", key);
        bool given = false;
        for (std::size_t at = keys.find(quoted); at != keys.npos; at = keys.find(quoted, at + 1))
            given |= Count(keys.substr(0, at), '{') == Count(keys.substr(0, at), '}');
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

void TextBoard::Start(std::uint64_t seed)
{
    logic.dispose();
    screen = {};
    logic.init(level, {screen, views, effects, effects}, seed);
    logic.ContinueGameAfterStartGoalsWindow();
    if (logic.field().geometry.isLargerThanViewport())
        RunUntil([&] { return logic.attempt()->machine.IsStarted(); });
}

void TextBoard::Drag(Place from, Place to, GameFieldLogicController::TutorialStep step)
{
    MakeGesture(logic, {IndexOf(from), IndexOf(to)}, step);
}

void TextBoard::Press(Place place, GameFieldLogicController::TutorialStep step)
{
    Drag(place, place, step);
}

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
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames)
        scheduler.Step(FrameSeconds);
}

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
    EXPECT_EQ(views.FindDifference(logic.field()), "");
    return Picture();
}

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
    for (const int index : field.geometry.indexes())
        rows[field.geometry.indexToIndexedY(index)].push_back(Draw(field.cellAt(index), field.chipAt(index)));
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
