#pragma once

#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "engine/json/fields_fwd.h"

namespace engine {

class Drawable;
class Node;

/// A behaviour or a look, owned by a node. Its life, each step guarded so that an exception is logged and goes no
/// further: the template's fields are read; `OnCreated` at the node's first activation, inside instantiation;
/// `OnEnabled`; `OnStarted` before its first update; every frame `Update`, `FixedUpdate` and `LateUpdate`;
/// `OnDisabled`; `OnDestroyed` at the end of the frame, while references are still good.
///
/// The constructor has no node yet. To be named in templates, a class needs `REGISTER_COMPONENT` (registry.h).
class Component : public Object {
public:
    using ClonedByFields = void;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Throws `EmptyRefError` once the component is destroyed, as a task that outlives it may find.
    Node& GetNode() const
    {
        if (!_node)
            throw EmptyRefError(typeid(Node*));
        return *_node;
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Whether it is enabled, and its node and all above it are active.
    bool IsLive() const { return _live; }

    /// Switches the whole node. Does nothing once that is destroyed.
    void SetActive(bool active);

    /// Destroys the whole node at the end of the frame. Harmless twice, and once it is destroyed.
    void DestroyNode();

    /// Destroys this component alone, at the end of the frame.
    void Remove();

    /// Runs `routine` until it ends or the node is deactivated or destroyed. On an inactive node it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.StopAll(); }

    /// A `dynamic_cast` that is quick enough to try on every component in every frame.
    virtual Drawable* AsDrawable() { return nullptr; }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Node;
    friend class Stage;

    // A component that overrides none of these is called once and then costs nothing.
    virtual void Update() { _wantsUpdate = false; }
    virtual void FixedUpdate() { _wantsFixedUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }

    void Call(void (Component::*step)(), const char* stepName);
    void Refresh();
    void TearDown();
    void Detach();

    Node* _node = nullptr;
    RoutineRunner _routines;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _startQueued = false;
    bool _tornDown = false;
    bool _wantsUpdate = true;
    bool _wantsFixedUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace engine
