/*
 * Sends each waiting rocket to a target and books its damage, effects and goal progress ahead of
 * time, with delays that match the flight. `run` picks the targets one by one and `AttackTarget`
 * chooses the destroyer by the rocket's logic. The list of rockets is empty after each run.
 */
#include "gamefield/rules/states/rocket_state.h"

#include "engine/base/log.h"
#include "gamefield/rules/destroyers/base_destroyer.h"
#include "gamefield/rules/destroyers/blasts.h"
#include "gamefield/rules/geometry/fly_path.h"
#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/searchers/fly_target_searcher.h"

namespace game {

void RocketState::run(Branch& results)
{
    // The start cells count as taken until all have flown, and then the list must go, even if a view has failed.
    engine::Guarded(getName(), [&] {
        for (const ActivatedRocketData& rocket : _attempt.activatedRockets) {
            const int target = FindFlyTarget(_attempt, rocket.index);
            // One rocket without a target ends the launch, and those behind it are dropped with
            // the list.
            if (target == NoIndex)
                break;
            AttackTarget(results, rocket, target);
        }
    });
    _attempt.activatedRockets.clear();
}

void RocketState::AttackTarget(Branch& results, const ActivatedRocketData& rocket, int targetIndex)
{
    const float flyTime = FlyPath::getFlyTime(_attempt.geometry.indexToPosition(rocket.index),
                                              _attempt.geometry.indexToPosition(targetIndex));
    // A rocket that waits 0.2 s and flies for 0.6 s strikes at 0.8 s.
    const float landing = rocket.delay + flyTime;
    const Blast payload{targetIndex, landing, Centre::Strike};

    if (rocket.specLogic == SPEC_LOGIC::BOMB_FLY) {
        BombDestroyer::destroy(_attempt, results, payload, BombDestroyer::Pattern::SQUARE_BOMB);
    } else if (rocket.specLogic == SPEC_LOGIC::LINE_FLY) {
        LinearDestroyer::destroy(_attempt, results, payload, rocket.orientation);
    } else {
        // A plain rocket hits its target alone and leaves the neighbours out.
        BaseDestroyer::destroy(
            _attempt, results,
            {.index = targetIndex, .delay = landing, .type = ATTACK_TYPE::FLY, .needProcessNeighboards = false});
        // The highlight lasts for the flight itself, so it starts at the launch and not at the
        // landing.
        _attempt.effects.highlightCell(targetIndex, rocket.delay, flyTime);
    }
    _attempt.effects.showFlyVFX(rocket.index, targetIndex, rocket.specLogic, rocket.delay, flyTime);
    _attempt.effects.showVFX(targetIndex, VFX_TYPE::FLY_ATTACK, landing);
    _attempt.goals.collectActivated(flyTime, 1, SPEC_TYPE::FLY);
}

} // namespace game
