/*
 * Grows and shrinks a speech bubble by tweening the scale of its body. Both ways of showing it and
 * the hiding go through one play step, which holds the single running animation. The active flag
 * changes at the call and does not wait for the tween, so it tells what was last asked for, not
 * what is on screen.
 */
#include "minigames/investigation/speech_bubble.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

#include <cmath>

namespace game::investigation {

REGISTER_COMPONENT(SpeechBubble);

void SpeechBubble::Describe(Fields<SpeechBubble>& fields)
{
    fields.Required("text", &SpeechBubble::_text);
    fields.Required("body", &SpeechBubble::_body);
    fields.Required("tail", &SpeechBubble::_tail);
    fields.Required("host", &SpeechBubble::_host);
    fields.Add("seconds", &SpeechBubble::_seconds);
}

const std::string& SpeechBubble::Text() const
{
    return _text->Text();
}

void SpeechBubble::Show(std::string phrase, InvestigationModel::Phrase::Position side, std::function<void()> onComplete)
{
    _text->SetTerm(std::move(phrase));
    SetPosition(side);
    GetNode().SetActive(true);
    _isActive = true;
    // The body starts from nothing, so a new phrase grows in full even if the bubble was already
    // standing.
    _body->SetLocalScale(0);
    Play(true, std::move(onComplete));
}

// Unlike the other overload, this one keeps the side and the body's present scale, so a bubble
// caught halfway through shrinking grows on from there.
void SpeechBubble::Show(std::function<void()> onComplete)
{
    _isActive = true;
    if (_text->Text().empty()) {
        if (onComplete)
            onComplete();
        return;
    }
    GetNode().SetActive(true);
    Play(true, std::move(onComplete));
}

void SpeechBubble::Hide()
{
    _isActive = false;
    if (GetNode().IsActiveSelf())
        Play(false, nullptr);
}

void SpeechBubble::Play(bool forwards, std::function<void()> onComplete)
{
    // The earlier tween goes first, or a quick hide after a show would leave two tweens pulling
    // the same scale towards 0 and 1.
    _animation.Kill();
    _animation = engine::tween::Scale(_body, forwards ? 1.f : 0.f, _seconds)
                     .Eased(forwards ? engine::Ease::OutBack : engine::Ease::InBack)
                     .OnComplete([onComplete = std::move(onComplete)] {
                         if (onComplete)
                             onComplete();
                     });
}

void SpeechBubble::SetPosition(InvestigationModel::Phrase::Position side)
{
    // The bubble stands beside the host on that side; its tail turns towards the host.
    const bool right = side == InvestigationModel::Phrase::Position::Right;
    const Vec2 at = GetNode().AnchoredPosition();
    // Taking the absolute value first makes the call repeatable: an x of -120 becomes 120 for the
    // right, stays 120 if asked again, and returns to -120 for the left.
    GetNode().SetAnchoredPosition({right ? std::abs(at.x) : -std::abs(at.x), at.y});
    for (Node* mirrored : {_tail.Get(), _host.Get()}) {
        const Vec2 place = mirrored->AnchoredPosition();
        mirrored->SetAnchoredPosition({right ? std::abs(place.x) : -std::abs(place.x), place.y});
        mirrored->SetLocalScale(Vec3(right ? -1.f : 1.f, 1, 1));
    }
}

} // namespace game::investigation
