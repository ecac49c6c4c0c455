/*
 * Turns a special chip or booster that goes off into strikes on cells, effects, sounds and goal
 * counts. Each destroyer strikes the cells it covers through `BaseDestroyer::destroy`, and the
 * centre, if it is struck at all, comes before the others. The model is settled within the call,
 * and only the delays spread the blast over time: bombs and lines arrive later the farther a cell
 * lies, while a take-off hits its cells at once. Special chips that are caught go into the
 * branch's queue instead of exploding here by recursion.
 */
#include "gamefield/rules/destroyers/blasts.h"

#include "gamefield/rules/destroyers/base_destroyer.h"
#include "gamefield/rules/play/attempt.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstdlib>
#include <span>

namespace game {
namespace {

// Slower than the glow below, so the light runs ahead of the damage: at distance 2 the glow shows
// after 0.2 seconds and the strike arrives after 0.3.
constexpr float BombSecondsPerCell = 0.15f;
constexpr float BombGlowSecondsPerCell = 0.1f;
constexpr float LineSecondsPerCell = 0.05f;
constexpr float LineCentreHoldSeconds = 0.6f;
constexpr float CrossWindUpSeconds = 0.2f;
constexpr float TakeOffHoldSeconds = 0.2f;
constexpr float FlyEffectSeconds = 1;
constexpr float FlyFlyEffectSeconds = 2;
constexpr int MaxSweeperSounds = 5;
constexpr int FlyFlyRockets = 3;

// The cells around a centre, in the order in which they are struck.
// clang-format off
constexpr glm::ivec2 Ring[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// Takes the four side cells, so these must stay first in `Ring`.
constexpr std::span<const glm::ivec2> Plus = std::span(Ring).first(4);
// Twenty cells: a 5 by 5 square without its centre and its four corners.
constexpr glm::ivec2 BombArea[] = {
    {-1, 0}, {-2, 0}, {1, 0}, {2, 0}, {0, -1}, {0, -2}, {0, 1}, {0, 2},
    {-1, -1}, {1, -1}, {1, 1}, {-1, 1},
    {-2, 1}, {-1, 2}, {1, 2}, {2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1},
};
// Thirty-six cells: a 7 by 7 square without its centre and the three cells at each corner, such as
// (3, 3), (3, 2) and (2, 3).
constexpr glm::ivec2 DoubleBombArea[] = {
    {-1, 0}, {-2, 0}, {-3, 0}, {1, 0}, {2, 0}, {3, 0}, {0, -1}, {0, -2}, {0, -3}, {0, 1}, {0, 2}, {0, 3},
    {-1, -1}, {1, -1}, {1, 1}, {-1, 1},
    {-2, 1}, {-1, 2}, {1, 2}, {2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1},
    {-3, -1}, {-2, -2}, {-1, -3}, {3, -1}, {2, -2}, {1, -3}, {-3, 1}, {-2, 2}, {-1, 3}, {3, 1}, {2, 2}, {1, 3},
};
// clang-format on

std::span<const glm::ivec2> OffsetsOf(BombDestroyer::Pattern pattern)
{
    if (pattern == BombDestroyer::Pattern::SQUARE_BOMB_INDEXES)
        return Ring;
    if (pattern == BombDestroyer::Pattern::BOMB_BOMB)
        return DoubleBombArea;
    return BombArea;
}

void ForEachVisible(const GameFieldGeometricUtil& geometry, int centre, std::span<const glm::ivec2> offsets,
                    auto action)
{
    for (const glm::ivec2 offset : offsets) {
        // The offset is added to the column and row, not to the index, so a cell past the edge is
        // dropped rather than mistaken for one in the next row.
        if (const int index = geometry.visibleIndexAt(geometry.indexToIndexedXY(centre) + offset); index != NoIndex)
            action(index);
    }
}

void StrikeCentre(Attempt& attempt, Branch& results, Blast blast)
{
    // `MATCH` lets the centre wear down its neighbours as a match does. With `Consume`,
    // `justAttack` keeps the special chip from being queued again, so that it is attacked instead,
    // and also stops that wear. A spared centre is only lit.
    if (blast.centre != Centre::Spare) {
        BaseDestroyer::destroy(attempt, results,
                               {.index = blast.index,
                                .delay = blast.delay,
                                .type = ATTACK_TYPE::MATCH,
                                .justAttack = blast.centre == Centre::Consume});
    }
    attempt.effects.highlightCell(blast.index, blast.delay);
}

void PushDiagonalChips(Attempt& attempt, int index, float delay)
{
    for (const int neighbour : attempt.geometry.findNeighboards(index, 1, true)) {
        // `isNeighbour` drops the side cells that the wider search returns. The push starts from
        // the struck cell, not from the centre of the blast.
        if (attempt.field.chips[neighbour] && !attempt.geometry.isNeighbour(index, neighbour))
            attempt.effects.impulse(index, neighbour, delay);
    }
}

/// The rows and columns that a line or cross clears.
struct Lines {
    bool rows;
    bool columns;
    // Widens each line by one cell on both sides, to three.
    bool big;
};

/// Sends a wave along lines. It starts after `windUp` seconds and runs outwards.
void Sweep(Attempt& attempt, Branch& results, Blast blast, Lines lines, float windUp)
{
    // The centre is struck here and skipped in the loop, so it goes first and gets no second
    // strike of another type.
    StrikeCentre(attempt, results, blast);
    results.addDelay(blast.index, LineCentreHoldSeconds);

    const GameFieldGeometricUtil& geometry = attempt.geometry;
    const int reach = lines.big ? 1 : 0;
    const glm::ivec2 centre = geometry.indexToIndexedXY(blast.index);
    // The cells in view on the lines, row by row in rising order as the view lists them, without going over the rest.
    const glm::ivec2 firstInView = glm::max(geometry.scroll(), glm::ivec2(0));
    // Clips the view to the field. The one taken off makes the end inclusive: a field 8 columns
    // wide that fits the view from column 0 ends at column 7.
    const glm::ivec2 lastInView = glm::min(geometry.scroll() + glm::ivec2(ViewportColumns, ViewportRows),
                                           glm::ivec2(geometry.width(), geometry.height())) -
                                  1;
    for (int y = firstInView.y; y <= lastInView.y; ++y) {
        // A row on the lines is walked across the whole view, any other only where the columns
        // cross it, so no cell of a cross comes up twice. For a big cross centred on column 4 and
        // row 4, rows 3 to 5 are whole and row 0 covers columns 3 to 5.
        const bool wholeRow = lines.rows && std::abs(y - centre.y) <= reach;
        if (!wholeRow && !lines.columns)
            continue;
        const int fromX = wholeRow ? firstInView.x : std::max(firstInView.x, centre.x - reach);
        const int toX = wholeRow ? lastInView.x : std::min(lastInView.x, centre.x + reach);
        for (int x = fromX; x <= toX; ++x) {
            const int index = geometry.indexedXYtoIndex(x, y);
            if (index == blast.index)
                continue;
            // In a cross with no delay of its own, a cell at distance 3 is struck at 0 + 0.2 +
            // 0.05 * 3 = 0.35 seconds.
            const float delay =
                blast.delay + windUp + LineSecondsPerCell * geometry.distanceBetweenIndexes(blast.index, index);
            // Naming the centre as the origin makes the strike break the fences on that side of
            // the cell.
            BaseDestroyer::destroy(attempt, results, {index, blast.index, delay, ATTACK_TYPE::LINEAR_BOMB});
            attempt.effects.highlightCell(index, delay);
            const Neighbours neighbours = geometry.findNeighboards(index, 2, true);
            attempt.effects.impulse(index, {neighbours.begin(), neighbours.end()}, delay);
        }
    }
}

// Gives only the look and sound; the cells are struck by the `Sweep` that follows in
// `CrossDestroyer::destroy`.
void ShowBigCross(Attempt& attempt, Blast blast)
{
    attempt.effects.showVFX(blast.index, VFX_TYPE::LINEAR_CROSS, blast.delay);
    for (const int neighbour : attempt.geometry.findNeighboards(blast.index)) {
        const bool inOtherRow = attempt.geometry.indexedDistance(blast.index, neighbour).y != 0;
        attempt.effects.showVFX(neighbour, VFX_TYPE::LINEAR, blast.delay, 0, inOtherRow ? 1 : 0);
    }
    attempt.effects.playSound(FieldSound::sweeper_bomb, blast.delay, MaxSweeperSounds);
}

} // namespace

void BombDestroyer::destroy(Attempt& attempt, Branch& results, Blast blast, Pattern pattern)
{
    const bool isDouble = pattern == Pattern::BOMB_BOMB;
    // `SQUARE_BOMB_INDEXES` gets no sound or effect here, yet it strikes and counts as a bomb like
    // the others.
    if (isDouble || pattern == Pattern::SQUARE_BOMB) {
        attempt.effects.playSound(FieldSound::bomb, blast.delay);
        attempt.effects.showVFX(blast.index, isDouble ? VFX_TYPE::BOMB_BOMB : VFX_TYPE::BOMB, blast.delay);
    }
    // A double bomb counts twice: once here, and once at the end as every pattern does.
    if (isDouble)
        attempt.goals.collectActivated(blast.delay, 1, SPEC_TYPE::BOMB);

    StrikeCentre(attempt, results, blast);
    ForEachVisible(attempt.geometry, blast.index, OffsetsOf(pattern), [&](int index) {
        const float distance = attempt.geometry.distanceBetweenIndexes(blast.index, index);
        // The pushes share the blast's own delay, though the strikes arrive later with distance.
        PushDiagonalChips(attempt, index, blast.delay);
        BaseDestroyer::destroy(attempt, results,
                               {index, blast.index, blast.delay + BombSecondsPerCell * distance, ATTACK_TYPE::BOMB});
        attempt.effects.highlightCell(index, blast.delay + BombGlowSecondsPerCell * distance);
    });
    attempt.goals.collectActivated(blast.delay, 1, SPEC_TYPE::BOMB);
}

void LinearDestroyer::destroy(Attempt& attempt, Branch& results, Blast blast, int orientation, bool big)
{
    attempt.effects.playSound(FieldSound::sweeper, blast.delay, MaxSweeperSounds);
    attempt.effects.showVFX(blast.index, VFX_TYPE::LINEAR_ACTIVATE, blast.delay);
    attempt.effects.showVFX(blast.index, VFX_TYPE::LINEAR, blast.delay, 0, orientation + 1);
    // An orientation equal to neither constant leaves both flags false, and then only the centre
    // is struck.
    const Lines lines{orientation == GameFieldChipData::RowOrientation,
                      orientation == GameFieldChipData::ColumnOrientation, big};
    Sweep(attempt, results, blast, lines, 0);
    attempt.goals.collectActivated(blast.delay, 1, SPEC_TYPE::LINEAR_BOMB);
}

void CrossDestroyer::destroy(Attempt& attempt, Branch& results, Blast blast, bool big)
{
    // The booster brings an effect of its own, and does not count as special chips.
    const bool byBooster = results.activatedBooster != GamefieldBoosterType::NONE;
    if (big) {
        ShowBigCross(attempt, blast);
    } else {
        if (!byBooster) {
            for (const VFX_TYPE type : {VFX_TYPE::ROCKET_ROCKET, VFX_TYPE::CREATE_SPEC_CHIP, VFX_TYPE::LINEAR_CROSS})
                attempt.effects.showVFX(blast.index, type, blast.delay);
        }
        attempt.effects.playSound(FieldSound::sweeper, blast.delay);
    }

    // Rows and columns go in one sweep rather than as two lines, so the centre is struck once. The
    // wind-up delays the wave but not the strike on the centre.
    Sweep(attempt, results, blast, {true, true, big}, CrossWindUpSeconds);
    if (!byBooster)
        attempt.goals.collectActivated(blast.delay, 2, SPEC_TYPE::LINEAR_BOMB);
}

void FlyDestroyer::destroy(Attempt& attempt, Branch& results, Blast blast, SPEC_LOGIC specLogic, int orientation)
{
    // Neighbour wear passes over cells in `matchResult`, so emptying it first means that amber in
    // those cells is no longer spared by the strikes below.
    results.matchResult.clear();
    // Unlike in `StrikeCentre`, the centre is struck only with `Consume`; otherwise it is just
    // lit.
    if (blast.centre == Centre::Consume) {
        BaseDestroyer::destroy(attempt, results,
                               {.index = blast.index,
                                .delay = blast.delay,
                                .type = ATTACK_TYPE::FLY,
                                .justAttack = true,
                                .needProcessNeighboards = false});
        // The cell is held past the strike itself: for a blast at 0.5 seconds the delay given is
        // 0.7.
        results.addDelay(blast.index, blast.delay + TakeOffHoldSeconds);
    }
    attempt.effects.highlightCell(blast.index, blast.delay);

    const bool isDouble = specLogic == SPEC_LOGIC::FLY_FLY;
    if (isDouble) {
        attempt.effects.showVFX(blast.index, VFX_TYPE::FLY_FLY, blast.delay, FlyFlyEffectSeconds);
        attempt.effects.playSound(FieldSound::rocket_rocket, blast.delay);
    } else {
        attempt.effects.showVFX(blast.index, VFX_TYPE::FLY, blast.delay, FlyEffectSeconds);
    }
    // The rockets are only recorded here, not flown. `FLY_FLY` adds three equal entries, any other
    // logic one.
    attempt.activatedRockets.insert(attempt.activatedRockets.end(), isDouble ? FlyFlyRockets : 1,
                                    {blast.index, orientation, blast.delay, specLogic});

    // A pair strikes the eight cells around it, a single one the four at its sides. A special chip
    // among them is queued rather than removed, since `justAttack` stays false.
    ForEachVisible(attempt.geometry, blast.index, isDouble ? Ring : Plus, [&](int index) {
        BaseDestroyer::destroy(attempt, results, {index, blast.index, blast.delay, ATTACK_TYPE::FLY});
        results.addDelay(index, blast.delay + TakeOffHoldSeconds);
        attempt.effects.highlightCell(index, blast.delay);
    });
}

void ExplodeAlone(Attempt& attempt, Branch& results, Blast blast, const GameFieldChipData& chip)
{
    using BombDestroyer::Pattern;
    switch (chip.type) {
    case SPEC_TYPE::BOMB: return BombDestroyer::destroy(attempt, results, blast, Pattern::SQUARE_BOMB);
    case SPEC_TYPE::SQUARE_BOMB: return BombDestroyer::destroy(attempt, results, blast, Pattern::SQUARE_BOMB_INDEXES);
    case SPEC_TYPE::LINEAR_BOMB: return LinearDestroyer::destroy(attempt, results, blast, chip.orientation);
    // Any type without a case above takes off, with the default logic and orientation.
    default: return FlyDestroyer::destroy(attempt, results, blast);
    }
}

} // namespace game
