/*
 * Draws a booster button from three pieces of state: whether it is unlocked, its amount and
 * whether it is chosen. `SetAvailable` has to come before `SetAmount`, because `ShowAmount` reads
 * the lock to choose the badge and background. An endless booster is drawn by a routine that
 * refreshes the badge each second and falls back to the amount when the time is over.
 */
#include "gamefield/view/hud/booster_presenter.h"

#include "core/time_utility.h"
#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/clock/server_controller.h"

namespace game {
namespace {

/// A locked booster's badge leaves out the pack that unlocking it brings.
constexpr int HiddenWhileLocked = 3;

} // namespace

REGISTER_COMPONENT(BoosterPresenter);

void BoosterPresenter::Describe(Fields<BoosterPresenter>& fields)
{
    fields.Required("counter", &BoosterPresenter::_counter);
    fields.Required("timer", &BoosterPresenter::_timer);
    fields.Required("plusImage", &BoosterPresenter::_plusImage);
    fields.Required("inactivePanel", &BoosterPresenter::_inactivePanel);
    fields.Required("infinityPanel", &BoosterPresenter::_infinityPanel);
    fields.Required("freePanel", &BoosterPresenter::_freePanel);
    fields.Required("counterPanel", &BoosterPresenter::_counterPanel);
    fields.Required("buttonBackground", &BoosterPresenter::_buttonBackground);
    fields.Required("buttonBackgroundGreen", &BoosterPresenter::_buttonBackgroundGreen);
    fields.Required("buttonBackgroundPink", &BoosterPresenter::_buttonBackgroundPink);
    fields.Required("button", &BoosterPresenter::_button);
}

Signal<>& BoosterPresenter::Clicked()
{
    return _button->Clicked;
}

void BoosterPresenter::SetAvailable(bool available)
{
    _isAvailable = available;
    _inactivePanel->SetActive(!available);
    _infinityPanel->SetActive(false);
    _freePanel->SetActive(false);
}

void BoosterPresenter::SetAmount(int amount)
{
    _amount = amount;
    ShowAmount();
}

void BoosterPresenter::SetSelected(bool selected)
{
    if (!_isAvailable)
        return;

    _isSelected = selected;
    if (!selected)
        return ShowAmount();
    // The counter label doubles as the mark of choice, so it is switched on even when the stock
    // had hidden it.
    _plusImage->SetActive(false);
    _counter->SetActive(true);
    _counter->SetText("<sprite=0>");
}

void BoosterPresenter::SetInfiniteTimer(std::int64_t timeInMilliseconds)
{
    // Ends an earlier countdown, so that two routines never write to the same label.
    StopAllRoutines();
    StartRoutine(ShowTimer(timeInMilliseconds));
}

void BoosterPresenter::ShowBadge(const Ref<Node>& badge)
{
    // A null badge equals none of the panels and so hides all three.
    for (const Ref<Node>& each : {_counterPanel, _infinityPanel, _freePanel})
        each->SetActive(each == badge);
}

void BoosterPresenter::ShowAmount()
{
    // Has to come first: `Free` is the largest int and would otherwise be printed as a number.
    if (_amount == Free)
        return ShowBadge(_freePanel);

    // A locked booster with 3 in stock shows 0 and so no badge, one with 5 shows 2. An unlocked
    // one with 0 keeps its badge, with the plus in place of the number.
    const int shown = _isAvailable ? _amount : _amount - HiddenWhileLocked;
    ShowBadge(_isAvailable || shown > 0 ? _counterPanel : nullptr);
    _plusImage->SetActive(_isAvailable && shown <= 0);
    _counter->SetActive(shown > 0);
    _counter->SetText(std::to_string(shown));
    _buttonBackground->SetSprite(_isAvailable && shown > 0 ? _buttonBackgroundGreen : _buttonBackgroundPink);
}

Routine BoosterPresenter::ShowTimer(std::int64_t timeInMilliseconds)
{
    while (true) {
        // Worked out from the server clock on each pass, so waits that run long add no error. An
        // end already past leaves the loop at once.
        const std::int64_t remaining = timeInMilliseconds - ServerController::GetServerTimeInMilliseconds().ServerTime;
        if (remaining <= 0)
            break;
        // Repeated on each pass, which brings the endless badge back if `SetAmount` has changed it
        // in between.
        ShowBadge(_infinityPanel);
        _timer->SetText(TimeUtility::FormatMillisecondsToDaysOrHours(remaining));
        co_await Wait(1);
    }
    ShowBadge(nullptr);
    // Redraws the amount for an unlocked booster. For a locked one it does nothing, and the badges
    // stay hidden.
    SetSelected(false);
}

} // namespace game
