/*
 * Plays short tweens on an icon: a pulse in size, and a flash that runs together with that pulse.
 */
#include "gamefield/view/hud/icon_pulse.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float PeakScale = 1.2f;
constexpr float PeakHighlight = 0.3f;

} // namespace

void PulseIcon(Node& icon, int beats, float seconds)
{
    // With 2 beats of 0.1 seconds the swelling takes 0.2 seconds and the return to scale 1 another
    // 0.1.
    engine::Sequence(icon)
        .Append(tween::Scale(icon, PeakScale, seconds).Loops(beats))
        .Append(tween::Scale(icon, 1.f, seconds));
}

void FlashIcon(Image& icon, int beats, float seconds)
{
    // A material of its own, so that no other icon lights up.
    icon.OwnMaterial();
    const auto highlight = [&](float to) {
        return tween::MaterialFloat(icon, icon.GetMaterial(), "_Highlight", to, seconds);
    };
    // Built with the same beats and steps as the pulse, so light and size settle together.
    engine::Sequence(icon).Append(highlight(PeakHighlight).Loops(beats)).Append(highlight(0));
    PulseIcon(icon.GetNode(), beats, seconds);
}

} // namespace game
