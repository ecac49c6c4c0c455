#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

#include <functional>
#include <optional>

namespace engine {
class TweenAnimation;
}

namespace game {

class IHaveCollider;

/// A speech bubble that stays over somebody or something in the world. It can be shown again after it has hidden.
class SpeechBubblePresenter final : public Component, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<SpeechBubblePresenter>& fields);

    /// Without a duration it stays until `Hide`.
    void Show(const IHaveCollider& bearer, std::string_view title = {}, std::optional<std::string> body = {},
              std::optional<float> durationInSeconds = {}, std::function<void()> onClickAction = {});
    void Hide();

    /// The node that it follows.
    const Ref<Node>& Bearer() const { return _bearer; }

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void LateUpdate() override;

    Ref<engine::TweenAnimation> _animator;
    Ref<Label> _title;
    Ref<Label> _body;

    Ref<Node> _bearer;
    float _height = 0;
    std::optional<double> _hideTime;
    std::function<void()> _onClickAction;
};

} // namespace game
