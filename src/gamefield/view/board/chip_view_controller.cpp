/*
 * Shows one chip and plays what it does on screen. `Alive` brings the view into play, and
 * `destroy` leads through `Vanish` to `LeavePlay`, which leaves it empty and inactive. Motions are
 * spread over nodes so that they add up: falls, swaps and shuffles move the view itself, bounces,
 * hints and the activation shake use `_rotationContainer`, the landing uses `_scaleContainer`, and
 * the spring uses the main canvas. Many delayed actions keep a handle, through which a newer call
 * stops an older one.
 */
#include "gamefield/view/board/chip_view_controller.h"

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/clips/clip_player.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "gamefield/view/animators/shake_animator.h"
#include "gamefield/view/board/board_sprites.h"

#include <cmath>

namespace game {
namespace {

using engine::Ease;
using engine::LoopKind;
using engine::Repeat;
namespace tween = engine::tween;

constexpr int PlainSortingOrder = 1;
constexpr int SpecialSortingOrder = 4;

constexpr float FadeInSeconds = 0.08f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float HintBeatSeconds = 0.4f;
constexpr int HintBeats = 4;
constexpr float ShuffleSecondsPerLayer = 0.003f;
constexpr int FramesPerSecond = 10;
constexpr Vec3 FallImpulse{0, 5, 0};

/// The spring and the spin take steps of this length, whatever the frame rate.
constexpr float StepSeconds = 1.f / 60;
constexpr float SpringStiffness = 0.1f;
constexpr float SpringDamping = 0.6f;
constexpr float SpringRestSpeed = 0.001f;
constexpr float SpinDegreesPerStep = 3;

/// By `Direction`.
constexpr Vec3 Ways[] = {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}};

// Clips other than idle play once, so a queue of "react tap" and "Idle" ends in an endless idle.
Repeat RepeatOf(std::string_view clip)
{
    return clip == "idle" || clip == "Idle" ? Repeat::Loop : Repeat::Once;
}

} // namespace

REGISTER_COMPONENT(ChipViewController);

void ChipViewController::Describe(Fields<ChipViewController>& fields)
{
    fields.Required("rotationContainer", &ChipViewController::_rotationContainer);
    fields.Required("scaleContainer", &ChipViewController::_scaleContainer);
    fields.Required("mainCanvas", &ChipViewController::_mainCanvas);
    fields.Required("leafCanvas", &ChipViewController::_leafCanvas);
    fields.Required("flare", &ChipViewController::_flare);
    fields.Required("blockCanvas", &ChipViewController::_blockCanvas);
    fields.Required("weakBlockCanvas", &ChipViewController::_weakBlockCanvas);
    fields.Required("lemure", &ChipViewController::_lemure);
    fields.Required("crab", &ChipViewController::_crab);
    fields.Add("animatedChipsSprites", &ChipViewController::_animatedChipsSprites);
}

void ChipViewController::OnCreated()
{
    // `_scaleContainer` must be filled in by now, as the fall takes a reference to its node.
    _fall.emplace(GetNode(), *_scaleContainer);
}

/// Without a delay it acts at once.
RoutineHandle ChipViewController::After(float delay, std::function<void()> action)
{
    if (delay > 0)
        return StartRoutine(WaitAndDo(delay, std::move(action)));
    action();
    return {};
}

Routine ChipViewController::WaitAndDo(float delay, std::function<void()> action)
{
    co_await Wait(delay);
    action();
}

// Entering and leaving play.

void ChipViewController::Alive(const GameFieldChipData& data, bool lemureMode, Vec3 position)
{
    SetActive(true);
    // Must come before `setData`, which picks the pictures by this mode.
    _lemureMode = lemureMode;
    setData(data);
    // The chip enters transparent. `show` brings it in, or the first step of a fall if
    // `ShowOnceInside` was called.
    hide();
    GetNode().SetLocalPosition(position);
}

void ChipViewController::destroy(float delay, bool needAnimation, std::function<void(ChipViewController&)> gone)
{
    StartRoutine(Vanish(delay, needAnimation, std::move(gone)));
}

Routine ChipViewController::Vanish(float delay, bool needAnimation, std::function<void(ChipViewController&)> gone)
{
    co_await Delay(delay);
    killTweens();
    if (needAnimation) {
        PlayScale(tween::Scale(GetNode(), 0, ShrinkSeconds).Eased(Ease::InBack));
        co_await Wait(ShrinkSeconds);
    }
    LeavePlay();
    // Called last, so the receiver gets a view that is already cleared.
    gone(*this);
}

