/*
 * Fills a bubble with text, keeps it over its bearer and plays its animation backwards when the
 * time runs out or `Hide` is called. `Show` sets all the state that `LateUpdate` and the click
 * handler read later.
 */
#include "gui/widgets/speech_bubble_presenter.h"

#include "engine/scene/registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/label.h"
#include "world/scene/have_collider.h"

namespace game {

REGISTER_COMPONENT(SpeechBubblePresenter);

void SpeechBubblePresenter::Describe(Fields<SpeechBubblePresenter>& fields)
{
    fields.Required("animator", &SpeechBubblePresenter::_animator);
    fields.Required("title", &SpeechBubblePresenter::_title);
    fields.Required("body", &SpeechBubblePresenter::_body);
}

void SpeechBubblePresenter::Show(const IHaveCollider& bearer, std::string_view title, std::optional<std::string> body,
                                 std::optional<float> durationInSeconds, std::function<void()> onClickAction)
{
    _bearer = bearer.ColliderTransform();
    // Height above the bearer's origin: an offset at y 5 over a bearer at y 3 gives 2, kept as the
    // bearer moves.
    _height = bearer.Offset().y - _bearer->Position().y;
    _onClickAction = std::move(onClickAction);
    // Reset on every call, so an earlier bubble's deadline cannot hide this one.
    _hideTime = durationInSeconds ? std::optional(engine::Now() + *durationInSeconds) : std::nullopt;

    _title->SetText(title);
    _body->SetText(body.value_or(""));
    _body->SetActive(body.has_value());

    SetActive(true);
    _animator->Restart();
    // Places the bubble at once, so it does not appear where it last stood.
    LateUpdate();
}

void SpeechBubblePresenter::Hide()
{
    _animator->PlayBackwards();
}

void SpeechBubblePresenter::OnPointerClick(const engine::PointerEvent&)
{
    // A copy, since the action may show the bubble anew.
    if (const auto action = _onClickAction)
        action();
}

void SpeechBubblePresenter::LateUpdate()
{
    if (!_bearer)
        return;
    GetNode().SetPosition({Vec2(_bearer->Position()) + Vec2(0, _height), 0});
    if (_hideTime && engine::Now() >= *_hideTime)
        Hide();
}

} // namespace game
