/*
 * Settles the branch's swap between `startIndex` and `endIndex`. If both chips can be activated,
 * one is destroyed and the other takes the logic that the table gives for the pair; otherwise each
 * side is tried alone, with the other as its partner. Either way the chip that is to go off is
 * first given its logic or colour and then queued in `matchResult`.
 */
#include "gamefield/rules/searchers/swap_special_chip_searcher.h"

#include "gamefield/rules/destroyers/base_destroyer.h"
#include "gamefield/rules/play/attempt.h"

#include <cstdlib>

namespace game::SwapSpecialChipSearcher {
namespace {

struct Combination {
    SPEC_TYPE first;
    SPEC_TYPE second;
    SPEC_LOGIC logic;
};

using enum SPEC_TYPE;
// Each pair stands here once, in one order: the lookup tries both, so FLY with BOMB finds the
// {BOMB, FLY} row.
constexpr Combination Combinations[] = {
    {BOMB, BOMB, SPEC_LOGIC::BOMB_BOMB},
    {LINEAR_BOMB, LINEAR_BOMB, SPEC_LOGIC::LINE_LINE},
    {BOMB, LINEAR_BOMB, SPEC_LOGIC::LINE_BOMB},
    {MULTI, MULTI, SPEC_LOGIC::MULTI_MULTI},
    {BOMB, MULTI, SPEC_LOGIC::MULTI_BOMB},
    {LINEAR_BOMB, MULTI, SPEC_LOGIC::MULTI_LINE},
    {SQUARE_BOMB, SQUARE_BOMB, SPEC_LOGIC::SQUARE_SQUARE},
    {BOMB, SQUARE_BOMB, SPEC_LOGIC::SQUARE_BOMB},
    {LINEAR_BOMB, SQUARE_BOMB, SPEC_LOGIC::LINE_SQUARE},
    {MULTI, SQUARE_BOMB, SPEC_LOGIC::MULTI_SQUARE},
    {FLY, FLY, SPEC_LOGIC::FLY_FLY},
    {BOMB, FLY, SPEC_LOGIC::BOMB_FLY},
    {LINEAR_BOMB, FLY, SPEC_LOGIC::LINE_FLY},
    {MULTI, FLY, SPEC_LOGIC::MULTI_FLY},
    {SQUARE_BOMB, FLY, SPEC_LOGIC::SQUARE_FLY},
};

/// The chip that was moved goes, and the one that it was moved onto carries the combination.
void Merge(Attempt& attempt, Branch& results, int from, int to)
{
    // A copy, because this chip is destroyed before its type and orientation are read below.
    const GameFieldChipData moved = *attempt.field.chips[from];
    // Packs the direction of the move into 0 to 3: 2 for right or down, plus 1 within a row. From
    // 12 to 13 gives 3, from 13 to 12 gives 1, and from 12 to 21 on a field nine cells wide gives
    // 2.
    const int uniteOrientation = (to >= from ? 2 : 0) + (std::abs(from - to) < 2 ? 1 : 0);
    attempt.effects.showVFX(to, VFX_TYPE::TokensUniteVFX, 0, 0, uniteOrientation);
    BaseDestroyer::destroy(attempt, results, {.index = from, .type = ATTACK_TYPE::JUST_ATTACK});

    GameFieldChipData& chip = *attempt.field.chips[to];
    chip.specialLogic = getSpecialLogic(moved.type, chip.type);
    chip.specialLogicOrientation = chip.orientation != 0 ? chip.orientation : moved.orientation;
    results.matchResult.push_back(to);
}

/// A colour bomb needs a partner with a colour; any other special chip goes off whatever it was swapped with.
void ActivateAlone(GameField& field, Branch& results, int index, int partnerIndex)
{
    if (!field.CanActivate(index))
        return;

    // An empty partner cell counts as colour 0, so a MULTI swapped with it is not queued.
    const auto* partner = field.chipAt(partnerIndex);
    const int color = partner ? partner->color : 0;
    if (field.chips[index]->type == MULTI && color == 0)
        return;
    field.chips[index]->specialColor = color;
    results.matchResult.push_back(index);
}

} // namespace

SPEC_LOGIC getSpecialLogic(SPEC_TYPE specType1, SPEC_TYPE specType2)
{
    for (const auto& [first, second, logic] : Combinations) {
        if ((first == specType1 && second == specType2) || (first == specType2 && second == specType1))
            return logic;
    }
    return SPEC_LOGIC::NONE;
}

void swap2chips(Attempt& attempt, Branch& results)
{
    const int start = results.startIndex;
    const int end = results.endIndex;
    if (attempt.field.CanActivate(start) && attempt.field.CanActivate(end))
        return Merge(attempt, results, start, end);

    // Another branch's blast may have taken one of two chips that were about to merge.
    if (results.mergeShown) {
        attempt.operations.RenewChipView(start);
        attempt.operations.RenewChipView(end);
    }
    // With a merge ruled out, at least one of these two calls returns at its first check.
    ActivateAlone(attempt.field, results, start, end);
    ActivateAlone(attempt.field, results, end, start);
}

} // namespace game::SwapSpecialChipSearcher
