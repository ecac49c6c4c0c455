/*
 * Plays the sequence that turns a level's money into its multiplied value and then into the
 * moneybox total. HandleArguments puts the money in and sets the labels before Animate builds one
 * timed sequence, so the animation itself adds nothing to the box. A tap calls Skip, which
 * completes the sequence; the last callback in it is the caller's OnComplete.
 */
#include "meta/economy/events/moneybox/moneybox_magic_time_window_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "core/sound/sound_manager.h"
#include "engine/clips/clip_player.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "meta/economy/events/moneybox/moneybox_event_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;

/// What the badge says, whatever the configuration multiplies by.
constexpr int ShownMultiplier = 4;
constexpr float BadgeSwell = 2;
// Used for both halves: the badge swells until 0.3 s and is back to size at 0.6 s, which is when
// BadgeLeavesAt starts to fade it.
constexpr float SwellSeconds = 0.3f;
constexpr float FadeSeconds = 0.33f;
constexpr float HurriedTimeScale = 1.4f;

// Moments of the sequence, in seconds.
constexpr float BadgeLeavesAt = 0.6f;
// The fade that starts at 0.6 s ends at 0.93 s, so the label's text is swapped while it can't be
// seen. Keep this later than BadgeLeavesAt plus FadeSeconds.
constexpr float ProductAt = 1.0f;
constexpr float HurryAt = 1.2f;
constexpr float TotalAt = 1.5f;
constexpr float SoundAt = 2.0f;
constexpr float EndAt = 2.7f;

constexpr int MaxRepeatCount = 10;
constexpr int MaxSoundsAtOnce = 15;
constexpr double SoundGapSeconds = 0.15;

} // namespace

REGISTER_COMPONENT(MoneyboxMagicTimeWindowController);

void MoneyboxMagicTimeWindowController::Describe(Fields<MoneyboxMagicTimeWindowController>& fields)
{
    fields.Required("valueCanvas", &MoneyboxMagicTimeWindowController::_valueCanvas);
    fields.Required("value", &MoneyboxMagicTimeWindowController::_value);
    fields.Required("totalValueCanvas", &MoneyboxMagicTimeWindowController::_totalValueCanvas);
    fields.Required("totalValue", &MoneyboxMagicTimeWindowController::_totalValue);
    fields.Required("x4Canvas", &MoneyboxMagicTimeWindowController::_x4Canvas);
    fields.Required("chestAnimation", &MoneyboxMagicTimeWindowController::_chestAnimation);
    fields.Required("closeTrigger", &MoneyboxMagicTimeWindowController::_closeTrigger);
}

void MoneyboxMagicTimeWindowController::HandleArguments(MoneyboxMagicTimeParams params)
{
    auto& moneybox = *Game().EventsController().GetEventController<MoneyboxEventController>();
    // Before the total is read below, so that its label includes this level's money.
    moneybox.Add(params.Value);

    _x4Canvas->SetAlpha(0);
    _valueCanvas->SetAlpha(1);
    ShowAmount(*_value, params.Value, "+");
    _totalValueCanvas->SetAlpha(0);
    ShowAmount(*_totalValue, moneybox.GetData().AccumulatedAmount);

    Animate(std::move(params));
    _closeTrigger->Clicked.Connect(this, &MoneyboxMagicTimeWindowController::Skip);
}

void MoneyboxMagicTimeWindowController::Animate(MoneyboxMagicTimeParams params)
{
    // Captured as a number, so the callback does not need params later: a Value of 25 shows as
    // 100. What the box took is Add's own figure, after the configured multiplier and the limit.
    const auto showProduct = [this, product = params.Value * ShownMultiplier] { ShowAmount(*_value, product, "+"); };
    const auto startSound = [this] {
        if (!_isSkipped)
            PlaySound();
    };

    Node& badge = _x4Canvas->GetNode();
    _animation = engine::Sequence(this)
                     .Insert(0, tween::Fade(_x4Canvas, 1, SwellSeconds))
                     .Insert(0, tween::Scale(badge, BadgeSwell, SwellSeconds))
                     .Insert(SwellSeconds, tween::Scale(badge, 1.f, SwellSeconds))
                     .Insert(BadgeLeavesAt, tween::Fade(_valueCanvas, 0, FadeSeconds))
                     .Insert(BadgeLeavesAt, tween::Fade(_x4Canvas, 0, FadeSeconds))
                     .InsertCallback(ProductAt, showProduct)
                     .Insert(ProductAt, tween::Fade(_valueCanvas, 1, FadeSeconds))
                     .InsertCallback(HurryAt, [this] { _chestAnimation->SetTimeScale(HurriedTimeScale); })
                     .Insert(TotalAt, tween::Fade(_valueCanvas, 0, FadeSeconds))
                     .Insert(TotalAt, tween::Fade(_totalValueCanvas, 1, FadeSeconds))
                     .InsertCallback(SoundAt, startSound)
                     .InsertCallback(EndAt, std::move(params.OnComplete));
}

void MoneyboxMagicTimeWindowController::Skip()
{
    // Set first, because startSound reads it if completing the sequence runs that callback; the
    // sounds then stay away.
    _isSkipped = true;
    _animation.Complete();
}

Task<> MoneyboxMagicTimeWindowController::PlaySound()
{
    // Started at 2.0 s, the tenth sound falls at about 3.35 s, past EndAt at 2.7 s. The loop reads
    // no field of the window.
    for (int count = 0; count < MaxRepeatCount; ++count) {
        SoundManager::Play(AudioClipType::star, {.maxSameClip = MaxSoundsAtOnce});
        co_await Delay(SoundGapSeconds);
    }
}

} // namespace game
