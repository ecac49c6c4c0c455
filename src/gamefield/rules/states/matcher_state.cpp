/*
 * Looks for matches on the field, after a swap of special chips has had its turn, and leaves them
 * in the branch for shape search and cascade delays. Runs that find no match return early and
 * leave the sound chain untouched.
 */
#include "gamefield/rules/states/matcher_state.h"

#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/searchers/match_searcher.h"
#include "gamefield/rules/searchers/shape_searcher.h"
#include "gamefield/rules/searchers/swap_special_chip_searcher.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::size_t SmallestShape = 4;
constexpr float CascadeMatchHoldSeconds = 0.02f;
/// Matches that follow each other within this time make a chain, whose sound climbs.
constexpr double ChainSeconds = 1;
constexpr std::array ChainSounds{FieldSound::match,       FieldSound::automatch_1, FieldSound::automatch_2,
                                 FieldSound::automatch_3, FieldSound::automatch_4, FieldSound::automatch_5};

} // namespace

void MatcherState::run(Branch& results)
{
    // A swap made with BOOSTER_3 does not set off special chips, but is still searched for
    // matches.
    if (results.HasGesture() && results.activatedBooster != GamefieldBoosterType::BOOSTER_3)
        SwapSpecialChipSearcher::swap2chips(_attempt, results);
    MatchSearcher::find(_attempt, results, _matchStarts);
    if (results.matchResult.empty())
        return;

    if (results.checkShapes && results.matchResult.size() >= SmallestShape)
        ShapeSearcher::find(_attempt, results);
    AnnounceMatch();
    // Matches from a swap get no extra hold.
    if (!results.wasSwap) {
        for (const int index : results.matchResult)
            results.addDelay(index, CascadeMatchHoldSeconds);
    }
}

void MatcherState::AnnounceMatch()
{
    const double now = _attempt.clock.Now();
    // The time counts from the latest match, not the first: matches at 10.0, 10.6 and 11.8 s give
    // 0, 1 and 0.
    _automatchCount = _matchSoundTime && now - *_matchSoundTime < ChainSeconds ? _automatchCount + 1 : 0;
    _matchSoundTime = now;
    _attempt.level.Automatch.Raise(_automatchCount);
    // Longer chains repeat the last sound: a count of 7 is cut to 5.
    _attempt.effects.playSound(ChainSounds[std::min<std::size_t>(_automatchCount, ChainSounds.size() - 1)], 0);
}

} // namespace game
