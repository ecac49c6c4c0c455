/*
 * Turns the level's description into a playable field. `BuildField` sizes the arrays, then places
 * runes, cells and chips in that order, since counting a chip requires its cell. Chips without a
 * colour are coloured last, one by one, against the chips that are already there.
 */
#include "gamefield/rules/flow/field_builder.h"

#include "engine/base/log.h"
#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/searchers/match_searcher.h"

namespace game {
namespace {

void PlaceRunes(GameField& field, const LevelData& level)
{
    for (int anchor = 0; anchor < field.geometry.area() && anchor < std::ssize(level.runes); ++anchor) {
        field.runes[anchor].type = static_cast<RUNE_TYPE>(level.runes[anchor]);
        // Each cell that a rune covers lists the rune's anchor, so a cell under two runes lists
        // both.
        for (const int index : field.GetRuneFootprint(anchor))
            field.runes[index].links.push_back(anchor);
    }
}

void PlaceCells(GameField& field, const LevelData& level)
{
    for (const int index : field.geometry.indexes()) {
        // A zero word marks a hole, which stays without a cell.
        if (level.GetCellWord(index) == 0)
            continue;
        field.cells[index] = GameFieldCellData::FromWord(level.GetCellWord(index));
        if (const ExitData* exit = level.GetExitForIndex(index))
            field.cells[index]->exit = exit->types;
    }
    for (int zone = 0; zone < std::ssize(level.zones); ++zone) {
        for (const int index : level.zones[zone]) {
            // The first zone to claim a cell keeps it: a cell listed in zones 0 and 2 belongs to
            // 0.
            if (auto* cell = field.cellAt(index); cell && cell->zone == GameFieldCellData::NoZone)
                cell->zone = zone;
        }
    }
}

/// Tries each colour once, the more frequent ones sooner, until one completes no match.
void generateChipAndCheck(Attempt& attempt, int index)
{
    auto& chip = attempt.field.chips[index];
    for (ColorBasket basket = attempt.generators.startColorBasket(); !basket.IsEmpty();) {
        // The colour is tried on the field itself, because the searcher looks for matches there.
        chip->color = basket.Take(attempt.random);
        if (MatchSearcher::findAround(attempt.field, index).empty())
            return;
    }

    engine::Log::Error("chip generation ran out of candidates at cell {}", index);
    chip->color = 0;
    chip->type = SPEC_TYPE::EMPTY;
    // A protected chip stays as an empty one, since its protection is stored on it. An unprotected
    // one is removed altogether.
    if (!chip->HasProtects())
        chip.reset();
}

void PlaceChips(Attempt& attempt)
{
    GameField& field = attempt.field;
    // All the level's chips are placed before any is coloured, so that the check for matches also
    // sees the preset chips on later cells.
    for (const int index : field.geometry.indexes())
        field.chips[index] = attempt.level.GetStartChip(index);

    for (const int index : field.geometry.indexes()) {
        if (field.chips[index] && field.chips[index]->IsColorlessPlain())
            generateChipAndCheck(attempt, index);
        // Crabs that start on stones are left out of the count, and so do not hold back a generator of crabs.
        if (field.chips[index] && !field.cells[index]->IsBlocker())
            attempt.generators.ValidateAddChip(*field.chips[index]);
    }
}

} // namespace

void BuildField(Attempt& attempt)
{
    const LevelData& level = attempt.level;
    GameField& field = attempt.field;
    // The geometry comes first, because its area sizes the arrays below. They are filled afresh,
    // so nothing of an earlier field remains.
    field.geometry = GameFieldGeometricUtil(level.fieldWidth, level.fieldHeight);
    field.cells.assign(field.geometry.area(), std::nullopt);
    field.chips.assign(field.geometry.area(), std::nullopt);
    field.runes.assign(field.geometry.area(), {});
    field.fences = GameFieldFenceData(level.fieldWidth, level.fieldHeight, level.fences);
    field.lemureMode = attempt.goals.HasGoal(GOAL_TYPE::LEMURE);

    PlaceRunes(field, level);
    PlaceCells(field, level);
    PlaceChips(attempt);
    // The chips were written straight into the field, so the counts are taken once at the end.
    attempt.operations.RecountChips();
}

} // namespace game
