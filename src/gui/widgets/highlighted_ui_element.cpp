/*
 * Flashes an image by raising its material's `_Highlight` and lowering it again, with one tween
 * that is reused.
 */
#include "gui/widgets/highlighted_ui_element.h"

#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float PeakHighlight = 0.5f;
// One way only: with the two yoyo loops a flash lasts 0.6 seconds.
constexpr float RiseSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(HighlightedUiElement);

Image& HighlightedUiElement::GetImage() const
{
    return GetNode().Require<Image>();
}

void HighlightedUiElement::OnCreated()
{
    // A material of its own, so that the flash lights no other image.
    GetImage().OwnMaterial();
}

void HighlightedUiElement::Animate()
{
    if (!_animation.IsAlive()) {
        // `Keep` preserves the finished tween, so that later calls can restart it.
        _animation =
            engine::tween::MaterialFloat(this, GetImage().GetMaterial(), "_Highlight", PeakHighlight, RiseSeconds)
                .From(0.f)
                .Loops(2, engine::LoopKind::Yoyo)
                .Keep();
    } else if (!_animation.IsPlaying()) {
        _animation.Restart();
    }
}

} // namespace game
