/*
 * Plays a present's clips and moves its node. Init stores the colour, which Open and Jump later
 * use to choose their clips, so it has to come before them. MoveToPos runs the tweens along the
 * stored curve, and EndFlight then adds the optional jump and calls back.
 */
#include "meta/economy/rewards/present_presenter.h"

#include "engine/clips/clip_player.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float FlightSeconds = 0.5f;
constexpr float GrowSeconds = 1;
constexpr float FadeSeconds = 0.2f;

struct Clips {
    std::string_view idle, jumping, open;
};

constexpr Clips ClipsByColour[] = {
    {"Present_idle_blue", "Present_jumping_blue", "Present_open_blue"},
    {"Present_idle_green", "Present_jumping_green", "Present_open_green"},
    {"Present_idle_pink", "Present_jumping_pink", "Present_open_pink"},
    {"Present_idle_yellow", "Present_jumping_yellow", "Present_open_yellow"},
};

/// Null for a number that is none of the colours.
const Clips* ClipsOf(PresentType type)
{
    // The cast turns a negative number into a huge one, so a single comparison rejects both ends;
    // 3 is the last valid colour.
    return std::size_t(type) < std::size(ClipsByColour) ? &ClipsByColour[std::size_t(type)] : nullptr;
}

} // namespace

REGISTER_COMPONENT(PresentPresenter);

void PresentPresenter::Describe(Fields<PresentPresenter>& fields)
{
    fields.Required("skeleton", &PresentPresenter::_skeleton);
    fields.Required("group", &PresentPresenter::_group);
    fields.Add("button", &PresentPresenter::_button);
    fields.Add("NeedJumpAfterCompleteFly", &PresentPresenter::NeedJumpAfterCompleteFly);
}

void PresentPresenter::OnCreated()
{
    if (!_button)
        return;
    _button->Clicked.Connect(this, [this] {
        // Switched off before the signal is raised, so that a handler already finds the button
        // disabled.
        _button->SetInteractable(false);
        OnClick.Raise();
    });
}

void PresentPresenter::Init(PresentType type)
{
    _value = type;
    if (const Clips* clips = ClipsOf(type))
        _skeleton->Play(clips->idle);
}

void PresentPresenter::MoveToPos(std::function<void()> onSuccess)
{
    const auto& [first, second, end] = _bezierPoints;
    engine::Sequence(this)
        .Append(tween::MoveAlong(GetNode(), {first, second, end}, engine::PathType::CubicBezier, FlightSeconds))
        .Join(tween::Scale(GetNode(), 1, GrowSeconds))
        .OnComplete([this, onSuccess] { EndFlight(onSuccess); });
}

Task<> PresentPresenter::EndFlight(std::function<void()> onSuccess)
{
    // Waits for the length of one jump, though the clip itself keeps looping. An unknown colour
    // gives a wait of 0.
    if (NeedJumpAfterCompleteFly)
        co_await Delay(Jump());
    // The box may have been destroyed during the wait, and then the callback is dropped.
    if (onSuccess && !IsDestroyed())
        onSuccess();
}

void PresentPresenter::Open(bool hideAfterOpen)
{
    const Clips* clips = ClipsOf(_value);
    if (!clips)
        return;
    _skeleton->Play(clips->open);
    if (hideAfterOpen)
        tween::Fade(_group, 0, FadeSeconds).After(_skeleton->CurrentSeconds());
}

float PresentPresenter::Jump()
{
    const Clips* clips = ClipsOf(_value);
    if (!clips)
        return 0;
    _skeleton->Play(clips->jumping, engine::Repeat::Loop);
    return _skeleton->CurrentSeconds();
}

} // namespace game
