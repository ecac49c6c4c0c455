/*
 * Turns a tap on `startIndex` into at most one cell in `matchResult`. An armed booster takes
 * precedence, so even a tap on a special chip is then judged as a booster's target.
 */
#include "gamefield/rules/states/attack_state.h"

#include "gamefield/rules/play/attempt.h"

namespace game {
namespace {

constexpr float HammerSwingSeconds = 0.4f;

} // namespace

void AttackState::run(Branch& results)
{
    if (results.activatedBooster != GamefieldBoosterType::NONE)
        return AimBooster(results);

    if (_attempt.field.CanActivateOnTap(results.startIndex)) {
        results.wasSwap = true;
        results.matchResult.push_back(results.startIndex);
    }
}

void AttackState::AimBooster(Branch& results)
{
    const int index = results.startIndex;
    const GamefieldBoosterType booster = results.activatedBooster;
    // Reported before the target is checked, so a refused tap reports the activation too, followed
    // by a use that failed.
    results.ReportBoosterActivated();
    if (!IsBoosterTarget(index, booster)) {
        _attempt.effects.ShowFakeBoosterVFX(index, booster);
        return results.ReportBoosterUsed(false);
    }

    _attempt.effects.ShowBoosterVFX(index, index, booster);
    if (booster == GamefieldBoosterType::BOOSTER_1)
        results.addDelay(index, HammerSwingSeconds);
    results.matchResult.push_back(index);
}

bool AttackState::IsBoosterTarget(int index, GamefieldBoosterType booster) const
{
    const auto* cell = _attempt.field.cellAt(index);
    const auto* chip = _attempt.field.chipAt(index);
    const std::vector<int>& path = _attempt.level.lemure_path;
    // These cells refuse every booster, whatever chip they hold. The null check must come first,
    // as the rest reads the cell.
    if (!cell || cell->type == CELL_TYPE::LEMURE_BASKET || cell->IsSolidWall() ||
        (cell->type == CELL_TYPE::FLOWER_BED && cell->blockCounter == 1) ||
        (!path.empty() && path[_attempt.level.lemureIndex] == index))
        return false;

    if (chip)
        return chip->CanDestroy() || chip->type == SPEC_TYPE::CRAB;
    // Without a chip, BOOSTER_1 needs a blocker or glass to strike, while other boosters accept
    // any cell that got this far.
    return booster != GamefieldBoosterType::BOOSTER_1 || cell->IsBlocker() || cell->glassCounter > 0;
}

} // namespace game
