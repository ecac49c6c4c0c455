/*
 * Queues the hands and arrows that highlights ask for, and plays them as endless tween loops at
 * their targets. ConfigHighlight copies each config into its queue with the target filled in, and
 * nothing is drawn until ShowQueued reads the queues. There a single hand config gives a tap and
 * two give a swipe, while the arrow gets its whole list. The containers carry position and
 * rotation, and the hand and the arrow are offset inside them along the local y axis. The queues
 * outlive a showing, so a resized canvas can rebuild it; Clear empties them.
 */
#include "meta/story/tutorial/overlay/tutorial_pointers.h"

#include "core/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "gui/view_manager.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Ease;
using engine::LoopKind;
using PointerConfig = TutorialPointers::PointerConfig;

constexpr float ScaleOnCanvas = 1.8f;
/// The camera size for which offsets that scale with the camera are written.
constexpr float DefaultCameraSize = 150;

constexpr float TapPauseSeconds = 1;
constexpr float PressSeconds = 0.2f;
// Taken off the scale, not multiplied with it: a hand of scale 1.8 is pressed down to 1.5.
constexpr float PressShrink = 0.3f;
constexpr float SwipeFadeSeconds = 0.5f;
constexpr float SwipeSeconds = 1;

constexpr float ArrowMoveSeconds = 0.5f;
constexpr float ArrowSquashSeconds = 0.25f;
constexpr float ArrowSquash = 0.1f;
// In the pointer's own units, so it is multiplied by UnitOf before use.
constexpr float ArrowBackOff = 150;
constexpr float ArrowJumpHeight = 20;

const Node& MainCanvas()
{
    return Views().MainCanvas().GetNode();
}

float PointerScale()
{
    return MainCanvas().LocalScale().x * ScaleOnCanvas;
}

/// World units in one unit of the pointer's offsets.
float UnitOf(const PointerConfig& config)
{
    return config.onCanvas ? MainCanvas().LocalScale().x : 1;
}

// `offsetScale` stretches only the offset, not the target's position. An offset of 30 with
// `offsetScale` 2 on a canvas of scale 0.5 comes to 30 * (2 * 0.5) = 30 world units.
Vec3 PlaceOf(const PointerConfig& config, float offsetScale = 1)
{
    return config.GetTargetPosition() + config.pointerOffset * (offsetScale * UnitOf(config));
}

TutorialPointers::HandPose PoseOf(const PointerConfig& config, float offsetScale = 1)
{
    return {PlaceOf(config, offsetScale), float(config.rotation), float(config.offset) * UnitOf(config)};
}

} // namespace

REGISTER_COMPONENT(TutorialPointers);

void TutorialPointers::Describe(Fields<TutorialPointers>& fields)
{
    fields.Required("handContainer", &TutorialPointers::_handContainer);
    fields.Required("hand", &TutorialPointers::_hand);
    fields.Required("arrowContainer", &TutorialPointers::_arrowContainer);
    fields.Required("arrow", &TutorialPointers::_arrow);
}

// The queues.

void TutorialPointers::ConfigHighlight(Node& target, const StepHighlight& highlight, int priority)
{
    Queue(target, target.Position(), highlight, priority);
}

void TutorialPointers::ConfigHighlight(Vec3 position, const StepHighlight& highlight, int priority)
{
    Queue(nullptr, position, highlight, priority);
}

// A priority above 0 inserts at the front, so a later highlight of that kind comes before an
// earlier one: world, then interface gives interface, world. The order matters, because the hand
// swipes from the first entry to the second.
void TutorialPointers::Queue(Ref<Node> target, Vec3 position, const StepHighlight& highlight, int priority)
{
    const auto add = [&](std::optional<PointerConfig> config, std::vector<PointerConfig>& queue) {
        if (!config)
            return;
        config->targetGO = target;
        config->targetPosition = position;
        // A bare position has no node, so its offsets count as world units.
        config->onCanvas = target && target->GetInParents<engine::Canvas>();
        queue.insert(priority > 0 ? queue.begin() : queue.end(), *config);
    };
    add(highlight.hand, _handConfig);
    add(highlight.arrow, _arrowConfig);
}

void TutorialPointers::ShowQueued()
{
    HidePointers();
    if (!_handConfig.empty())
        ShowQueuedHand();
    if (!_arrowConfig.empty())
        ShowArrow(_arrowConfig);
    // Set last, because HidePointers above has just reset it.
    _shownOnCanvas = MainCanvas().WorldRect();
}

void TutorialPointers::ShowQueuedHand()
{
    const PointerConfig& first = _handConfig[0];
    if (_handConfig.size() == 1)
        return ShowHand(PoseOf(first), PointerScale());

    // With a camera size of 300 the zoom is 300 / 150 = 2, which doubles the pointer offsets at
    // both ends of the swipe. The first config decides for both.
    const float zoom =
        first.scaleFromDefaultCameraSize ? Hub().CameraManager().MainCamera().Size() / DefaultCameraSize : 1;
    ShowHand(PoseOf(first, zoom), PoseOf(_handConfig[1], zoom), PointerScale());
}

/// A resized window moves the targets.
void TutorialPointers::LateUpdate()
{
    // HidePointers leaves no rectangle here, so pointers that it has hidden stay hidden when the
    // window changes.
    if (_shownOnCanvas && _shownOnCanvas != MainCanvas().WorldRect())
        ShowQueued();
}

