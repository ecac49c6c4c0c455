/*
 * Reads a level from JSON, keeps the running state of an attempt and answers what stands at each
 * place of its field. Parse fills the object through the keys that Describe lists, and the
 * after-read hook checks the result and sets the move count. Reset then prepares each new attempt
 * without touching what was read. The lookups decode packed words on demand, so they follow the
 * lists as they are at the time of the call.
 */
#include "gamefield/rules/model/level_data.h"

#include "engine/json/fields.h"
#include "gamefield/rules/geometry/geometric_util.h"
#include "gamefield/rules/model/level_check.h"

#include <algorithm>
#include <random>
#include <utility>

namespace game {
namespace {

constexpr CellWord PlainCellWord = 1;

/// A random GUID. It takes nothing from the game's seed, since two attempts with one seed must still be told apart.
std::string NewLevelKey()
{
    // Each call of `word` draws afresh and keeps 16 bits. The literal 4 marks a random GUID and
    // leaves 12 random bits in its group. In the next group the shift binds before the `|`, so the
    // top two bits are always 10: a draw of 0xffff gives 0xbfff.
    std::random_device source;
    const auto word = [&] { return source() & 0xffffu; };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", source(), word(), word() >> 4,
                       0x8000u | word() >> 2, word(), source());
}

template <class Entry>
const Entry* LastEntryFor(const std::vector<Entry>& entries, int index)
{
    // Searching from the back makes a later entry override an earlier one for the same cell. The
    // pointer leads into the list itself and lasts only until that list changes.
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), index, &Entry::index);
    return found != entries.rend() ? &*found : nullptr;
}

} // namespace

void ExitData::Describe(engine::Fields<ExitData>& fields)
{
    fields.Add("index", &ExitData::index);
    fields.Add("types", &ExitData::types);
}

std::shared_ptr<LevelData> LevelData::Parse(std::string_view text, std::string_view fileName)
{
    auto level = std::make_shared<LevelData>();
    engine::PopulateJson(*level, text, fileName);
    return level;
}

void LevelData::Describe(engine::Fields<LevelData>& fields)
{
    fields.Add("isHard", &LevelData::isHard);
    fields.Add("background", &LevelData::background);
    fields.Required("fieldWidth", &LevelData::fieldWidth);
    fields.Required("fieldHeight", &LevelData::fieldHeight);
    // Fills the authored count, not the running one, so Reset can always return to it.
    fields.Required("MovesCount", &LevelData::originMovesCount);
    fields.Add("goals", &LevelData::goals);
    fields.Required("colorsWeights", &LevelData::colorsWeights);
    fields.Required("chips", &LevelData::chips);
    fields.Required("cells", &LevelData::cells);
    fields.Required("runes", &LevelData::runes);
    fields.Add("zones", &LevelData::zones);
    fields.Add("start_booster_indexes", &LevelData::start_booster_indexes);
    fields.Required("exits", &LevelData::exits);
    fields.Required("generatorsData", &LevelData::generatorsData);
    fields.Add("viewPortTriggersData", &LevelData::viewPortTriggersData);
    fields.Add("lemure_path", &LevelData::lemure_path);
    fields.Add("tutorial", &LevelData::tutorial);
    fields.Add("fences", &LevelData::fences);
    fields.AfterRead(&LevelData::OnAfterDeserialize);
}

void LevelData::OnAfterDeserialize()
{
    // Throws on a bad level, so nothing below runs for one.
    CheckLevel(*this);
    // Set directly rather than through SetMovesCount, so reading a level raises no signal.
    _movesCount = originMovesCount;
    // A tutorial holds back hints and the opening reshuffle, which one that teaches nothing must not do.
    if (tutorial && tutorial->steps.empty())
        tutorial.reset();
}

void LevelData::SetMovesCount(int moves)
{
    // The new count is stored before the signal goes out, so a handler that asks MovesCount gets
    // the new value.
    if (std::exchange(_movesCount, moves) != moves)
        MovesCountChange.Raise(moves);
}

