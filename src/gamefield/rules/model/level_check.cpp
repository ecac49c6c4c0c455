/*
 * Checks a loaded level and throws `std::invalid_argument` at the first value that the rules
 * cannot use, with the key of that value in the message. `CheckLevel` tests the sides of the field
 * first, then the lengths of the lists, then their contents, because each stage relies on the one
 * before it. The helpers for cells, chips and generators also report whether something draws a
 * colour from the level's basket, and the last test uses this to decide whether that basket may be
 * empty.
 */
#include "gamefield/rules/model/level_check.h"

#include "engine/base/enum_names.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/rules/model/rune_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

// Cell indexes and areas are products of two sides, so they stay at or below 10,000.
constexpr int MaxSide = 100;
/// No field has more cells, so that no list of a level, by cell or of cells, has a use for more entries.
constexpr int MaxEntries = MaxSide * MaxSide;
/// A fence stands between a cell and the one to its right or below it: two pairs of numbers to a cell.
constexpr int MaxFenceNumbers = 2 * 2 * MaxEntries;
/// One for each colour and one for each kind of goal besides.
constexpr int MaxGoals = 20;
constexpr int MaxMoves = 9'999;
// Keeps the sum of a draw within an int: six colours and 10,000 weighted entities come to at most
// 60,000 + 100,000,000.
constexpr int MaxWeight = 10'000;

// The reason is formatted only on failure, but the arguments, such as a key built by `Entry`, are
// worked out on each call.
template <class... Args>
void Require(bool holds, std::string_view key, fmt::format_string<Args...> reason, Args&&... args)
{
    if (!holds)
        throw std::invalid_argument(fmt::format("{}: {}", key, fmt::format(reason, std::forward<Args>(args)...)));
}

// Both limits are allowed. The value is taken as 64 bits, so that a wide one is compared whole and
// not cut to an int first.
void RequireBetween(std::int64_t value, int min, int max, std::string_view key)
{
    Require(value >= min && value <= max, key, "{} is not between {} and {}", value, min, max);
}

// Entry("goals", 2, "color") gives "goals[2].color", and without a member just "goals[2]". A
// result can serve as part of the next list name, which is how nested keys are built.
std::string Entry(std::string_view list, std::ptrdiff_t position, std::string_view member = "")
{
    return fmt::format("{}[{}]{}{}", list, position, member.empty() ? "" : ".", member);
}

void RequireSize(std::size_t size, std::string_view key, std::size_t max = MaxEntries)
{
    Require(size <= max, key, "{} entries are more than a level can use, {}", size, max);
}

