/*
 * Fills the tutorial's bubble from a description and keeps it in place on the canvas. ShowBubble
 * applies the text, style and speaker, rebuilds the layout, and only then places the bubble,
 * because placing needs its final size. Place runs again in each LateUpdate from the stored
 * description, so the bubble follows its origin node as that moves.
 */
#include "meta/story/tutorial/overlay/tutorial_bubble_controller.h"

#include "core/resources/resource_manager.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"

namespace game {
namespace {

constexpr float TextFadeSeconds = 0.5f;
constexpr float LeftPadding = 40;
constexpr float LeftPaddingWithIcon = 120;
constexpr float ScreenMargin = 16;

} // namespace

REGISTER_COMPONENT(TutorialBubbleController);

void TutorialBubbleController::Describe(Fields<TutorialBubbleController>& fields)
{
    fields.Required("text", &TutorialBubbleController::_text);
    fields.Required("animation", &TutorialBubbleController::_animation);
    fields.Required("layoutGroup", &TutorialBubbleController::_layoutGroup);
    fields.Required("layoutElement", &TutorialBubbleController::_layoutElement);
    fields.Required("icon", &TutorialBubbleController::_icon);
    fields.Required("personage", &TutorialBubbleController::_personage);
}

void TutorialBubbleController::ShowBubble(const TutorialBubble& bubble)
{
    // Must precede the style changes below, or the first bubble's own values would be taken for
    // the template's.
    NoteDefaults();
    _shown = bubble;
    // Otherwise a bubble without an origin would be measured from the previous bubble's node.
    _originPosition = Vec2(0);

    _text->SetTerm(bubble.localeId);
    _text->Style().size = bubble.fontSize >= 0 ? bubble.fontSize : *_defaultFontSize;
    _text->Style().align = bubble.centerText ? engine::TextAlign::Center : engine::TextAlign::Left;
    _layoutElement->min.y = bubble.minHeight > 0 ? bubble.minHeight : _defaultLayoutHeight;
    ShowPersonage(bubble.personage);

    SetActive(true);
    // Place reads the node's rectangle, which would still fit the previous text without this
    // rebuild.
    engine::RebuildLayout(GetNode());
    Place();
    _animation->Restart();
    // Stops a fade left over from the previous bubble, which would compete with the new one for
    // the same alpha.
    engine::tween::Kill(_text);
    engine::tween::Fade(_text, 1, TextFadeSeconds).From(0);
}

void TutorialBubbleController::NoteDefaults()
{
    if (_defaultFontSize)
        return;
    _defaultFontSize = _text->Style().size;
    _defaultLayoutHeight = _layoutElement->min.y;
}

void TutorialBubbleController::ShowPersonage(const std::string& id)
{
    _layoutGroup->padding.left = id.empty() ? LeftPadding : LeftPaddingWithIcon;
    _icon->SetActive(!id.empty());
    _personage->DestroyChildren();
    if (const Template picture = Resources().GetDialogParticipantImage(id))
        picture.Instantiate(*_personage);
}

void TutorialBubbleController::Place()
{
    // Once the origin node is gone, its last position stays in use.
    if (_shown.origin)
        _originPosition = _shown.origin->Position();

    Node& node = GetNode();
    const Node& canvas = *node.Parent();
    // With a canvas scale of 0.5, an offset of 100 interface units becomes 50 world units.
    const Vec2 offset = _shown.position * (_shown.useAnchors ? canvas.WorldScale().x : 1);
    const Vec2 wanted = canvas.InverseTransformPoint({_originPosition + offset, 0});

    Rect extent = node.LocalRect();
    // The icon may stick out of the bubble's rectangle, so it counts towards what must stay on the
    // screen.
    if (_icon->IsActiveSelf())
        extent = extent.Joined(Rect::Around(_icon->LocalPosition(), _icon->Size()));
    const Rect screen = canvas.LocalRect();
    // For a screen from -500 to 500 and an extent from -100 to 100, x is held between -384 and
    // 384.
    const Vec2 place =
        glm::clamp(wanted, screen.min - extent.min + ScreenMargin, screen.max - extent.max - ScreenMargin);
    node.SetLocalPosition({place, 0});
}

} // namespace game
