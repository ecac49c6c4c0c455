#pragma once

#include "core/vocabulary.h"
#include "engine/base/ambient.h"
#include "engine/scene/component.h"

#include <deque>
#include <functional>

namespace game {

/// A plain controller that wants a call every frame. The class behind it must be an `Object`.
class IGlobalUpdatable {
public:
    virtual void GlobalUpdate() = 0;

protected:
    virtual ~IGlobalUpdatable() = default;
};

/// Gives plain controllers what only components have: per-frame calls, and a host for routines that lasts the run.
class CoroutineHelper final : public Component, public engine::Ambient<CoroutineHelper> {
public:
    static CoroutineHelper& Instance() { return Current(); }

    void AddToGlobalUpdate(Ref<IGlobalUpdatable> updatable);
    void RemoveFromGlobalUpdate(Ref<IGlobalUpdatable> updatable);

    /// Spreads work over frames: one of these runs in each.
    void AddToDispatch(std::function<void()> action);

    Signal<> OnLateUpdate;

private:
    void Update() override;
    void LateUpdate() override { OnLateUpdate.Raise(); }

    std::vector<Ref<IGlobalUpdatable>> _globalUpdatables;
    std::deque<std::function<void()>> _queueFromAsync;
};

} // namespace game