/// Comes first, so that nothing is worked through that no field could use.
void CheckSizes(const LevelData& level)
{
    RequireSize(level.goals.size(), "goals", MaxGoals);
    RequireSize(level.fences.size(), "fences", MaxFenceNumbers);
    const std::pair<std::size_t, std::string_view> lists[] = {
        {level.colorsWeights.size(), "colorsWeights"},
        {level.cells.size(), "cells"},
        {level.chips.size(), "chips"},
        {level.runes.size(), "runes"},
        {level.zones.size(), "zones"},
        {level.start_booster_indexes.size(), "start_booster_indexes"},
        {level.exits.size(), "exits"},
        {level.generatorsData.size(), "generatorsData"},
        {level.viewPortTriggersData.size(), "viewPortTriggersData"},
        {level.lemure_path.size(), "lemure_path"},
    };
    for (const auto& [size, key] : lists)
        RequireSize(size, key);

    // The outer lists have passed by now, so these loops run at most `MaxEntries` times.
    for (int i = 0; i < std::ssize(level.zones); ++i)
        RequireSize(level.zones[i].size(), Entry("zones", i));
    for (int i = 0; i < std::ssize(level.exits); ++i)
        RequireSize(level.exits[i].types.size(), Entry("exits", i, "types"));
    for (int i = 0; i < std::ssize(level.generatorsData); ++i) {
        const GameFieldGeneratorData& generator = level.generatorsData[i];
        RequireSize(generator.chips.size(), Entry("generatorsData", i, "chips"));
        RequireSize(generator.colorsWeights.size(), Entry("generatorsData", i, "colorsWeights"));
        RequireSize(generator.generatorEntities.size(), Entry("generatorsData", i, "generatorEntities"));
    }
    for (int i = 0; i < std::ssize(level.viewPortTriggersData); ++i) {
        const LevelGameFieldViewportTriggerData& trigger = level.viewPortTriggersData[i];
        const std::string key = Entry("viewPortTriggersData", i);
        RequireSize(trigger.triggers.size(), key + ".triggers");
        RequireSize(trigger.complexities.size(), key + ".complexities");
        for (int j = 0; j < std::ssize(trigger.complexities); ++j) {
            RequireSize(trigger.complexities[j].cells.size(), Entry(key + ".complexities", j, "cells"));
            RequireSize(trigger.complexities[j].chips.size(), Entry(key + ".complexities", j, "chips"));
        }
    }
    if (!level.tutorial)
        return;
    RequireSize(level.tutorial->steps.size(), "tutorial.steps");
    for (int i = 0; i < std::ssize(level.tutorial->steps); ++i) {
        const GameFieldTutorialStepData& step = level.tutorial->steps[i];
        RequireSize(step.highlightedIndexes.size(), Entry("tutorial.steps", i, "highlightedIndexes"));
        // A step without `boosterIndexes` counts as having an empty list.
        RequireSize(step.boosterIndexes ? step.boosterIndexes->size() : 0,
                    Entry("tutorial.steps", i, "boosterIndexes"));
    }
}

// Needs sides that `CheckLevel` has already limited, or the product could overflow.
int AreaOf(const LevelData& level)
{
    return level.fieldWidth * level.fieldHeight;
}

// Tests the range only, so a hole is accepted as a place.
void CheckPlace(const LevelData& level, int index, std::string_view key)
{
    Require(index >= 0 && index < AreaOf(level), key, "cell {} is outside the field", index);
}

void CheckCellWord(CellWord word, std::string_view key)
{
    const CELL_TYPE type = GameFieldCellData::FromWord(word).type;
    // The type field can hold 0 to 31, of which 1 to 6 are types. A word of 0 passes as a hole,
    // but 32, which has the generator bit and no type, is refused.
    Require(word == 0 || (type >= CELL_TYPE::REGULAR && type <= CELL_TYPE::FLOWER_BED), key, "{} is no cell type",
            static_cast<int>(type));
}

void CheckChipWord(ChipWord word, std::string_view key)
{
    const auto chip = GameFieldChipData::FromWord(word);
    // Types above 13 are refused. Colours 0 to 6 and 9 pass, so 0, a plain chip whose colour is
    // still to be drawn, is a valid word.
    Require(chip.type <= SPEC_TYPE::EMPTY, key, "{} is no chip type", static_cast<int>(chip.type));
    Require(chip.color <= ColorCount || chip.color == GameFieldChipData::BlankColor, key, "{} is no chip colour",
            chip.color);
}

/// Returns whether the basket holds any colour.
bool CheckWeights(const std::vector<int>& weights, std::string_view key)
{
    for (int i = 0; i < std::ssize(weights); ++i) {
        RequireBetween(weights[i], 0, MaxWeight, Entry(key, i));
        // Position i is the weight of colour i + 1. A longer list is accepted if its extra entries
        // are 0; a 5 at position 6 is refused as colour 7.
        Require(i < ColorCount || weights[i] == 0, Entry(key, i), "{} is no chip colour", i + 1);
    }
    return std::ranges::any_of(weights, [](int weight) { return weight > 0; });
}

