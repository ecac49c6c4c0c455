#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/ray_target.h"

#include <memory>

namespace engine {

class Image;
struct Sprite;

/// Sprites that stand in for that of a control's image. Any may be left out.
struct ControlSprites {
    static void Describe(Fields<ControlSprites>& fields);

    std::shared_ptr<const Sprite> highlighted;
    std::shared_ptr<const Sprite> pressed;
    std::shared_ptr<const Sprite> disabled;
};

/// Base of what the player operates. Its rectangle catches the pointer, with or without a graphic. With all that is
/// below it, it swells under the mouse, sinks when pressed and turns grey when it is not interactable; the node's own
/// scale is left to tweens.
class Control : public Drawable,
                public IRayTarget,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerHoverHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// The control's own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether it would answer the player now: it is live and interactable, and so are the groups above it.
    bool AcceptsInput() const;

    /// The image whose sprite the states swap: the one on its own node unless the template names another. May be null.
    Image* GetImage() const;
    void SetSprites(ControlSprites sprites);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit Control(bool animated) : _animated(animated) {}
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Contribute(NodeDrawing& drawing) override;
    bool CatchesRays() const override { return true; }
    void ShowState();
    float Swell() const;

    bool _interactable = true;
    bool _animated;
    bool _grayWhenDisabled = true;
    Ref<Image> _image;
    ControlSprites _sprites;

    Look _look;
    bool _hovered = false;
    bool _pressed = false;
    float _swellFrom = 0;
    float _swellTo = 0;
    double _swellStart = 0;
};

} // namespace engine