void ChipViewController::LeavePlay()
{
    killTweens();
    StopMoving();
    StopScale();
    // A push or an offset left here would still show when the view is next used.
    _impulse = Vec3(0);
    _mainCanvas->GetNode().SetLocalPosition(Vec3(0));
    _weakBlockCanvas->GetNode().SetLocalPosition(Vec3(0));
    // With empty data, `ShowFigure` removes an animal's figure and builds no new one.
    _data = {};
    ShowFigure();
    SetActive(false);
}

// What is shown.

void ChipViewController::update(const GameFieldChipData& data, float delay)
{
    // Updates with different delays can fall due out of order, so each takes a number when it is
    // asked for. If the first waits 0.5 seconds and the second 0.1, number 2 is shown first and
    // number 1 is then dropped, since it is older.
    After(delay, [this, data, number = ++_updatesAsked] {
        if (number < _updateShown)
            return;
        _updateShown = number;
        setData(data);
    });
}

void ChipViewController::setData(const GameFieldChipData& data)
{
    _data = data;
    const ChipSprites sprites = SpritesOf(data, _lemureMode);
    ShowSprite(*_mainCanvas, sprites.main);
    ShowSprite(*_blockCanvas, sprites.cover);
    ShowSprite(*_weakBlockCanvas, sprites.bubble);
    _leafCanvas->SetActive(sprites.leaf);
    _flare->SetActive(data.type == SPEC_TYPE::FLOWER && !data.inBag);
    // The spin of a multi chip turns this canvas, so any other chip has to be set upright.
    if (data.type != SPEC_TYPE::MULTI)
        _mainCanvas->GetNode().SetLocalAngle(0);

    const auto frames = _animatedChipsSprites.find(data.type);
    const bool animated = frames != _animatedChipsSprites.end() && !data.HasProtects();
    // Null keeps `ShowFrame` from running, so a protected chip stays with the still picture set
    // above.
    _currentAnimationSequence = animated ? &frames->second : nullptr;

    ShowFigure();
    // In a shuffle the chip keeps the high order of its flight, and `StopMoving` brings the usual
    // one back.
    if (!_shuffleAnimator)
        SetSortingOrder(BaseSortingOrder());
    killTweens();
}

void ChipViewController::ShowFigure()
{
    // The figure is rebuilt on each call, even for the same animal, so clips queued on the old one
    // end with it.
    if (_skeletalAnimation) {
        _skeletalAnimation->SetActive(false);
        std::exchange(_skeletalAnimation, nullptr)->DestroyNode();
    }
    if (_data.IsAnimal())
        _skeletalAnimation =
            (_data.type == SPEC_TYPE::LEMURE ? _lemure : _crab).Instantiate<engine::ClipPlayer>(GetNode());
}

int ChipViewController::BaseSortingOrder() const
{
    return _data.IsActivable() ? SpecialSortingOrder : PlainSortingOrder;
}

void ChipViewController::SetSortingOrder(int order)
{
    _mainCanvas->SetSortingOrder(order);
    _leafCanvas->SetSortingOrder(order + 1);
    _flare->SetSortingOrder(order + 1);
}

void ChipViewController::hide()
{
    // Both ways of appearing later are cancelled, or the chip would fade in again after it was
    // hidden.
    _showsOnceInside = false;
    _showing.Stop();
    StopFade();
    SetAlpha(0);
}

void ChipViewController::show(float delay)
{
    _showsOnceInside = false;
    _showing.Stop();
    _showing = After(delay, [this] { FadeTo(1, FadeInSeconds); });
}

void ChipViewController::ShowOnceInside()
{
    hide();
    // Set after `hide`, which clears it.
    _showsOnceInside = true;
}

// Moves.

void ChipViewController::moveThrowPath(Vec3 position, float delay)
{
    // The first step of its fall brings a chip that came in above its cell into it.
    if (_showsOnceInside)
        show(delay + ChipFall::StepSeconds);
    // Only the start of a fall ends the other motions and gives the push. A call during a fall
    // just adds a step.
    if (!_fall->IsFalling()) {
        killTweens();
        // A swap that has yet to start would take the chip back up afterwards.
        _moving.Stop();
        _moveTween.Kill();
        addImpulse(FallImpulse, delay);
    }
    // A chip in a shuffle is not sent falling. Its flight goes on as planned, and `StepShuffle`
    // puts it on the new place at the end.
    if (_shuffleAnimator)
        _shuffleTarget = position;
    else
        _fall->FallTo(position, delay);
}

