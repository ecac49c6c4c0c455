#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/ray_target.h"

namespace engine {

/// Moves a content node inside its parent, the viewport, by dragging and by the wheel. The content glides on after a
/// flick and springs back from beyond its ends. A `StencilMask` on the viewport hides what is outside.
class ScrollView : public Component, public IRayTarget, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Node& Content() const { return *_content; }

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls no further than it takes to show a node of the content.
    void Reveal(const Node& node);
    void StopMovement() { _velocity = Vec2(0); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// Carries the normalized position.
    Signal<Vec2> Scrolled;

private:
    void OnDisabled() override;
    void LateUpdate() override;
    bool CatchesRays() const override { return true; }

    Node& Viewport() const;
    Vec2 Axes() const { return {_horizontal, _vertical}; }
    /// The anchored positions between which the content leaves no gap.
    Rect Range() const;
    void MoveWithinRange(Vec2 position);
    void Glide(float seconds);

    Ref<Node> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;

    bool _dragging = false;
    Vec2 _grabOffset{0};
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
};

} // namespace engine
