#pragma once

#include "gamefield/rules/states/base_state.h"

namespace game {

/// Exchanges the two chips of the player's swap, and notes their cells in `swapResult` if that was possible.
class SwapperState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Swapper state"; }
};

/// Takes back a swap that has matched nothing.
class ReturnerState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Returner state"; }
};

} // namespace game
