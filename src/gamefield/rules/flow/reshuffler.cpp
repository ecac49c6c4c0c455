/*
 * Searches by random trial for a new order of the loose chips, a few tries per call, so the caller
 * repeats doReshuffle until IsDone. The constructor picks the chips that may move, each try writes
 * them into the private copy of the field, and a success fills the transformation. Giving up
 * leaves that list empty.
 */
#include "gamefield/rules/flow/reshuffler.h"

#include "engine/base/random.h"
#include "gamefield/rules/searchers/match_searcher.h"
#include "gamefield/rules/searchers/possible_moves_searcher.h"

#include <algorithm>

namespace game {
namespace {

constexpr int AttemptsPerFrame = 5;
constexpr int AttemptsPerColoring = 200;
constexpr int MaxAttempts = 1000;

} // namespace

Reshuffler::Reshuffler(const GameField& field, engine::Random& random) : _trial(field), _random(random)
{
    std::vector<int> colors;
    for (const int index : field.geometry.viewportIndexes()) {
        const auto* chip = field.chipAt(index);
        if (!chip || !chip->CanMatch())
            continue;
        // Chips that stay put count here too, so they help decide the dominant colour.
        colors.push_back(chip->color);
        if (!chip->HasProtects() && !chip->isGoal) {
            _fromIndexes.push_back(index);
            _movingChips.push_back(*chip);
        }
    }

    _toIndexes = _fromIndexes;
    // One chip has no other order, and stopping here also keeps max below from an empty list.
    _done = _movingChips.size() < 2;
    if (!_done)
        _dominantColor = std::ranges::max(colors, {}, [&](int color) { return std::ranges::count(colors, color); });
}

void Reshuffler::doReshuffle()
{
    for (int i = 0; i < AttemptsPerFrame && !_done; ++i) {
        ++_attempts;
        // One chip is recoloured after failed tries 200, 400, 600 and 800; try 1000 ends the
        // search before a fifth.
        _done =
            TryArrangement() || _attempts == MaxAttempts || (_attempts % AttemptsPerColoring == 0 && !RecolorOneChip());
    }
}

bool Reshuffler::TryArrangement()
{
    _random.Shuffle(_toIndexes);
    // The slots are the same set each time, so a try overwrites all of the one before.
    for (std::size_t i = 0; i < _movingChips.size(); ++i)
        _trial.chips[_toIndexes[i]] = _movingChips[i];
    if (MatchSearcher::searchAnyMatch(_trial) || PossiblesMovesSearcher::searchPatternMoves(_trial).empty())
        return false;

    for (std::size_t i = 0; i < _movingChips.size(); ++i)
        _transformation.push_back({_fromIndexes[i], _toIndexes[i], _movingChips[i].color});
    return true;
}

/// Returns false if all have the most frequent colour already.
bool Reshuffler::RecolorOneChip()
{
    const auto chip =
        std::ranges::find_if(_movingChips, [&](const auto& each) { return each.color != _dominantColor; });
    if (chip == _movingChips.end())
        return false;
    // This changes the moving chip itself, so later tries and the transformation carry the new
    // colour.
    chip->color = _dominantColor;
    return true;
}

} // namespace game
