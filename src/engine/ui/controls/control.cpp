/*
 * Keeps the pointer state of a control and turns it into a sprite, a swell and a grey look.
 * Pointer events, enabling and the setters end in ShowState, which picks the sprite and starts a
 * new swell. Contribute then works out the current swell at each drawing and hands it on as a
 * warp, so no tween or update is needed.
 */
#include "engine/ui/controls/control.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// A swell is a change of size in units, so that a wide button does not move more than a small one.
constexpr float HoverSwell = 8;
constexpr float PressSwell = -14;
constexpr float SwellSeconds = 0.08f;

} // namespace

void ControlSprites::Describe(Fields<ControlSprites>& fields)
{
    fields.Add("highlighted", &ControlSprites::highlighted);
    fields.Add("pressed", &ControlSprites::pressed);
    fields.Add("disabled", &ControlSprites::disabled);
}

void Control::Describe(Fields<Control>& fields)
{
    fields.Add("interactable", &Control::_interactable);
    fields.Add("animated", &Control::_animated);
    fields.Add("grayWhenDisabled", &Control::_grayWhenDisabled);
    fields.Add("image", &Control::_image);
    fields.Add("sprites", &Control::_sprites);
}

void Control::SetInteractable(bool interactable)
{
    _interactable = interactable;
    ShowState();
}

bool Control::AcceptsInput() const
{
    return _interactable && IsLive() && CanvasGroup::AllowsInteraction(GetNode());
}

Image* Control::GetImage() const
{
    return _image ? _image.Get() : GetNode().Get<Image>();
}

void Control::SetSprites(ControlSprites sprites)
{
    _sprites = std::move(sprites);
    ShowState();
}

void Control::OnEnabled()
{
    ShowState();
}

void Control::OnDisabled()
{
    // Both ends go to zero, so that a control enabled again does not resume an old swell.
    _hovered = _pressed = false;
    _swellFrom = _swellTo = 0;
}

void Control::OnPointerDown(const PointerEvent&)
{
    // A press that is refused now stays refused, even if the control becomes interactable while
    // the pointer is held.
    _pressed = AcceptsInput();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&)
{
    _pressed = false;
    ShowState();
}

void Control::OnPointerEnter(const PointerEvent&)
{
    _hovered = true;
    ShowState();
}

void Control::OnPointerExit(const PointerEvent&)
{
    _hovered = false;
    ShowState();
}

void Control::ShowState()
{
    const bool hovered = _hovered && AcceptsInput();
    // Leaving does not clear _pressed, so a held pointer that comes back shows the pressed state
    // again.
    const bool pressed = _pressed && hovered;

    // Must come before _swellTo and _swellStart change, since Swell reads both. Leaving 0.04 s
    // into a hover starts from 4 and shrinks to 0 without a jump.
    _swellFrom = Swell();
    _swellTo = pressed ? PressSwell : hovered ? HoverSwell : 0;
    _swellStart = Now();

    if (Image* image = GetImage()) {
        // The disabled sprite follows the control's own flag alone. A group that forbids
        // interaction merely takes away the hovered and pressed ones.
        image->SetOverrideSprite(!_interactable ? _sprites.disabled
                                 : pressed      ? _sprites.pressed
                                 : hovered      ? _sprites.highlighted
                                                : nullptr);
    }
}

float Control::Swell() const
{
    return Lerp(_swellFrom, _swellTo, Clamp01(float(Now() - _swellStart) / SwellSeconds));
}

void Control::Contribute(NodeDrawing& drawing)
{
    const bool gray = !_interactable && _grayWhenDisabled && !_sprites.disabled;
    const float swell = _animated ? Swell() : 0;
    if (!gray && swell == 0)
        return;

    constexpr float SmallestSide = 100;
    const Vec2 size = GetNode().Size();
    // A hovered button of 200 by 50 gets 1 + 8 / 200 = 1.04 and becomes 208 wide. Below 100 units
    // the divisor stays at 100, so that tiny controls do not balloon.
    const float scale = 1 + swell / std::max({size.x, size.y, SmallestSide});
    const Vec2 center = GetNode().WorldRect().Center();

    _look = drawing.look ? *drawing.look : Look();
    // The offset keeps the centre in place: at 500 with a scale of 1.04 it is -20, and 500 * 1.04
    // - 20 = 500.
    _look.warp = _look.warp * Affine{{scale, 0}, {0, scale}, center * (1 - scale)};
    if (gray)
        _look.grayMaterial = ArtSource::Current().GetMaterial("grayscale").get();
    // The drawing keeps a pointer, so the look has to be a member and not a local.
    drawing.look = &_look;
}

} // namespace engine
