#pragma once

#include "engine/base/ambient.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;

/// One node of the interface under a point of the screen.
struct RayHit {
    Ref<Node> node;
    Ref<Canvas> canvas;
};

/// Turns the frame's input into calls of the handlers in pointer_event.h. It follows one pointer, the mouse or the
/// first finger, so two buttons are never pressed at once.
class EventSystem : public Ambient<EventSystem> {
public:
    /// How far a press moves before it becomes a drag, as a share of the screen's height.
    static constexpr float DragThreshold = 0.012f;

    void Update(const Input& input);

    /// Switching off ends the press that is under way without a click. Rays still work.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// Every node that catches rays at this point of the screen, front to back.
    std::vector<RayHit> Raycast(Vec2 screenPoint) const;
    /// Whether the pointer was over any such node when this frame began.
    bool IsPointerOverInterface() const { return bool(_event.hit); }
    /// Describes the pointer as it is in this frame, for those who forward events.
    const PointerEvent& CurrentEvent() const { return _event; }

    /// The node that gets the keyboard, until a press lands elsewhere.
    Node* Focus() const { return _focus.Get(); }
    void SetFocus(Node* node);

    /// The nearest of `node` and the nodes above it with a live `Handler`; null when there is none.
    template <class Handler>
    static Node* HandlerOf(Node* node)
    {
        while (node && HandlersOn<Handler>(*node).empty())
            node = node->Parent();
        return node;
    }

    /// Calls a handler's method on the live components of one node, as in
    /// `Send(node, &IPointerClickHandler::OnPointerClick, event)`. A null node is nobody.
    template <class Handler, class... Parameters>
    static void Send(Node* node, void (Handler::*method)(Parameters...), const auto&... arguments)
    {
        if (node)
            for (Handler* handler : HandlersOn<Handler>(*node))
                Guarded(node->Name(), [&] { (handler->*method)(arguments...); });
    }

    /// The player has clicked a button or a toggle, which is about to act on it.
    Signal<> ControlClicked;

private:
    /// Who hears the rest of a press.
    struct Press {
        Ref<Canvas> canvas;
        Ref<Node> pressed;
        Ref<Node> clicked;
        Ref<Node> dragged;
        bool dragging = false;
    };

    template <class Handler>
    static std::vector<Handler*> HandlersOn(const Node& node)
    {
        std::vector<Handler*> handlers;
        for (const auto& component : node.Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsLive())
                handlers.push_back(handler);
        return handlers;
    }

    void LocatePointer(const Input& input);
    void Hover(Node* node);
    void BeginPress();
    void ContinuePress();
    void EndPress(bool mayClick);

    bool _enabled = true;
    PointerEvent _event;
    Ref<Canvas> _hitCanvas;
    std::optional<Press> _press;
    std::vector<Ref<Node>> _hovered;
    Ref<Node> _focus;
};

} // namespace engine
