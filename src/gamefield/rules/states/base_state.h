#pragma once

#include "gamefield/rules/machine/branch.h"

#include <string_view>

namespace game {

class Attempt;

/// One step in the life of a branch. A state changes the model at once and never waits; it makes its branch wait by
/// holding cells. All branches share the one object of each state, so what belongs to a branch lives in its record.
class BaseState {
public:
    explicit BaseState(Attempt& attempt) : _attempt(attempt) {}
    virtual ~BaseState() = default;

    virtual void run(Branch& results) = 0;
    virtual std::string_view getName() const = 0;

protected:
    Attempt& _attempt;
};

} // namespace game
