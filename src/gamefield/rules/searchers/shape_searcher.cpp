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

/// The field with a blank margin as wide as any layout reaches, by row: for each matched cell whether no shape has
/// taken it yet, and the colour of its chip if it has one and is in view. The search asks this of every cell of every
/// layout at every matched chip. Kept for the next search, and left blank after each.
class Marks {
public:
    static constexpr std::uint8_t Untaken = 0x80;

    explicit Marks(const GameFieldGeometricUtil& geometry)
        : _geometry(geometry), _stride(geometry.width() + Before + After)
    {
        _marks.resize(static_cast<std::size_t>(_stride) * (geometry.height() + Before + After));
    }

    int PlaceOf(int index) const
    {
        const glm::ivec2 place = _geometry.indexToIndexedXY(index);
        return place.x + Before + (place.y + Before) * _stride;
    }
    int Offset(glm::ivec2 offset) const { return offset.x + offset.y * _stride; }

    void Match(const GameField& field, int index)
    {
        const auto* chip = field.chipAt(index);
        const bool shown = chip && _geometry.isIndexInViewport(index);
        _marks[PlaceOf(index)] = static_cast<std::uint8_t>(Untaken | (shown ? chip->color : 0));
    }
    void Take(int index) { _marks[PlaceOf(index)] &= ~Untaken; }
    void Clear(int index) { _marks[PlaceOf(index)] = 0; }

    bool IsUntaken(int place) const { return (_marks[place] & Untaken) != 0; }
    /// Whether the cell is matched, untaken and in view, with a chip of the colour.
    bool Offers(int place, int color) const { return _marks[place] == (Untaken | color); }

private:
    static constexpr int Before = 2;
    static constexpr int After = 4;

    const GameFieldGeometricUtil& _geometry;
    int _stride;
    static thread_local std::vector<std::uint8_t> _marks;
};

thread_local std::vector<std::uint8_t> Marks::_marks;

/// Whether the rest of the layout fits around an anchor at `place` that it may take.
bool Fits(const Marks& marks, const Layout& layout, int place, int color)
{
    return std::ranges::all_of(layout.Cells().subspan(1),
                               [&](glm::ivec2 offset) { return marks.Offers(place + marks.Offset(offset), color); });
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

void AddShape(Attempt& attempt, Branch& results, Marks& marks, const Layout& layout, int anchor, int color)
{
    ShapeData shape{.type = layout.type, .color = color};
    if (layout.type == LINE_4)
        shape.orientation = LineBombOrientation(results, layout);
    for (const glm::ivec2 offset : layout.Cells())
        shape.indexes.push_back(anchor + attempt.geometry.indexedXYtoIndex(offset));
    shape.createIndex = ChooseCreateIndex(attempt, results, layout, shape.indexes);

    results.shapeIndexes.insert(results.shapeIndexes.end(), shape.indexes.begin(), shape.indexes.end());
    for (const int index : shape.indexes)
        marks.Take(index);
    results.shapeResult.push_back(std::move(shape));
}

} // namespace

void find(Attempt& attempt, Branch& results)
{
    Marks marks(attempt.geometry);
    for (const int index : results.matchResult)
        marks.Match(attempt.field, index);
    for (const int index : results.shapeIndexes) {
        if (Contains(results.matchResult, index))
            marks.Take(index);
    }

    for (const auto layouts : ShapesBestFirst) {
        // No shape has more cells than were matched.
        if (layouts.front().size > results.matchResult.size())
            continue;
        for (const int anchor : results.matchResult) {
            // Every layout holds its anchor, which a shape may have taken already.
            const auto* chip = attempt.field.chipAt(anchor);
            if (!chip || chip->color == 0)
                continue;
            const int place = marks.PlaceOf(anchor);
            for (const Layout& layout : layouts) {
                if (marks.IsUntaken(place) && Fits(marks, layout, place, chip->color))
                    AddShape(attempt, results, marks, layout, anchor, chip->color);
            }
        }
    }

    for (const int index : results.matchResult)
        marks.Clear(index);
}

} // namespace game::ShapeSearcher