void CheckGoals(const LevelData& level)
{
    for (int i = 0; i < std::ssize(level.goals); ++i) {
        const GOAL_TYPE type = level.goals[i].type;
        // `COIN` is the last enumerator, so this also refuses numbers beyond the enumeration.
        Require(type >= GOAL_TYPE::COLOR && type < GOAL_TYPE::COIN && type != GOAL_TYPE::HELPER,
                Entry("goals", i, "type"), "a goal of type {} cannot be reached", engine::EnumName(type));
        if (type == GOAL_TYPE::COLOR)
            RequireBetween(level.goals[i].color, 1, ColorCount, Entry("goals", i, "color"));
    }
}

/// Returns whether any chip's colour is left to chance.
bool CheckCellsAndChips(const LevelData& level)
{
    bool hasCells = false;
    bool drawsColors = false;
    for (int index = 0; index < AreaOf(level); ++index) {
        // A chip word given for a hole is passed over without a check.
        if (level.GetCellWord(index) == 0)
            continue;
        hasCells = true;
        CheckCellWord(level.GetCellWord(index), Entry("cells", index));
        if (const auto chip = level.GetStartChip(index)) {
            CheckChipWord(chip->ToWord(), Entry("chips", index));
            drawsColors |= chip->IsColorlessPlain();
        }
    }
    Require(hasCells, "cells", "the field has no cell");
    return drawsColors;
}

void CheckRunes(const LevelData& level)
{
    // The list may be shorter than the field, and entries beyond the field are not looked at.
    for (int index = 0; index < AreaOf(level) && index < std::ssize(level.runes); ++index) {
        const std::uint32_t word = level.runes[index];
        // Must come before the cast, so that `GetSize` is asked about known types only.
        Require(word <= static_cast<std::uint32_t>(RUNE_TYPE::rune_6x3), Entry("runes", index), "{} is no rune type",
                word);
        const glm::ivec2 size = GameFieldRuneData::GetSize(static_cast<RUNE_TYPE>(word));
        // In a field 9 wide, a rune 2 wide fits at column 7, as 7 + 2 = 9, but not at column 8.
        // `GameField::GetRuneFootprint` adds offsets to the anchor without a range test, so it
        // depends on this.
        Require(index % level.fieldWidth + size.x <= level.fieldWidth &&
                    index / level.fieldWidth + size.y <= level.fieldHeight,
                Entry("runes", index), "the rune reaches outside the field");
    }
}

/// Whether the entity takes part in every draw of its generator.
bool IsAlwaysOnOffer(const GameFieldGeneratorItemData& entity)
{
    // Steps 0 and 1 leave out no move, while a step of 2 skips the odd ones. An entity with a
    // `max` is emitted by stock and not by weight.
    return entity.max <= 0 && entity.weight > 0 && entity.step <= 1;
}

/// Returns whether the generator leaves any colour to the level's basket.
bool CheckGenerator(const GameFieldGeneratorData& generator, const std::string& key)
{
    for (int i = 0; i < std::ssize(generator.chips); ++i)
        CheckChipWord(generator.chips[i], Entry(key + ".chips", i));

    // Without an entity that is always on offer, some draw may have just the colours to choose
    // from. A lone entity with step 3 is missing on move 4, for example.
    bool drawsColors = std::ranges::none_of(generator.generatorEntities, IsAlwaysOnOffer);
    for (int i = 0; i < std::ssize(generator.generatorEntities); ++i) {
        const GameFieldGeneratorItemData& entity = generator.generatorEntities[i];
        // Such an entity is not emitted, so its chip word does not matter.
        if (entity.max <= 0 && entity.weight <= 0)
            continue;
        CheckChipWord(entity.chip, Entry(key + ".generatorEntities", i, "chip"));
        if (entity.max <= 0)
            RequireBetween(entity.weight, 0, MaxWeight, Entry(key + ".generatorEntities", i, "weight"));
        // A goal entity needs a random colour even if it is on offer in every draw.
        drawsColors |= GameFieldChipData::FromWord(entity.chip).isGoal;
    }
    const bool hasColors = CheckWeights(generator.colorsWeights, key + ".colorsWeights");
    Require(hasColors || !drawsColors, key + ".colorsWeights", "there is no colour to draw");
    // A scripted 0 takes its colour from the level's basket, not from the generator's own weights,
    // so the caller has to test that basket.
    return std::ranges::count(generator.chips, 0u) > 0;
}

