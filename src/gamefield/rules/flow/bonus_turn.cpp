/*
 * Runs the bonus turn as a small state machine that moves on each time the field comes to rest.
 * `Announce` sets the first mode, and `ContinueMagicTime` leaves it by setting off the special
 * chips in view. After that, `HandleRest` switches between converting moves and setting off chips
 * until the conversion is over. From then on it sets off one leftover chip per rest, and ends the
 * level when there is none. The work on the field is done by branches handed to the attempt's
 * state machine.
 */
#include "gamefield/rules/flow/bonus_turn.h"

#include "gamefield/rules/play/attempt.h"

#include <algorithm>

namespace game {
namespace {

using enum MagicTimeModeType;

constexpr float EndDelaySeconds = 1.5f;
constexpr float PhasePauseSeconds = 0.5f;

constexpr float SetOffCoinDelaySeconds = 1;
constexpr float SetOffCoinFlightSeconds = 1;
constexpr float SetOffPaySeconds = 3;
constexpr float ChainCoinFlightSeconds = 2;

constexpr float RayIntervalSeconds = 0.1f;
constexpr float RaySeconds = 0.5f;
constexpr float ConvertedHoldSeconds = 0.6f;
constexpr int MaxRaySounds = 25;

constexpr GameFieldChipData ConvertedChips[] = {
    {.type = SPEC_TYPE::BOMB},
    {.type = SPEC_TYPE::LINEAR_BOMB, .orientation = GameFieldChipData::RowOrientation},
    {.type = SPEC_TYPE::LINEAR_BOMB, .orientation = GameFieldChipData::ColumnOrientation},
};

int MoneyFor(SPEC_TYPE type)
{
    switch (type) {
    case SPEC_TYPE::MULTI: return 5;
    case SPEC_TYPE::BOMB: return 2;
    case SPEC_TYPE::LINEAR_BOMB:
    case SPEC_TYPE::FLY: return 1;
    default: return 0;
    }
}

} // namespace

BonusTurn::BonusTurn(Attempt& attempt) : _attempt(attempt) {}

void BonusTurn::Announce()
{
    _magicTimeMode = MAGIC_TIME_1;
    // The screen is told the mode when the delay runs out, not now, so the mode has to be set by
    // then.
    _attempt.flow.endGame(EndDelaySeconds);
}

void BonusTurn::ContinueMagicTime()
{
    // Also makes a second call harmless, as the mode has moved on by then.
    if (_magicTimeMode != MAGIC_TIME_1)
        return;
    _magicTimeMode = MAGIC_TIME_2;
    SetOffSpecialChips();
}

void BonusTurn::HandleRest()
{
    // With 30 moves and 20 free chips, the first conversion spends 20 moves, the chips in view are
    // set off, and the next conversion can spend the other 10. In MAGIC_TIME_1 no case applies,
    // and a rest changes nothing.
    if (_magicTimeMode == MAGIC_TIME_2) {
        _magicTimeMode = MAGIC_TIME_3;
        _attempt.clock.After(PhasePauseSeconds, [this] { ConvertMoves(); });
    } else if (_magicTimeMode == MAGIC_TIME_3 && !_conversionOver) {
        _magicTimeMode = MAGIC_TIME_2;
        _attempt.clock.After(PhasePauseSeconds, [this] { SetOffSpecialChips(); });
    } else if (_magicTimeMode == MAGIC_TIME_3 && !ContinueChain()) {
        _attempt.flow.endGame(EndDelaySeconds);
    }
}

/// A chip that is crossing a hole, or stands on something that no hit removes, would go off again and again.
bool BonusTurn::CanBeSetOff(int index) const
{
    const auto* cell = _attempt.field.cellAt(index);
    return _attempt.field.CanActivate(index) && cell && (!cell->IsBlocker() || cell->blockCounter > 0);
}

/// Matches in the bonus turn earn no special chips.
Branch& BonusTurn::AddBranch(StateId state, bool continuesChain)
{
    Branch& results = _attempt.machine.AddBranch(state);
    results.checkShapes = false;
    results.magicTimeBigBadaBoomIsStarted = continuesChain;
    return results;
}

void BonusTurn::SetOffSpecialChips()
{
    Branch& results = AddBranch(StateId::Matcher, false);
    int money = 0;
    for (const int index : _attempt.geometry.viewportIndexes()) {
        if (!CanBeSetOff(index))
            continue;
        results.matchResult.push_back(index);
        _attempt.effects.ShowAdditionalRewardEffect(index, SetOffCoinDelaySeconds, SetOffCoinFlightSeconds);
        // Added up while the chips are still on the field: a colour bomb, two bombs and a line
        // bomb make 5 + 2 + 2 + 1 = 10.
        money += MoneyFor(_attempt.field.chips[index]->type);
    }
    _attempt.screen.AddRewardMoney(money, SetOffPaySeconds);
    _attempt.machine.reset(results, 0);
}

void BonusTurn::ConvertMoves()
{
    std::vector<int> candidates;
    for (const int index : _attempt.geometry.viewportIndexes()) {
        if (const auto* chip = _attempt.field.chipAt(index); chip && !chip->HasProtects())
            candidates.push_back(index);
    }

    LevelData& level = _attempt.level;
    Branch& results = AddBranch(StateId::Matcher, true);
    float delay = 0;
    while (level.MovesCount() > 0 && !candidates.empty()) {
        level.SetMovesCount(level.MovesCount() - 1);
        const int index = _attempt.TakeRandom(candidates);
        ConvertChip(index, delay);
        // Only the first converted chip is set off by this branch. The others stay on the field
        // for its blast or a later step to reach.
        if (results.matchResult.empty())
            results.matchResult.push_back(index);
        // The first ray starts at 0 s, its chip changes at 0.5 s and its cell is held until 0.7 s;
        // each further ray comes 0.1 s later. After three rays the branch starts at 0.4 s.
        delay += RayIntervalSeconds;
        results.addDelay(index, delay + ConvertedHoldSeconds);
        _attempt.effects.playSound(FieldSound::ray_mt, delay, MaxRaySounds);
    }

    // The second test covers moves that are left with no free chip to take them. Without it
    // `HandleRest` could alternate between the two phases without end.
    _conversionOver = level.MovesCount() == 0 || results.matchResult.empty();
    _attempt.generators.WithholdSpecialChips();
    _attempt.machine.reset(results, delay + RayIntervalSeconds);
}

void BonusTurn::ConvertChip(int index, float delay)
{
    // Read before the update, which replaces the chip and its colour.
    const int oldColor = _attempt.field.chips[index]->color;
    const GameFieldChipData& chip = _attempt.random.Pick(ConvertedChips);
    _attempt.operations.updateChip(index, chip, delay + RaySeconds);
    _attempt.effects.showMagicTimeLinearVFX(index, oldColor, chip, delay, RaySeconds);
}

bool BonusTurn::ContinueChain()
{
    const auto inView = _attempt.geometry.viewportIndexes();
    const auto next = std::ranges::find_if(inView, [this](int index) { return CanBeSetOff(index); });
    if (next == inView.end())
        return false;

    Branch& results = AddBranch(StateId::Destroy, true);
    results.matchResult.push_back(*next);
    _attempt.machine.runState(results);
    return true;
}

void BonusTurn::PayForExplosion(int index, SPEC_TYPE type, float delay)
{
    // Chips set off in MAGIC_TIME_2 were paid for as one sum by `SetOffSpecialChips`, so paying
    // here as well would count them twice.
    if (_magicTimeMode != MAGIC_TIME_3 || (type != SPEC_TYPE::BOMB && type != SPEC_TYPE::LINEAR_BOMB))
        return;
    _attempt.effects.ShowAdditionalRewardEffect(index, delay, ChainCoinFlightSeconds);
    // The money is added when the coins land, 2 s after the explosion.
    _attempt.screen.AddRewardMoney(MoneyFor(type), delay + ChainCoinFlightSeconds);
}

} // namespace game
