/*
 * Keeps an icon's timer label up to date and gives the icon a delayed entrance. Subclasses call
 * Appear from Init, which sets the label through Update and then, if there is a clip, starts
 * PlayEntrance. Update asks the virtual GetTimeLeft and hands over to the virtual ShowTimesUp at
 * zero or below.
 */
#include "meta/economy/events/icons/offer_icon_presenter.h"

#include "core/time_utility.h"
#include "engine/assets/assets.h"
#include "engine/clips/clip_player.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr double EntranceDelaySeconds = 0.5;

} // namespace

void OfferIconPresenter::Describe(Fields<OfferIconPresenter>& fields)
{
    fields.Add("iconAnimation", &OfferIconPresenter::_iconAnimation);
    fields.Add("timer", &OfferIconPresenter::_timer);
    fields.Add("icon", &OfferIconPresenter::_icon);
}

void OfferIconPresenter::Appear()
{
    Update();
    if (_iconAnimation)
        PlayEntrance();
}

Task<> OfferIconPresenter::PlayEntrance()
{
    SetActive(false);
    co_await Delay(EntranceDelaySeconds);
    // The icon may be destroyed during the half second, so this comes before any member is
    // touched.
    if (IsDestroyed())
        co_return;
    SetActive(true);
    _iconAnimation->Play("animation");
}

void OfferIconPresenter::Update()
{
    if (!_timer)
        return;
    if (const std::int64_t left = GetTimeLeft(); left > 0)
        _timer->SetText(TimeUtility::FormatMillisecondsToDaysOrHours(left));
    else
        ShowTimesUp();
}

void SetSpriteIfFound(Image& image, std::string_view sprite)
{
    if (auto found = engine::Assets::Current().FindSprite(sprite))
        image.SetSprite(std::move(found));
    else
        Log::Error("An icon has no picture \"{}\"", sprite);
}

void EventIconPresenter::ShowTimesUp()
{
    _timer->SetTerm("Ruler_TimesUp");
}

} // namespace game