void ChipViewController::moveTo(Vec3 position, float delay, float duration, bool up, bool mirrored)
{
    // Only animals have a figure. It turns at once, without waiting for the delay.
    if (_skeletalAnimation)
        _skeletalAnimation->GetNode().SetLocalScale({mirrored ? -1 : 1, 1, 1});

    _moving.Stop();
    _moving = After(delay, [=, this] {
        StopMoving();
        killTweens();
        // A move without a delay keeps the order it has. Otherwise a plain chip gets 1, or 2 with
        // `up`, which takes it over another plain chip that crosses its way.
        if (delay > 0)
            SetSortingOrder(BaseSortingOrder() + (up ? 1 : 0));
        if (duration > 0)
            _moveTween = tween::LocalMove(GetNode(), position, duration).Eased(Ease::Linear);
        else
            GetNode().SetLocalPosition(position);
    });
}

void ChipViewController::shuffleTo(Vec3 position)
{
    StopMoving();
    const int layer = engine::Chance().Range(ChipShuffleAnimator::LowestLayer, ChipShuffleAnimator::LayerLimit);
    // Must follow `StopMoving`, which puts the order back if it ends an earlier shuffle.
    SetSortingOrder(layer + BaseSortingOrder());
    _shuffleTarget = position;
    // Higher layers fly longer: layer 500 takes 1.5 seconds and layer 900 takes 2.7. The animator
    // works in world coordinates, so the local target goes through the parent.
    _shuffleAnimator.emplace(GetNode(), float(layer) * ShuffleSecondsPerLayer,
                             GetNode().Parent()->TransformPoint(position), layer);
}

void ChipViewController::StopMoving()
{
    // Ends the motion but leaves the view where it is, so callers set the place afterwards.
    // `_moving` is not stopped, because its own action calls this method.
    _fall->Stop();
    _moveTween.Kill();
    if (_shuffleAnimator) {
        _shuffleAnimator.reset();
        SetSortingOrder(BaseSortingOrder());
        StopScale();
    }
}

void ChipViewController::showFailSwap(Direction orientation, float delay, float duration, float force)
{
    // A bounce is dropped while a move or another bounce still waits for its delay.
    if (_moving.IsRunning() || _bouncing.IsRunning())
        return;
    _bouncing = After(delay, [=, this] {
        killTweens();
        _bounceTween = tween::PunchPosition(_rotationContainer, Ways[int(orientation)] * force, duration,
                                            {.elasticity = delay > 0 ? 1 : 0.5f});
    });
}

void ChipViewController::addImpulse(Vec3 impulse, float delay)
{
    // A chip held by a blocker or by resin does not sway.
    if (_data.blockerCounter > 0 || _data.boxBlockCounter > 0)
        return;
    _pushing.Stop();
    // Pushes add up with a swing that is still going on. The depth is dropped to keep the spring
    // in the plane.
    _pushing = After(delay, [this, impulse] { _impulse += Vec3(Vec2(impulse), 0); });
}

// Animations on the spot.

void ChipViewController::showTapAnimation()
{
    // Only the first protection that applies sounds, in this order. The crab reacts when none of
    // the three counters is above zero.
    if (_data.blockerCounter > 0)
        SoundManager::Play(AudioClipType::chain_tap);
    else if (_data.boxBlockCounter > 0)
        SoundManager::Play(AudioClipType::amber_tap);
    else if (_data.weakBlockCounter > 0)
        SoundManager::Play(AudioClipType::bubble_tap);
    else if (_data.type == SPEC_TYPE::BOX)
        SoundManager::Play(AudioClipType::box_tap);
    else if (_data.type == SPEC_TYPE::CRAB)
        playAnimation({"react tap", "Idle"}, 0);
}

void ChipViewController::showActivateAnimation(float delay)
{
    _activating.Stop();
    _activating = After(delay, [this] {
        killTweens();
        // The call above has only paused an earlier shake, so it can usually be played again from
        // its beginning.
        if (_activateTween.IsAlive())
            _activateTween.Restart();
        else
            _activateTween = ShakeAnimator::DoActivateAnimation(*_rotationContainer);
    });
}

void ChipViewController::CancelActivateAnimation()
{
    // The test protects a hint or a bounce, which `killTweens` would end as well.
    if (_activateTween.IsPlaying())
        killTweens();
}

void ChipViewController::playAnimation(std::vector<std::string> animations, float delay)
{
    After(delay, [this, animations = std::move(animations)] {
        // The list must not be empty, and the chip must have its figure when the delay is over.
        // The first clip cuts in at once and the others wait their turn.
        const std::string& first = animations.front();
        _skeletalAnimation->Play(first);
        for (const std::string& clip : std::span(animations).subspan(1))
            _skeletalAnimation->Queue(clip, RepeatOf(clip));
        if (_data.type == SPEC_TYPE::CRAB && first != "got-it" && first != "react tap")
            SoundManager::Play(AudioClipType::crab_move);
    });
}

