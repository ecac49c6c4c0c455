#pragma once

#include "engine/base/ambient.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

#include <cstdint>

namespace engine {

/// The whole scene: the tree of nodes, and the order in which their components are called each frame.
class Stage : public Ambient<Stage> {
public:
    static constexpr double FixedStepSeconds = 0.02;

    Stage() = default;
    ~Stage() { Clear(); }

    /// The parent of all top-level nodes.
    Node& Root() { return *_root; }

    TemplateLibrary& Templates() { return _templates; }

    /// Starts the new components, then calls `Update`, then `FixedUpdate` for each step that `seconds` completes.
    void Update(double seconds);
    void LateUpdate();

    /// Carries out the destruction that was asked for during the frame.
    void EndFrame();

    /// Destroys every node now.
    void Clear();

private:
    friend class Component;
    friend class Node;

    /// The components that take part in one step of the frame, in the order they started.
    struct Pass {
        void (Component::*step)();
        bool Component::* wanted;
        const char* name;
        std::vector<Ref<Component>> members;
    };

    void StartNewComponents();
    void Run(Pass& pass);

    TemplateLibrary _templates;
    std::shared_ptr<Node> _root = std::make_shared<Node>("");
    std::vector<Ref<Component>> _starting;
    Pass _update{&Component::Update, &Component::_wantsUpdate, "Update"};
    Pass _fixedUpdate{&Component::FixedUpdate, &Component::_wantsFixedUpdate, "FixedUpdate"};
    Pass _lateUpdate{&Component::LateUpdate, &Component::_wantsLateUpdate, "LateUpdate"};
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    double _unsteppedSeconds = 0;
};

} // namespace engine