void LevelData::Reset()
{
    UsedBoosters.clear();
    for (GoalData& goal : goals)
        goal.Reset();
    // Going through the setter tells listeners of the refill; if the count already equals the
    // authored one, nothing is raised.
    SetMovesCount(originMovesCount);
    movesPurchaseCount = 0;
    lemureIndex = 0;
    _reshuffleCount = 0;
    BANANAS_COUNTER = 0;
    ROCKETS_COUNTER = 0;
    levelKey = NewLevelKey();
}

void LevelData::ActivateStartBoosters(std::vector<StartBoosterType> types)
{
    activatedBoosters = std::move(types);
}

void LevelData::Reshuffle()
{
    ++_reshuffleCount;
    Reshuffled.Raise();
}

CellWord LevelData::GetCellWord(int index) const
{
    // A place past the end of the list counts as a plain cell. The index must not be negative,
    // since only the upper end is tested.
    return index < std::ssize(cells) ? cells[index] : PlainCellWord;
}

ChipWord LevelData::GetChipWord(int index) const
{
    return index < std::ssize(chips) ? chips[index] : 0;
}

std::optional<GameFieldChipData> LevelData::GetStartChip(int index) const
{
    const ChipWord word = GetChipWord(index);
    auto chip = GameFieldChipData::FromWord(word);
    // The whole word is compared, so a blank colour with other bits set gets past this test and is
    // dealt with below. A chip that its cell cannot hold is dropped.
    if (word == GameFieldChipData::BlankColor || !GameFieldCellData::FromWord(GetCellWord(index)).CanHold(chip))
        return std::nullopt;

    // Without a type or a colour there is no plain chip to show, so it becomes an EMPTY one, with
    // the blank marker cleared from its colour.
    if (chip.type == SPEC_TYPE::NONE && chip.color == GameFieldChipData::BlankColor) {
        chip.type = SPEC_TYPE::EMPTY;
        chip.color = 0;
    }
    return chip;
}

const ExitData* LevelData::GetExitForIndex(int index) const
{
    return LastEntryFor(exits, index);
}

const GameFieldGeneratorData* LevelData::GetGeneratorForIndex(int index) const
{
    return LastEntryFor(generatorsData, index);
}

std::vector<int> LevelData::GetGeneratorIndexes() const
{
    std::vector<int> indexes;
    const auto consider = [&](int index, CellWord word) {
        // Both the starting cells and those of triggers pass through here, so a place that
        // qualifies in both is listed twice.
        if (const auto cell = GameFieldCellData::FromWord(word); cell.is_generator && !cell.IsSolidWall())
            indexes.push_back(index);
    };
    for (int index = 0; index < fieldWidth * fieldHeight; ++index)
        consider(index, GetCellWord(index));
    for (const auto& trigger : GetViewportTriggers()) {
        // Which complexity applies depends on the moves spent by then, so the cells of all of them
        // are considered.
        for (const auto& complexity : trigger.complexities) {
            for (const auto& cell : complexity.cells)
                consider(cell.index, trigger.FollowsGoals() ? 0 : cell.value);
        }
    }
    return indexes;
}

std::span<const LevelGameFieldViewportTriggerData> LevelData::GetViewportTriggers() const
{
    // Exceeding the window in one direction is enough for triggers to count.
    if (fieldWidth <= ViewportColumns && fieldHeight <= ViewportRows)
        return {};

    // The trigger that follows the goals is itself kept: indexes 12, -1, 30 yield the first two.
    // The span views the level's own list and must not outlive it.
    const auto last = std::ranges::find_if(viewPortTriggersData, &LevelGameFieldViewportTriggerData::FollowsGoals);
    return {viewPortTriggersData.begin(), last == viewPortTriggersData.end() ? last : last + 1};
}

} // namespace game
