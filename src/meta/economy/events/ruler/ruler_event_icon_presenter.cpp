/*
 * Draws the ruler's progress on an icon and animates its changes. Init shows the current state at
 * rest, while RulerMTController first sets an earlier state through SetupStatue and SetupPresent
 * and then plays the swaps and ChangeProgress. The main statue and present hold what is being
 * left, the secondary ones what comes next, so both must be set up before a swap.
 */
#include "meta/economy/events/ruler/ruler_event_icon_presenter.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/events/ruler/ruler_event_controller.h"
#include "meta/economy/rewards/present_presenter.h"

namespace game {
namespace {

namespace tween = engine::tween;

// The outgoing statue shrinks to this scale, and the incoming one grows from it.
constexpr float SwappedStatueScale = 0.8f;
constexpr float PresentScale = 0.5f;
constexpr float PresentSwapSeconds = 0.33f;
constexpr float FillSeconds = 0.66f;
// The number changes just before the bar stops at 0.66 seconds.
constexpr float CountAtSeconds = 0.6f;
constexpr float PunchAmount = 0.1f;
constexpr float PunchSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(RulerEventIconPresenter);

void RulerEventIconPresenter::Describe(Fields<RulerEventIconPresenter>& fields)
{
    fields.Include<ProgressIconPresenter>();
    fields.Required("mainPresent", &RulerEventIconPresenter::_mainPresent);
    fields.Required("secondaryPresent", &RulerEventIconPresenter::_secondaryPresent);
    fields.Required("mainStatueImage", &RulerEventIconPresenter::_mainStatueImage);
    fields.Required("secondaryStatueImage", &RulerEventIconPresenter::_secondaryStatueImage);
}

void RulerEventIconPresenter::Init(const IActiveEvent& data)
{
    ProgressIconPresenter::Init(data);
    const auto& ruler = Event<RulerEventController>();

    // After a level the step that it has just reached is still to be shown.
    const auto step =
        ruler.GetStepsProto().find(ruler.GetData().ClosestMaxKey(Views().CurrentScene() == Scene::Match3));
    // The key is not capped at the last step here, so it may be missing from the map; the statue,
    // present and progress then stay as they are.
    if (step == ruler.GetStepsProto().end())
        return;
    SetupStatue(step->second.preview, "");
    _mainPresent->Init(step->second.presentType);
    SetupProgress(ruler.GetCurrentMiniProgressStep(), ruler.GetMiniProgressLength());
}

void RulerEventIconPresenter::OnTap()
{
    const auto& ruler = Event<RulerEventController>();
    ruler.SendStatistic("ruler_pre_start", "click");
    OpenInsteadOfStart(ruler.GetMainWindow());
}

void RulerEventIconPresenter::SetupStatue(std::string_view mainStatue, std::string_view secondaryStatue)
{
    if (!mainStatue.empty())
        SetSpriteIfFound(*_mainStatueImage, mainStatue);
    if (!secondaryStatue.empty())
        SetSpriteIfFound(*_secondaryStatueImage, secondaryStatue);
    // Undoes the fades of an earlier SwapStatue, which leaves the main image hidden and the
    // secondary one visible.
    _mainStatueImage->SetAlpha(1);
    _secondaryStatueImage->SetAlpha(0);
}

void RulerEventIconPresenter::SetupPresent(PresentType oldPresent, PresentType newPresent)
{
    _mainPresent->Init(oldPresent);
    _secondaryPresent->Init(newPresent);
}

void RulerEventIconPresenter::SwapStatue()
{
    Node& next = _secondaryStatueImage->GetNode();
    next.SetLocalScale(SwappedStatueScale);
    // The two fades overlap from 0.2 to 0.3 seconds, so the icon is not empty between them. The
    // new statue reaches full scale at 0.2 + 0.1 = 0.3, and only then does the punch begin, as
    // both tweens drive the same node's scale.
    engine::Sequence(this)
        .Insert(0, tween::Fade(_mainStatueImage, 0, 0.3f))
        .Insert(0, tween::Scale(_mainStatueImage->GetNode(), SwappedStatueScale, 0.3f))
        .Insert(0.2f, tween::Fade(_secondaryStatueImage, 1, 0.2f))
        .Insert(0.2f, tween::Scale(next, 1.f, 0.1f))
        .Insert(0.3f, tween::PunchScale(next, Vec3(PunchAmount), PunchSeconds));
}

void RulerEventIconPresenter::SwapPresent()
{
    // Brings in the new present only. The old one is not faded here, because
    // RulerMTController::LiftPresent moves it off the icon.
    tween::Scale(_secondaryPresent->GetNode(), PresentScale, PresentSwapSeconds);
    tween::Fade(_secondaryPresent->Group(), 1, PresentSwapSeconds);
}

void RulerEventIconPresenter::ChangeProgress(int value, int maxValue, bool usePunchScale,
                                             std::function<void()> onSuccess)
{
    // The range comes first, so that the tween below runs within the new length. It starts from
    // the value that the bar shows now.
    _progress->SetRange(0, float(maxValue));
    SoundManager::Play(AudioClipType::progressbar, {.maxSameClip = 1});

    const engine::Sequence change(this);
    // The callbacks run after this method has returned, so the numbers are captured by copy.
    change
        .Append(tween::Float(this, _progress->Value(), float(value), FillSeconds,
                             [this](float filled) { _progress->SetValue(filled); }))
        .InsertCallback(CountAtSeconds, [=, this] { SetProgressText(value, maxValue); })
        .OnComplete(std::move(onSuccess));
    // Starts together with the change of the number, to draw the eye to it.
    if (usePunchScale)
        change.Insert(CountAtSeconds,
                      tween::PunchScale(_progressText->GetNode(), Vec3(PunchAmount), PunchSeconds, {.vibrato = 1}));
}

Vec3 RulerEventIconPresenter::PresentPos() const
{
    return _mainPresent->GetNode().Position();
}

} // namespace game
