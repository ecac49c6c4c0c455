#pragma once

namespace game {

/// A window that takes over the skip of a scenario while it is open, as the dialogue window does.
class IScenarioSkipTarget {
public:
    virtual ~IScenarioSkipTarget() = default;
    virtual void SkipScenario() = 0;
};

} // namespace game
