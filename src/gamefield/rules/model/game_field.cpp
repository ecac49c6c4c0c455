/*
 * Answers questions about the field that take more than one look-up, such as whether two chips may
 * swap.
 */
#include "gamefield/rules/model/game_field.h"

namespace game {

bool GameField::IsIndexHasExitForType(int index, SPEC_TYPE type) const
{
    const auto* cell = cellAt(index);
    return cell && cell->HasExitFor(type);
}

bool GameField::CanExchange(int index1, int index2) const
{
    // A plain cell without a chip counts as loose, so a chip can be swapped into it. That the two
    // cells are neighbours is not tested here.
    const auto isLoose = [this](int index) {
        const auto* cell = cellAt(index);
        return cell && !cell->IsBlocker() && (!chips[index] || chips[index]->CanMove());
    };
    return isLoose(index1) && isLoose(index2) && !fences.isFenceBetweenCells(index1, index2);
}

bool GameField::CanActivateOnTap(int index) const
{
    return CanActivate(index) && chips[index]->type != SPEC_TYPE::MULTI;
}

// `anchor` must be a cell of the field, as `runes` is read without a range test.
std::vector<int> GameField::GetRuneFootprint(int anchor) const
{
    std::vector<int> covered;
    for (const glm::ivec2 offset : GameFieldRuneData::GetIndexesByRuneType(runes[anchor].type))
        covered.push_back(anchor + geometry.indexedXYtoIndex(offset));
    return covered;
}

} // namespace game
