#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/minigames/investigation_model.h"

namespace game::investigation {

/// The host's one bubble in the investigation, spoken from the left or the right of the screen.
class SpeechBubble final : public Component {
public:
    static void Describe(Fields<SpeechBubble>& fields);

    /// Speaks a phrase, a term, from a side; `onComplete` runs once the bubble stands.
    void Show(std::string phrase, InvestigationModel::Phrase::Position side, std::function<void()> onComplete);
    /// Shows the current text again, or runs `onComplete` at once when there is none.
    void Show(std::function<void()> onComplete);
    void Hide();

    bool IsActive() const { return _isActive; }
    const std::string& Text() const;

private:
    void SetPosition(InvestigationModel::Phrase::Position side);
    void Play(bool forwards, std::function<void()> onComplete);

    Ref<Label> _text;
    Ref<Node> _body;
    Ref<Node> _tail;
    Ref<Node> _host;
    float _seconds = 0.25f;
    engine::Tween _animation;
    bool _isActive = false;
};

} // namespace game::investigation
