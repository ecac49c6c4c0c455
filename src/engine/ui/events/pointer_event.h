#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/input/input.h"

namespace engine {

class Node;

/// What the handlers below are told. Positions are in screen pixels unless they say otherwise.
struct PointerEvent {
    int pointerId = Finger::MouseId;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// `position` as the camera of the pressed canvas sees it.
    Vec2 worldPosition{0};
    /// Notches of the wheel, for scroll handlers.
    float scroll = 0;
    /// The frontmost node under the pointer.
    Ref<Node> hit;

    /// Where the pointer is in a node's own space.
    Vec2 LocalPosition(const Node& node) const;
};

// A component receives an event by implementing its interface. The event goes to the node that was hit or, when that
// has no such handler, to the nearest node above that has.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the end of a press that began on its node, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears a press and a release on its node, unless another node took the press over as a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Hears the pointer come over its node or any below it, and leave them all.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Gets the keyboard while its node has the focus; see `EventSystem::SetFocus`.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual void OnTyped(const Typing& typing) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace engine
