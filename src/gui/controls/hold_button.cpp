/*
 * Turns presses into a gauge: the pointer handlers only set flags, and Update moves the progress
 * by them, raises the signal when it is full and draws it.
 */
#include "gui/controls/hold_button.h"

#include "core/hub.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "model/config/system_model.h"

namespace game {

REGISTER_COMPONENT(HoldButton);

void HoldButton::Describe(Fields<HoldButton>& fields)
{
    fields.Required("progress", &HoldButton::_progress);
}

void HoldButton::OnCreated()
{
    // A setting of zero or less is ignored, which also keeps Update from dividing by zero.
    if (const auto* config = FindService<SystemModel>(); config && config->UIConfig.HoldButtonSeconds > 0)
        _secondsToHold = config->UIConfig.HoldButtonSeconds;
}

void HoldButton::OnPointerDown(const engine::PointerEvent&)
{
    _clickStarted = true;
}

void HoldButton::OnPointerUp(const engine::PointerEvent&)
{
    _clickStarted = false;
    _actionInvoked = false;
}

void HoldButton::ResetProgress()
{
    _currentProgress = 0;
    _clickStarted = false;
    _actionInvoked = false;
    // Drawn here too, since a frozen Update would leave the old gauge showing.
    _progress->SetFillAmount(0);
}

void HoldButton::Update()
{
    if (!_activeUpdate)
        return;
    // The time covers both ways, hence the 2: with 2 seconds and a frame of 0.1, the step is 0.1
    // and filling takes about one second.
    const float step = 2 * engine::DeltaTime() / _secondsToHold;
    _currentProgress = engine::Clamp01(_currentProgress + (_clickStarted ? step : -step));
    // The flag stops a full gauge from raising the signal again each frame; letting go clears it.
    if (_currentProgress >= 1 && !std::exchange(_actionInvoked, true))
        OnHoldComplete.Raise();
    _progress->SetFillAmount(_currentProgress);
}

} // namespace game
