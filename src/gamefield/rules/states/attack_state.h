#pragma once

#include "gamefield/rules/states/base_state.h"

namespace game {

/// Handles a tap: it aims the armed booster at the cell or, without one, sets off the special chip there.
class AttackState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Attack state"; }

private:
    void AimBooster(Branch& results);
    bool IsBoosterTarget(int index, GamefieldBoosterType booster) const;
};

} // namespace game
