#include "gamefield/rules/searchers/match_searcher.h"

#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/searchers/color_window.h"

#include <algorithm>
#include <cstdint>

namespace game::MatchSearcher {
namespace {

constexpr int MinLineLength = 3;

/// Collects matched cells, each once. `mayTakePart` tells whether a cell may be part of a match.
template <class MayTakePart>
class Search {
public:
    /// Adds to `result`, which it leaves as it finds it but for what it adds. `colors`, where given, are the colours
    /// with which the field's chips can match, by cell, as the census keeps them.
    Search(const GameField& field, MayTakePart mayTakePart, std::vector<int>& result,
           const std::uint8_t* colors = nullptr)
        : result(result), _field(field), _colors(colors), _mayTakePart(mayTakePart)
    {
    }

    /// The matches on every side of a cell, which itself always takes part.
    void Around(int index)
    {
        const Origin origin = OriginAt(index);
        if (origin.color == 0)
            return;
        for (const glm::ivec2 corner : {glm::ivec2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
            findSquare(origin, corner);
        findLine(origin, {0, 1}, true);
        findLine(origin, {1, 0}, true);
    }

    /// Every match in view. Each cell need only look right and down, and only for the kinds of match whose colours the
    /// window shows there: a cell out of view never takes part. Stops, returning false, at the first matched cell for
    /// which `stopsAt` holds.
    bool Everywhere(std::span<const ColorWindow::MatchStart> starts, auto stopsAt)
    {
        for (const ColorWindow::MatchStart& start : starts) {
            if (!_mayTakePart(start.index))
                continue;
            const std::size_t known = result.size();
            const Origin origin = OriginAt(start.index);
            if (start.square)
                findSquare(origin, {1, 1});
            if (start.column)
                findLine(origin, {0, 1}, false);
            if (start.row)
                findLine(origin, {1, 0}, false);
            if (std::any_of(result.begin() + static_cast<std::ptrdiff_t>(known), result.end(), stopsAt))
                return false;
        }
        return true;
    }

    std::vector<int>& result;

private:
    struct Origin {
        int index;
        glm::ivec2 place;
        int color;
    };

    int ColorAt(int index) const { return _colors ? _colors[index] : _field.MatchColorAt(index); }

    Origin OriginAt(int index) const { return {index, _field.geometry.indexToIndexedXY(index), ColorAt(index)}; }

    bool check(const Origin& origin, int dx, int dy) const
    {
        const int index = origin.index + _field.geometry.indexedXYtoIndex(dx, dy);
        return _field.geometry.isCellInField(origin.place.x + dx, origin.place.y + dy) &&
               ColorAt(index) == origin.color && _mayTakePart(index);
    }

    void Add(const Origin& origin, int dx, int dy)
    {
        const int index = origin.index + _field.geometry.indexedXYtoIndex(dx, dy);
        if (!Contains(result, index))
            result.push_back(index);
    }

    void findSquare(const Origin& origin, glm::ivec2 corner)
    {
        if (!check(origin, corner.x, 0) || !check(origin, 0, corner.y) || !check(origin, corner.x, corner.y))
            return;
        Add(origin, 0, 0);
        Add(origin, corner.x, 0);
        Add(origin, 0, corner.y);
        Add(origin, corner.x, corner.y);
    }

    int CountAlong(const Origin& origin, int dx, int dy) const
    {
        int count = 0;
        while (check(origin, dx * (count + 1), dy * (count + 1)))
            ++count;
        return count;
    }

    void findLine(const Origin& origin, glm::ivec2 step, bool bothWays)
    {
        const int ahead = CountAlong(origin, step.x, step.y);
        const int behind = bothWays ? CountAlong(origin, -step.x, -step.y) : 0;
        if (1 + ahead + behind < MinLineLength)
            return;
        for (int i = 0; i <= ahead; ++i)
            Add(origin, step.x * i, step.y * i);
        for (int i = 1; i <= behind; ++i)
            Add(origin, -step.x * i, -step.y * i);
    }

    const GameField& _field;
    const std::uint8_t* _colors;
    MayTakePart _mayTakePart;
};

/// The cells that the wait trace has been through: asked of every cell that it reaches, from every matched cell. Kept
/// from one search to the next, and left blank after each.
class Visits {
public:
    explicit Visits(int area)
    {
        if (std::ssize(_marks) < area)
            _marks.resize(area);
    }
    Visits(const Visits&) = delete;
    Visits& operator=(const Visits&) = delete;
    ~Visits()
    {
        for (const int index : _visited)
            _marks[index] = 0;
        _visited.clear();
    }

    /// Notes the cell, and returns whether it had not been visited yet.
    bool Visit(int index)
    {
        if (_marks[index])
            return false;
        _marks[index] = 1;
        _visited.push_back(index);
        return true;
    }

private:
    static thread_local std::vector<std::uint8_t> _marks;
    static thread_local std::vector<int> _visited;
};

thread_local std::vector<std::uint8_t> Visits::_marks;
thread_local std::vector<int> Visits::_visited;

/// Whether a falling chip can be reached from a cell, upwards or sideways, through chips of `color`.
bool traceWaits(const Attempt& attempt, int index, int color, Visits& visits)
{
    const glm::ivec2 place = attempt.geometry.indexToIndexedXY(index);
    for (const glm::ivec2 step : {glm::ivec2{0, -1}, {1, 0}, {-1, 0}}) {
        const glm::ivec2 nextPlace = place + step;
        const int next = attempt.geometry.indexedXYtoIndex(nextPlace);
        if (!attempt.geometry.isCellInField(nextPlace.x, nextPlace.y) || !visits.Visit(next))
            continue;

        const auto* chip = attempt.field.chipAt(next);
        if (attempt.locks.checkFallingIndex(next) ||
            (chip && chip->color == color && traceWaits(attempt, next, color, visits)))
            return true;
    }
    return false;
}

/// Whether a chip falls right beside the cell. That is found without a trace, and most often there is one.
bool fallsBeside(const Attempt& attempt, int index)
{
    const int width = attempt.geometry.width();
    const auto fallsAt = [&](int offset) { return attempt.locks.checkFallingIndex(index + offset); };
    return fallsAt(-width) || fallsAt(width) || fallsAt(1) || fallsAt(-1);
}

/// Whether a falling chip may yet join the matched ones, none of which has one beside it.
bool needWait(const Attempt& attempt, std::span<const int> matched)
{
    Visits visits(attempt.geometry.area());
    return std::ranges::any_of(
        matched, [&](int index) { return traceWaits(attempt, index, attempt.field.chips[index]->color, visits); });
}

} // namespace

std::span<const ColorWindow::MatchStart> MatchStarts::Of(const Attempt& attempt)
{
    const ChipCensus& census = attempt.operations.census();
    if (_known && _colorChanges == census.ColorChanges() && _scroll == attempt.geometry.scroll())
        return _starts;
    _known = true;
    _colorChanges = census.ColorChanges();
    _scroll = attempt.geometry.scroll();
    _starts.clear();
    ColorWindow(attempt.field, census.MatchColors()).ForEachMatchStart([&](ColorWindow::MatchStart start) {
        _starts.push_back(start);
    });
    return _starts;
}

void find(const Attempt& attempt, Branch& results, MatchStarts& starts)
{
    // Kept from one search to the next, as the search runs after every step of a fall.
    thread_local std::vector<int> found;
    found.clear();
    const std::uint8_t* colors = attempt.operations.census().MatchColors();
    Search search(
        attempt.field,
        [&](int index) { return !attempt.checkAffectedIndex(index) && !attempt.locks.checkFallingIndex(index); }, found,
        colors);

    if (results.HasGesture()) {
        search.Around(results.startIndex);
        search.Around(results.endIndex);
    } else {
        // Most searches during a fall find nothing, and then nothing waits; of those that find a match, most wait for
        // a chip that falls beside it, which the search stops at.
        const bool calm = search.Everywhere(starts.Of(attempt), [&](int index) { return fallsBeside(attempt, index); });
        if (!calm || search.result.empty() || needWait(attempt, search.result))
            return;
    }
    results.matchResult.insert(results.matchResult.end(), search.result.begin(), search.result.end());
}

std::vector<int> findAround(const GameField& field, int index)
{
    std::vector<int> found;
    Search(field, [](int) { return true; }, found).Around(index);
    return found;
}

bool searchAnyMatch(const GameField& field)
{
    bool found = false;
    ColorWindow(field).ForEachMatchStart([&](ColorWindow::MatchStart) { found = true; });
    return found;
}

} // namespace game::MatchSearcher
