#pragma once

#include "gamefield/rules/states/base_state.h"

namespace game {

/// Lets flowers and the lemur leave the field through their exits.
class SpecialChipsState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Special chips state"; }

    /// Whether a run would change nothing: no flower or lemur is on the field.
    bool IsIdle() const;
};

} // namespace game
