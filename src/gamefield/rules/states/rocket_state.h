#pragma once

#include "gamefield/rules/states/base_state.h"

namespace game {

struct ActivatedRocketData;

/// Launches the waiting rockets, each at the cell that best serves the goals, with its strike timed to its landing.
class RocketState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Rocket state"; }

private:
    void AttackTarget(Branch& results, const ActivatedRocketData& rocket, int targetIndex);
};

} // namespace game
