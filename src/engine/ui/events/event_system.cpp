/*
 * Turns each frame's input into handler calls. LocatePointer comes first because all later steps
 * read the shared event it fills in; then follow hovering, the press, the wheel and typing. A
 * press remembers its receivers when it begins, so drags and the release reach them wherever the
 * pointer goes, until EndPress clears it.
 */
#include "engine/ui/events/event_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_set.h"

namespace engine {

void EventSystem::Update(const Input& input)
{
    LocatePointer(input);
    const bool held = input.IsHeld(MouseButton::Left);
    // A finger does not hover, so it counts as over a node only while it is held down.
    Hover(_enabled && (held || input.IsHovering()) ? _event.hit.Get() : nullptr);
    if (!_enabled)
        return EndPress(false);

    if (input.WasPressed(MouseButton::Left))
        BeginPress();
    else if (_press)
        ContinuePress();
    // Not an `else` of the above: a press and release within one frame begins and ends here, and
    // still clicks.
    if (!held)
        EndPress(input.WasReleased(MouseButton::Left) && !input.WasInterrupted());

    if (_event.scroll != 0)
        Send(HandlerOf<IScrollHandler>(_event.hit.Get()), &IScrollHandler::OnScroll, _event);
    for (const Typing& typing : input.Typed())
        Send(_focus.Get(), &IFocusHandler::OnTyped, typing);
}

std::vector<RayHit> EventSystem::Raycast(Vec2 screenPoint) const
{
    std::vector<RayHit> hits;
    for (Canvas* canvas : CanvasSet::Current().BackToFront())
        for (Node* node : canvas->NodesAt(screenPoint))
            hits.push_back({node, canvas});
    // The canvases come back to front, so the reversal puts the frontmost node first, where
    // LocatePointer takes it.
    std::ranges::reverse(hits);
    return hits;
}

void EventSystem::SetFocus(Node* node)
{
    // The focus has already moved when the old node is told, so its handler sees the new one.
    if (node != _focus.Get())
        Send(std::exchange(_focus, node).Get(), &IFocusHandler::OnFocusLost);
}

void EventSystem::LocatePointer(const Input& input)
{
    _event.position = input.PointerPosition();
    _event.delta = input.PointerDelta();
    _event.scroll = input.Wheel();
    // The id stays fixed during a press.
    if (!_press && !input.Fingers().empty())
        _event.pointerId = input.Fingers().front().id;

    // A finger that has been lifted is nowhere.
    const bool present = input.IsHovering() || !input.Fingers().empty();
    const std::vector<RayHit> hits = present ? Raycast(_event.position) : std::vector<RayHit>();
    const RayHit front = hits.empty() ? RayHit() : hits.front();
    _event.hit = front.node;
    _hitCanvas = front.canvas;

    // A press keeps using its own canvas, so a drag that passes over another one stays in the same
    // space.
    if (const Ref<Canvas> canvas = _press && _press->canvas ? _press->canvas : _hitCanvas)
        _event.worldPosition = canvas->ScreenToWorld(_event.position);
}

void EventSystem::Hover(Node* node)
{
    std::vector<Ref<Node>> hovered;
    for (; node; node = node->Parent())
        hovered.emplace_back(node);
    const std::vector<Ref<Node>> before = std::exchange(_hovered, hovered);

    // Moving between two buttons of one panel sends an exit and an enter to the buttons and
    // nothing to the panel, which is in both chains.
    for (const Ref<Node>& left : before)
        if (std::ranges::find(hovered, left) == hovered.end())
            Send(left.Get(), &IPointerHoverHandler::OnPointerExit, _event);
    for (const Ref<Node>& entered : hovered)
        if (std::ranges::find(before, entered) == before.end())
            Send(entered.Get(), &IPointerHoverHandler::OnPointerEnter, _event);
}

void EventSystem::BeginPress()
{
    Node* hit = _event.hit.Get();
    _event.pressPosition = _event.position;
    // Done before OnPointerDown is sent, so a handler that takes the focus there keeps it.
    if (HandlerOf<IFocusHandler>(hit) != _focus.Get())
        SetFocus(nullptr);

    Node* pressed = HandlerOf<IPointerDownHandler>(hit);
    _press = Press{.canvas = _hitCanvas,
                   .pressed = pressed ? pressed : HandlerOf<IPointerUpHandler>(hit),
                   .clicked = HandlerOf<IPointerClickHandler>(hit),
                   .dragged = HandlerOf<IDragHandler>(hit)};
    Send(pressed, &IPointerDownHandler::OnPointerDown, _event);
}

void EventSystem::ContinuePress()
{
    Node* dragged = _press->dragged.Get();
    if (!dragged || !_press->canvas || _event.delta == Vec2(0))
        return;

    if (!_press->dragging) {
        // On a screen 1000 pixels high, the press must move 12 pixels.
        if (glm::distance(_event.position, _event.pressPosition) < DragThreshold * _press->canvas->ScreenSize().y)
            return;
        _press->dragging = true;
        // A button in a list lets go once the list begins to scroll.
        if (_press->pressed.Get() != dragged)
            Send(std::exchange(_press->pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, _event);
        if (_press->clicked.Get() != dragged)
            _press->clicked = nullptr;
        // The first drag frame sends both calls, so a handler can measure its starting offset in
        // OnBeginDrag and use it in OnDrag.
        Send(dragged, &IDragHandler::OnBeginDrag, _event);
    }
    Send(dragged, &IDragHandler::OnDrag, _event);
}

void EventSystem::EndPress(bool mayClick)
{
    // Clearing the press first means it ends once; further calls, as in each frame while disabled,
    // do nothing.
    const std::optional<Press> press = std::exchange(_press, std::nullopt);
    if (!press)
        return;
    Send(press->pressed.Get(), &IPointerUpHandler::OnPointerUp, _event);
    // Children may differ: releasing over a button's label still clicks if both points lead up to
    // the same handler.
    if (mayClick && press->clicked.Get() == HandlerOf<IPointerClickHandler>(_event.hit.Get()))
        Send(press->clicked.Get(), &IPointerClickHandler::OnPointerClick, _event);
    if (press->dragging)
        Send(press->dragged.Get(), &IDragHandler::OnEndDrag, _event);
}

} // namespace engine
