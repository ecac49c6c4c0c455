/*
 * Releases a rune and credits its goal once no cell under it has glass. A hit cell finds its runes
 * through `links`, which hold their anchors, and an anchor gives the full footprint.
 */
#include "gamefield/rules/play/runes.h"

#include "gamefield/rules/play/attempt.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

void EscapeRune(Attempt& attempt, int anchor, std::span<const int> covered, float delay)
{
    const RUNE_TYPE type = std::exchange(attempt.field.runes[anchor].type, RUNE_TYPE::none);
    // The links cannot be erased here, because `CheckRunesAt` may be looping over them; each cell
    // drops its own after that loop.
    for (const int index : covered)
        attempt.field.runes[index].linksForRemove.push_back(anchor);

    // Needs the footprint's last cell to lie opposite the anchor.
    const glm::vec2 centre =
        (attempt.geometry.indexToPosition(anchor) + attempt.geometry.indexToPosition(covered.back())) / 2.0f;
    attempt.board.removeRune(anchor, delay);
    attempt.effects.playSound(FieldSound::idol, delay);
    attempt.goals.collectRune(centre, type, delay);
}

void CheckRune(Attempt& attempt, int anchor, float delay)
{
    const GameField& field = attempt.field;
    if (!field.runes[anchor].IsAnchor() || !CheckRuneIndexFree(field, anchor))
        return;

    const std::vector<int> covered = field.GetRuneFootprint(anchor);
    if (std::ranges::all_of(covered, [&](int index) { return CheckRuneIndexFree(field, index); }))
        EscapeRune(attempt, anchor, covered, delay);
}

} // namespace

bool CheckRuneIndexFree(const GameField& field, int index)
{
    const auto* cell = field.cellAt(index);
    // A hole has no glass, so it holds no rune down.
    return !cell || cell->glassCounter == 0;
}

void CheckRunesAt(Attempt& attempt, int index, float delay)
{
    GameFieldRuneData& rune = attempt.field.runes[index];
    CheckRune(attempt, index, delay);
    for (const int anchor : rune.links)
        CheckRune(attempt, anchor, delay);
    std::erase_if(rune.links, [&](int anchor) { return Contains(rune.linksForRemove, anchor); });
}

} // namespace game
