#include "gamefield/rules/searchers/fly_flower_searcher.h"

#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/searchers/fly_target_searcher.h"

namespace game::FlyFlowerSearcher {
namespace {

/// A flower, and the cell from which its way down starts: its own, or one beside it.
struct Descent {
    int flower;
    int start;
};

std::vector<int> FindFlowers(const GameField& field)
{
    std::vector<int> flowers;
    for (const int index : field.geometry.viewportIndexes()) {
        if (const auto* chip = field.chipAt(index); chip && chip->type == SPEC_TYPE::FLOWER)
            flowers.push_back(index);
    }
    return flowers;
}

bool IsTiedDown(const GameFieldChipData* chip)
{
    return chip && (chip->blockerCounter > 0 || chip->boxBlockCounter > 0);
}

/// The cells in view below `start` that hold something to strike, down to the first thing that no strike removes.
std::vector<int> nextIndexes(const GameField& field, int start)
{
    std::vector<int> found;
    const int width = field.geometry.width();
    for (int index = start + width; field.geometry.isIndexInViewport(index); index += width) {
        const auto* cell = field.cellAt(index);
        const auto* chip = field.chipAt(index);
        if (!cell || field.IsVacant(index))
            continue;
        if (cell->IsSolidWall() || cell->type == CELL_TYPE::LEMURE_BASKET ||
            (chip && (chip->type == SPEC_TYPE::FLOWER || chip->type == SPEC_TYPE::LEMURE)))
            break;
        found.push_back(index);
    }
    return found;
}

/// The very next thing in the flower's way, if it and the flower are at rest.
void AddPrimaryTarget(const Attempt& attempt, Descent descent, std::vector<int>& targets)
{
    const std::vector<int> below = nextIndexes(attempt.field, descent.start);
    if (!attempt.checkAffectedIndex(descent.flower) && !below.empty() && !attempt.checkAffectedIndex(below.front()))
        targets.push_back(below.front());
}

/// The first thing at rest further down that is worth a strike. Under a blockage, that is only another hindrance.
void AddSecondaryTarget(const Attempt& attempt, Descent descent, std::vector<int>& targets)
{
    const GameField& field = attempt.field;
    bool blocked = IsTiedDown(field.chipAt(descent.flower));
    for (const int index : nextIndexes(field, descent.start)) {
        const auto* chip = field.chipAt(index);
        const bool blocks = field.cells[index]->IsBlocker() || IsTiedDown(chip);
        const bool busy = chip && (chip->weakBlockCounter > 0 || chip->counter > 0 || chip->inBag);
        if (!attempt.checkAffectedIndex(index) && (blocks || busy || !blocked))
            return targets.push_back(index);
        blocked |= blocks;
    }
}

/// Whether there is a cell that would not be filled from straight above.
bool IsOpenToDiagonal(const GameField& field, int index)
{
    const auto* cell = field.cellAt(index);
    const int above = index - field.geometry.width();
    return cell && !cell->is_generator && (field.IsBlocker(above) || !field.chipAt(above));
}

std::vector<Descent> FindDiagonalDescents(const GameField& field)
{
    std::vector<Descent> descents;
    for (const int flower : FindFlowers(field)) {
        const glm::ivec2 below = field.geometry.indexToIndexedXY(flower) + glm::ivec2(0, 1);
        const auto* ground = field.cellAt(field.geometry.visibleIndexAt(below));
        if (!ground || !ground->IsSolidWall())
            continue;
        for (const int side : {-1, 1}) {
            if (IsOpenToDiagonal(field, field.geometry.visibleIndexAt(below + glm::ivec2(side, 0))))
                descents.push_back({flower, flower + side});
        }
    }
    return descents;
}

} // namespace

int search(Attempt& attempt, int rocketIndex)
{
    const std::vector<int> flowers = FindFlowers(attempt.field);
    std::vector<int> targets;
    for (const int flower : flowers) {
        if (!attempt.field.chips[flower]->HasProtects())
            AddPrimaryTarget(attempt, {flower, flower}, targets);
        else if (!attempt.checkAffectedIndex(flower))
            targets.push_back(flower);
    }
    if (targets.empty()) {
        for (const int flower : flowers)
            AddSecondaryTarget(attempt, {flower, flower}, targets);
    }
    return avoidTargetsAboveRocket(attempt, targets, rocketIndex);
}

int searchDiagonalTargets(Attempt& attempt)
{
    const std::vector<Descent> descents = FindDiagonalDescents(attempt.field);
    std::vector<int> targets;
    for (const Descent descent : descents)
        AddPrimaryTarget(attempt, descent, targets);
    if (targets.empty()) {
        for (const Descent descent : descents)
            AddSecondaryTarget(attempt, descent, targets);
    }
    return attempt.PickRandom(targets);
}

} // namespace game::FlyFlowerSearcher