void ChipViewController::ShowHint()
{
    CancelHint();
    // Four beats of 0.4 seconds go there and back twice, so the chip is at rest again after 1.6
    // seconds.
    _hintTween = engine::Sequence(_rotationContainer)
                     .Append(tween::Scale(_rotationContainer, 1.1f, HintBeatSeconds))
                     .Join(tween::Rotate(_rotationContainer, -10, HintBeatSeconds))
                     .Loops(HintBeats, LoopKind::Yoyo);
}

void ChipViewController::ShowSingleHint()
{
    killTweens();
    _hintTween = tween::Scale(_rotationContainer, 1.2f, HintBeatSeconds).Loops(HintBeats, LoopKind::Yoyo);
}

void ChipViewController::CancelHint()
{
    _hintTween.Kill();
    _rotationContainer->SetLocalScale(1);
    _rotationContainer->SetLocalAngle(0);
}

/// Ends all that the chip does on the spot.
void ChipViewController::killTweens()
{
    // Paused and not killed, as `showActivateAnimation` restarts it.
    _activateTween.Pause();
    _bounceTween.Kill();
    // A tween stopped halfway leaves the container displaced, so it is put back by hand.
    _rotationContainer->SetLocalPosition(Vec3(0));
    CancelHint();
}

// Every frame.

void ChipViewController::Update()
{
    if (_shuffleAnimator)
        StepShuffle();
    // Rounded, so that frames of about one step take exactly one each.
    for (_unsteppedSeconds += engine::DeltaTime(); _unsteppedSeconds > StepSeconds / 2;
         _unsteppedSeconds -= StepSeconds)
        StepSpringAndSpin();
    if (_currentAnimationSequence)
        ShowFrame();
    if (_activateTween.IsPlaying())
        Pulse();
}

void ChipViewController::StepShuffle()
{
    _shuffleAnimator->Update(engine::DeltaTime());
    if (_shuffleAnimator->isComplete) {
        // `StopMoving` removes the animator, and the exact place is set after it. `_shuffleTarget`
        // is used because a fall may have changed it during the flight.
        StopMoving();
        GetNode().SetLocalPosition(_shuffleTarget);
    }
}

// One call stands for a sixtieth of a second: a frame of a thirtieth makes two calls, and very
// short frames make none until more than half a step has gathered.
void ChipViewController::StepSpringAndSpin()
{
    Node& canvas = _mainCanvas->GetNode();
    if (_data.type == SPEC_TYPE::MULTI && !_data.HasProtects())
        canvas.SetLocalAngle(std::fmod(canvas.LocalAngle() + SpinDegreesPerStep, 360.f));
    if (_impulse == Vec3(0))
        return;

    Vec3 offset(0);
    // Below this speed the swing ends, the canvas goes exactly to its centre, and later steps
    // return early.
    if (glm::length(_impulse) < SpringRestSpeed) {
        _impulse = Vec3(0);
    } else {
        // The pull grows with the distance from the centre, and the damping then takes 40 percent.
        // From rest, a push of 5 becomes 3.3 and moves the canvas to 3.3; the next step adds 1.98,
        // which makes 5.28.
        _impulse = (_impulse - SpringStiffness * (canvas.LocalPosition() - _impulse)) * SpringDamping;
        offset = canvas.LocalPosition() + _impulse;
    }
    canvas.SetLocalPosition(offset);
    // The bubble takes the same offset, so that it stays around the chip.
    _weakBlockCanvas->GetNode().SetLocalPosition(offset);
}

/// Frames follow the game's clock, so all chips of a kind show the same one.
void ChipViewController::ShowFrame()
{
    const auto& frames = *_currentAnimationSequence;
    // At 2.37 seconds the count is 23, which is frame 7 of a set of 8. A set must hold at least
    // one frame.
    _mainCanvas->SetSprite(frames[std::size_t(engine::Now() * FramesPerSecond) % frames.size()]);
}

void ChipViewController::Pulse()
{
    // The scale swings between 1 and 1.1. The timer gains 2 radians a second, so one pulse takes
    // about 3.1 seconds.
    _rotationContainer->SetLocalScale(1 + 0.1f * (std::sin(_activateAnimationTimer) + 1) / 2);
    _activateAnimationTimer += 2 * engine::DeltaTime();
}

} // namespace game
