/*
 * Sets up one picture of a split screen: sizes it to overfill its strip, then fades it in while it
 * slides to its place. An inactive argument only switches the picture off.
 */
#include "gui/widgets/split_screen_item.h"

#include "core/camera_manager.h"
#include "core/hub.h"
#include "core/resources/resource_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// How much taller than its strip a picture is drawn.
constexpr float Overscan = 1.8f;
/// The offsets of the pictures are laid out for a screen of this shape.
constexpr float DesignAspect = 16.0f / 9.0f;
constexpr float ShowSeconds = 1;

} // namespace

REGISTER_COMPONENT(SplitScreenItem);

void SplitScreenItem::Describe(Fields<SplitScreenItem>& fields)
{
    fields.Required("image", &SplitScreenItem::_image);
}

void SplitScreenItem::Init(const ImgArgument& argument, Vec2 additionalSize)
{
    Node& image = _image->GetNode();
    image.SetActive(argument.active);
    if (!argument.active)
        return;

    // Transparent at first; the tween below brings it to full white.
    _image->SetColor(Color{1, 1, 1, 0});
    _image->SetSprite(Resources().GetSpriteByName(argument.imgName));
    if (const auto& sprite = _image->GetSprite()) {
        const Vec2 picture = sprite->Size() - additionalSize;
        const float height = GetNode().Size().y * Overscan;
        // With no additional size, a 400 by 300 sprite in a strip 500 high becomes 900 high and
        // 1200 wide.
        image.SetSize({picture.x / picture.y * height, additionalSize.y + height});
    }

    const float aspect = Hub().CameraManager().MainCamera().Aspect();
    const Vec2 placed = image.AnchoredPosition();
    // On a 4:3 screen the factor is 0.75, so an offset of 100 becomes 75.
    const Vec2 end{placed.x + argument.posOffset * aspect / DesignAspect, placed.y};
    image.SetAnchoredPosition({argument.startOffset + end.x, end.y});

    // An earlier tween would otherwise go on moving the same picture.
    _showTween.Kill();
    _showTween = engine::Sequence(this)
                     .AppendInterval(argument.showDelay)
                     .Append(engine::tween::Tint(_image, Color{1, 1, 1, 1}, ShowSeconds))
                     .Join(engine::tween::AnchoredMove(image, end, ShowSeconds));
}

} // namespace game
