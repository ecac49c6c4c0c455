/*
 * Plays the one rewarded video as a card and tells the listener of each step through Notify. A
 * video that is watched gives Opened, Rewarded, Closed; any other gives Opened, Closed. Asking for
 * one while a card is showing does nothing.
 */
#include "sandbox/sandbox_adverts.h"

#include "engine/time/scheduler.h"
#include "sandbox/advert_card.h"

namespace sandbox {

using game::AdNotice;

void SandboxAdverts::SetLoaded(bool isLoaded)
{
    _isLoaded = isLoaded;
    Notify(isLoaded ? AdNotice::Loaded : AdNotice::Unloaded);
}

void SandboxAdverts::Show(game::AdType type)
{
    if (!IsAvailable(type))
        Notify(AdNotice::ShowFailed, type);
    else if (!_isShowing)
        ShowCard();
}

void SandboxAdverts::RequestAdvertisingId(std::function<void(const game::AdvertisingIdAnswer&)> onAnswer)
{
    engine::After(this, 0,
                  [onAnswer = std::move(onAnswer)] { onAnswer({.error = "the sandbox has no advertising id"}); });
}

engine::Task<> SandboxAdverts::ShowCard()
{
    const engine::Task<bool> watched = AdvertCard::Show();
    _isShowing = true;
    Notify(AdNotice::Opened);
    if (co_await watched)
        Notify(AdNotice::Rewarded);
    // Cleared before Closed is sent, so that a listener may ask for the next video from within
    // that notice.
    _isShowing = false;
    Notify(AdNotice::Closed);
}

void SandboxAdverts::Notify(AdNotice notice, game::AdType type) const
{
    if (_listener)
        _listener(type, notice);
}

} // namespace sandbox
