#include "gamefield/rules/searchers/shape_searcher.h"

#include "gamefield/rules/play/attempt.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace game::ShapeSearcher {
namespace {

/// The priority of a cell that gets the special chip whenever it is free.
constexpr int AtOnce = -1;
constexpr double SameLandingSeconds = 0.01;

/// A shape in one of its orientations.
struct Layout {
    std::span<const glm::ivec2> Cells() const { return std::span(offsets).first(size); }

    SHAPE_TYPE type;
    std::size_t size;
    std::array<glm::ivec2, 5> offsets; ///< From the anchor, which comes first.
    std::array<int, 5> priorities;     ///< For getting the special chip; lower comes first.
};

using enum SHAPE_TYPE;
constexpr Layout Line5Layouts[] = {
    {LINE_5, 5, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}}, {1, 0, AtOnce, 0, 1}},
    {LINE_5, 5, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}}, {1, 0, AtOnce, 0, 1}},
};
constexpr Layout TLayouts[] = {
    {T, 5, {{{0, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, -1}}}, {1, 2, 0, 1, 1}},
    {T, 5, {{{0, 0}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}}}, {1, 2, 0, 1, 1}},
    {T, 5, {{{0, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}}}, {1, 2, 0, 1, 1}},
    {T, 5, {{{0, 0}, {1, 0}, {-1, 0}, {-1, -1}, {-1, 1}}}, {1, 2, 0, 1, 1}},
};
constexpr Layout LLayouts[] = {
    {L, 5, {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}}, {0, 1, 2, 1, 2}},
    {L, 5, {{{0, 0}, {0, 1}, {0, 2}, {-1, 0}, {-2, 0}}}, {0, 1, 2, 1, 2}},
    {L, 5, {{{0, 0}, {0, -1}, {0, -2}, {-1, 0}, {-2, 0}}}, {0, 1, 2, 1, 2}},
    {L, 5, {{{0, 0}, {0, -1}, {0, -2}, {1, 0}, {2, 0}}}, {0, 1, 2, 1, 2}},
};
constexpr Layout Line4Layouts[] = {
    {LINE_4, 4, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, {1, 0, 0, 1}},
    {LINE_4, 4, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}, {1, 0, 0, 1}},
};
constexpr Layout QuadLayouts[] = {
    {Quad, 4, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, {0, 0, 0, 0}},
};
constexpr std::span<const Layout> ShapesBestFirst[] = {Line5Layouts, TLayouts, LLayouts, Line4Layouts, QuadLayouts};

/// By cell, whether it is in the branch's matches and whether a shape has taken it: the search asks of every cell
/// of every layout at every matched chip. Kept for the next search, and left blank after each.
constexpr std::uint8_t Matched = 1;
constexpr std::uint8_t Taken = 2;
thread_local std::vector<std::uint8_t> cellMarks;

/// Whether the rest of the layout fits around an anchor at `place` that it may take.
bool Fits(const GameField& field, const Layout& layout, glm::ivec2 place, int color)
{
    return std::ranges::all_of(layout.Cells().subspan(1), [&](glm::ivec2 offset) {
        const int index = field.geometry.visibleIndexAt(place + offset);
        // The marks first, as few cells are matched and untaken.
        return index != NoIndex && cellMarks[index] == Matched && field.chips[index] &&
               field.chips[index]->color == color;
    });
}

/// A line bomb clears along the player's swipe; in a cascade, across the line that made it.
int LineBombOrientation(const Branch& results, const Layout& layout)
{
    const bool clearsColumn =
        results.HasGesture() ? std::abs(results.startIndex - results.endIndex) > 1 : layout.offsets[1].x != 0;
    return clearsColumn ? GameFieldChipData::ColumnOrientation : GameFieldChipData::RowOrientation;
}

/// The special chip appears where the player moved a chip or, failing that, where the last one landed.
int ChooseCreateIndex(Attempt& attempt, const Branch& results, const Layout& layout, std::span<const int> cells)
{
    for (const int index : cells) {
        if (index == results.startIndex || index == results.endIndex)
            return index;
    }

    const auto isFree = [&](int index) { return !attempt.field.chips[index]->HasProtects(); };
    double lastLanding = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!isFree(cells[i]))
            continue;
        if (layout.priorities[i] == AtOnce)
            return cells[i];
        lastLanding = std::max(lastLanding, attempt.fallTimes[cells[i]]);
    }

    std::vector<int> best;
    int bestPriority = INT_MAX;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool landedLast = attempt.fallTimes[cells[i]] > lastLanding - SameLandingSeconds;
        if (!isFree(cells[i]) || !landedLast || layout.priorities[i] > bestPriority)
            continue;
        if (layout.priorities[i] < bestPriority)
            best.clear();
        bestPriority = layout.priorities[i];
        best.push_back(cells[i]);
    }
    return attempt.PickRandom(best);
}

void AddShape(Attempt& attempt, Branch& results, const Layout& layout, int anchor, int color)
{
    ShapeData shape{.type = layout.type, .color = color};
    if (layout.type == LINE_4)
        shape.orientation = LineBombOrientation(results, layout);
    for (const glm::ivec2 offset : layout.Cells())
        shape.indexes.push_back(anchor + attempt.geometry.indexedXYtoIndex(offset));
    shape.createIndex = ChooseCreateIndex(attempt, results, layout, shape.indexes);

    results.shapeIndexes.insert(results.shapeIndexes.end(), shape.indexes.begin(), shape.indexes.end());
    for (const int index : shape.indexes)
        cellMarks[index] |= Taken;
    results.shapeResult.push_back(std::move(shape));
}

} // namespace

void find(Attempt& attempt, Branch& results)
{
    cellMarks.resize(attempt.geometry.area());
    for (const int index : results.matchResult)
        cellMarks[index] |= Matched;
    for (const int index : results.shapeIndexes)
        cellMarks[index] |= Taken;

    for (const auto layouts : ShapesBestFirst) {
        // No shape has more cells than were matched.
        if (layouts.front().size > results.matchResult.size())
            continue;
        for (const int anchor : results.matchResult) {
            // Every layout holds its anchor, which a shape may have taken already.
            const auto* chip = attempt.field.chipAt(anchor);
            if (!chip || chip->color == 0)
                continue;
            const glm::ivec2 place = attempt.geometry.indexToIndexedXY(anchor);
            for (const Layout& layout : layouts) {
                if (cellMarks[anchor] == Matched && Fits(attempt.field, layout, place, chip->color))
                    AddShape(attempt, results, layout, anchor, chip->color);
            }
        }
    }

    for (const auto* indexes : {&results.matchResult, &results.shapeIndexes}) {
        for (const int index : *indexes)
            cellMarks[index] = 0;
    }
}

} // namespace game::ShapeSearcher
