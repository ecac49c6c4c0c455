/*
 * Runs a strip of pictures past the viewer, stops at a chosen one and crossfades it into another.
 * Animate sets every sprite, alpha and position before it starts the sequence, while
 * SetIconInstantly hides the strip and sets the final picture directly.
 */
#include "meta/economy/events/ruler/slot_machine_presenter.h"

#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {
namespace {

namespace tween = engine::tween;

// Tied to the layout of the strip: this shift has to bring the last image to the place where the
// reel stops.
constexpr Vec3 StripTravel{0, 3234, 0};
constexpr float SpinSeconds = 3;
constexpr float FadeSeconds = 3;
// The statue starts to fade at 3 s and the stone starts to appear 0.2 s later, so the whole
// sequence ends at 3.2 + 3 = 6.2 s.
constexpr float BoulderAtSeconds = 3.2f;

} // namespace

REGISTER_COMPONENT(SlotMachinePresenter);

void SlotMachinePresenter::Describe(Fields<SlotMachinePresenter>& fields)
{
    fields.Required("container", &SlotMachinePresenter::_container);
    fields.Required("images", &SlotMachinePresenter::_images);
    fields.Required("lastImage", &SlotMachinePresenter::_lastImage);
    fields.Required("currentImage", &SlotMachinePresenter::_currentImage);
}

void SlotMachinePresenter::Animate(std::span<const std::string> sprites, std::string_view targetSprite,
                                   std::string_view boulderSprite)
{
    for (const Ref<Image>& cell : _images)
        cell->SetSprite(engine::Chance().Pick(sprites));
    _currentImage->SetSprite(boulderSprite);
    _currentImage->SetAlpha(0);
    _lastImage->SetSprite(targetSprite);
    _lastImage->SetAlpha(1);
    _container->SetLocalPosition(Vec3(0));

    // A sequence still running from an earlier call would move the same strip and fade the same
    // images.
    _animation.Kill();
    _animation = engine::Sequence(this)
                     .Insert(0, tween::LocalMove(_container, StripTravel, SpinSeconds).Eased(engine::Ease::InOutExpo))
                     .Insert(SpinSeconds, tween::Fade(_lastImage, 0, FadeSeconds))
                     .Insert(BoulderAtSeconds, tween::Fade(_currentImage, 1, FadeSeconds));
}

void SlotMachinePresenter::SetIconInstantly(std::string_view sprite)
{
    _currentImage->SetSprite(sprite);
    _container->SetActive(false);
}

} // namespace game
