/*
 * Adds up frame time to a fixed length, redrawing a bar and a countdown, then finishes with true;
 * a click on the close button finishes with false. Show creates the card under the stage's root
 * and returns the task that Finish completes.
 */
#include "sandbox/advert_card.h"

#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"

namespace sandbox {

REGISTER_COMPONENT(AdvertCard);

void AdvertCard::Describe(engine::Fields<AdvertCard>& fields)
{
    fields.Required("bar", &AdvertCard::_bar);
    fields.Required("countdown", &AdvertCard::_countdown);
    fields.Required("closeButton", &AdvertCard::_closeButton);
}

engine::Task<bool> AdvertCard::Show()
{
    return engine::Instantiate<AdvertCard>("AdvertCard", engine::Stage::Current().Root()).Outcome();
}

void AdvertCard::OnCreated()
{
    _closeButton->Clicked.Connect(this, [this] { Finish(false); });
    ShowTime();
}

void AdvertCard::Update()
{
    _watchedSeconds += engine::DeltaTime();
    if (_watchedSeconds < LengthSeconds)
        ShowTime();
    else
        Finish(true);
}

void AdvertCard::ShowTime()
{
    _bar->SetValue(_watchedSeconds / LengthSeconds);
    // Rounded up, so 4.2 seconds left show as 5, and 0 is never shown.
    _countdown->SetTerm("SandboxAdvert_Countdown", static_cast<int>(std::ceil(LengthSeconds - _watchedSeconds)));
}

} // namespace sandbox