/// Returns whether any generator draws from the level's basket.
bool CheckGenerators(const LevelData& level)
{
    bool drawsColors = false;
    for (const int index : level.GetGeneratorIndexes()) {
        const GameFieldGeneratorData* generator = level.GetGeneratorForIndex(index);
        // A generator cell without data draws from the level's basket. `|=` evaluates its right
        // side even when the flag is already set, so every generator listed here that has data is
        // checked. The subtraction needs a pointer into `generatorsData` and gives the entry's
        // position for the key.
        drawsColors |=
            !generator || CheckGenerator(*generator, Entry("generatorsData", generator - level.generatorsData.data()));
    }
    return drawsColors;
}

// Cell words and chip words are the same integer type, so one function pointer type fits both
// checks.
void CheckReplacements(const LevelData& level, const std::vector<GameFieldTriggerFieldData>& entries,
                       const std::string& key, void (*checkWord)(std::uint32_t, std::string_view))
{
    for (int i = 0; i < std::ssize(entries); ++i) {
        CheckPlace(level, entries[i].index, Entry(key, i, "index"));
        checkWord(entries[i].value, Entry(key, i, "value"));
    }
}

void CheckTrigger(const LevelData& level, const LevelGameFieldViewportTriggerData& trigger, const std::string& key)
{
    for (int i = 0; i < std::ssize(trigger.triggers); ++i) {
        const int goal = trigger.triggers[i].goal_id;
        // `goal_id` is a position in the level's goals, so a level without goals can have no entry
        // here.
        Require(goal >= 0 && goal < std::ssize(level.goals), Entry(key + ".triggers", i, "goal_id"),
                "the level has no goal {}", goal);
    }
    // For a trigger that follows goals, the index and the complexities are not checked.
    if (trigger.FollowsGoals())
        return;

    CheckPlace(level, trigger.index, key + ".index");
    for (int i = 0; i < std::ssize(trigger.complexities); ++i) {
        const std::string complexity = Entry(key + ".complexities", i);
        CheckReplacements(level, trigger.complexities[i].cells, complexity + ".cells", CheckCellWord);
        CheckReplacements(level, trigger.complexities[i].chips, complexity + ".chips", CheckChipWord);
    }
}

} // namespace

void CheckLevel(const LevelData& level)
{
    // A width of at least 1 also keeps the divisions in `CheckRunes` from dividing by zero.
    RequireBetween(level.fieldWidth, 1, MaxSide, "fieldWidth");
    RequireBetween(level.fieldHeight, 1, MaxSide, "fieldHeight");
    RequireBetween(level.originMovesCount, 1, MaxMoves, "MovesCount");
    CheckSizes(level);
    CheckGoals(level);
    CheckRunes(level);
    for (int i = 0; i < std::ssize(level.lemure_path); ++i)
        CheckPlace(level, level.lemure_path[i], Entry("lemure_path", i));
    const auto triggers = level.GetViewportTriggers();
    for (int i = 0; i < std::ssize(triggers); ++i)
        CheckTrigger(level, triggers[i], Entry("viewPortTriggersData", i));

    // Each result is stored before they are combined. Joined directly by `||`, a true first result
    // would skip the check of the generators.
    const bool chipsDrawColors = CheckCellsAndChips(level);
    const bool generatorsDrawColors = CheckGenerators(level);
    const bool hasColors = CheckWeights(level.colorsWeights, "colorsWeights");
    // An empty basket is accepted if all start chips have their colours and no generator draws
    // from the level.
    Require(hasColors || !(chipsDrawColors || generatorsDrawColors), "colorsWeights", "there is no colour to draw");
}

} // namespace game
