#pragma once

#include "engine/scene/component.h"

namespace sandbox {

/// A screen that the platform puts over the game, outside the game's own windows. It ends with a yes or a no.
class Overlay : public engine::Component {
protected:
    engine::Task<bool> Outcome() const { return _outcome.GetTask(); }

    /// Only the first answer counts.
    void Finish(bool outcome)
    {
        DestroyNode();
        _outcome.Complete(outcome);
    }

private:
    engine::TaskSource<bool> _outcome;
};

} // namespace sandbox