// The queues are kept, which lets ShowQueued start with this call and still have something to
// show.
void TutorialPointers::HidePointers()
{
    HideHand();
    HideArrow();
    _shownOnCanvas.reset();
}

void TutorialPointers::Clear()
{
    HidePointers();
    _handConfig.clear();
    _arrowConfig.clear();
}

// The hand.

void TutorialPointers::PlaceHand(HandPose pose, float scale, float alpha)
{
    _handContainer->SetActive(true);
    _handContainer->SetPosition(pose.position);
    _handContainer->SetLocalAngle(pose.rotation);
    _hand->GetNode().SetLocalPosition({0, pose.offset, 0});
    // Scale and alpha are set anew each time, since a killed gesture may have left the hand shrunk
    // or half faded.
    _hand->GetNode().SetLocalScale(scale);
    _hand->SetColor(Color().WithAlpha(alpha));

    // The old loop must end before the new one starts, or both would drive the same hand. Callers
    // append their gesture to the fresh sequence.
    _handAnimation.Kill();
    _handAnimation = engine::Sequence(this);
}

void TutorialPointers::ShowHand(HandPose pose, float scale)
{
    // The offset is negated, so a positive one holds the hand below its point, along the
    // container's turned y axis.
    PlaceHand({pose.position, pose.rotation, -pose.offset}, scale, 1);
    const auto press = [&] {
        return tween::Scale(_hand->GetNode(), scale - PressShrink, PressSeconds)
            .Eased(Ease::InCubic)
            .Loops(2, LoopKind::Yoyo);
    };
    // One round takes 1 + 2 * 0.4 + 1 = 2.8 seconds, as each press goes down and back in 0.2
    // seconds each way.
    _handAnimation.AppendInterval(TapPauseSeconds)
        .Append(press())
        .Append(press())
        .AppendInterval(TapPauseSeconds)
        .Loops(engine::Tween::Forever);
}

void TutorialPointers::ShowHand(HandPose from, HandPose to, float scale)
{
    // The hand starts transparent and fades out again at the end, so its leap back to `from` on
    // each new round is not seen.
    PlaceHand(from, scale, 0);
    _handAnimation.Append(tween::Fade(_hand, 1, SwipeFadeSeconds))
        .Append(tween::Move(_handContainer, to.position, SwipeSeconds))
        .Join(tween::Rotate(_handContainer, to.rotation, SwipeSeconds))
        .Append(tween::Fade(_hand, 0, SwipeFadeSeconds))
        .Loops(engine::Tween::Forever);
}

void TutorialPointers::HideHand()
{
    _handAnimation.Kill();
    _handContainer->SetActive(false);
}

// The arrow.

void TutorialPointers::ShowArrow(const std::vector<PointerConfig>& targets)
{
    const PointerConfig& first = targets.front();
    const float unit = UnitOf(first);
    const float offset = float(first.offset) * unit;
    // With a unit of 1 and an additional distance of 50 this is 200; at an offset of 40 the arrow
    // then starts at a local y of -240.
    const float backOff = (float(first.additionalMovementDistance) + ArrowBackOff) * unit;
    _arrowContainer->SetActive(true);
    _arrowContainer->SetPosition(PlaceOf(first));
    _arrowContainer->SetLocalAngle(float(first.rotation));
    _arrow->SetLocalPosition({0, -offset - backOff, 0});
    _arrow->SetLocalScale(PointerScale());

    _arrowAnimation.Kill();
    _arrowAnimation = engine::Sequence(this);
    if (targets.size() == 1) {
        AppendPoke(offset, backOff, ArrowSquash * float(first.additionalScaleFactor));
    } else {
        // The modulo closes the circle: three targets are visited as 1, 2, 0, so a round ends
        // where the container was first placed.
        for (std::size_t i = 1; i <= targets.size(); ++i) {
            const PointerConfig& next = targets[i % targets.size()];
            AppendPoke(float(next.offset) * UnitOf(next), ArrowBackOff * UnitOf(next), ArrowSquash);
            _arrowAnimation.Append(tween::Jump(_arrowContainer, PlaceOf(next), ArrowJumpHeight, ArrowMoveSeconds))
                .Join(tween::Rotate(_arrowContainer, float(next.rotation), ArrowMoveSeconds));
        }
    }
    _arrowAnimation.Loops(engine::Tween::Forever);
}

/// The arrow comes up to `offset` from its target, squashes against it and backs off.
void TutorialPointers::AppendPoke(float offset, float backOff, float squash)
{
    // Wider and flatter by the same amount: scale 1.8 with a squash of 0.1 gives 1.9 by 1.7. The
    // yoyo brings it back to the resting scale.
    const Vec3 squashed = Vec3(PointerScale()) + Vec3(squash, -squash, 0);
    _arrowAnimation.Append(tween::LocalMoveY(_arrow, -offset, ArrowMoveSeconds).Eased(Ease::InSine))
        .Append(tween::Scale(_arrow, squashed, ArrowSquashSeconds).Eased(Ease::OutSine).Loops(2, LoopKind::Yoyo))
        .Append(tween::LocalMoveY(_arrow, -offset - backOff, ArrowMoveSeconds).Eased(Ease::OutSine));
}

void TutorialPointers::HideArrow()
{
    _arrowAnimation.Kill();
    _arrowContainer->SetActive(false);
}

} // namespace game
