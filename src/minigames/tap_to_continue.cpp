#include "minigames/tap_to_continue.h"

#include "engine/base/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float AppearDelaySeconds = 1;
constexpr float AppearSeconds = 1;
constexpr float BreathSeconds = 0.8f;
/// The faintest the plate breathes to: enough to catch the eye, and still legible over any picture.
constexpr float BreathAlpha = 0.7f;

} // namespace

void ShowTapToContinue(engine::CanvasGroup& plate)
{
    plate.SetAlpha(0);
    tween::Fade(plate, 1, AppearSeconds).After(AppearDelaySeconds).OnComplete([plate = engine::Ref(&plate)] {
        if (plate)
            tween::Fade(plate, BreathAlpha, BreathSeconds)
                .Eased(engine::Ease::InOutSine)
                .Loops(engine::Tween::Forever, engine::LoopKind::Yoyo);
    });
}

} // namespace game
