#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_event.h"

#include <functional>

namespace engine {
class VideoPlayer;
}

namespace game {

/// Shows the introductory film. A tap brings up a hint, and a second tap while the hint is still coming up ends the
/// film; so does its end. Either way the action given is called, the film is noted as seen, and the view destroys
/// itself.
class StartCartoonController final : public Component, public engine::IPointerClickHandler {
public:
    using Action = std::function<void()>;

    static void Describe(Fields<StartCartoonController>& fields);

    /// Plays the film for `camera`; `action` may be empty.
    void Init(Action action, Camera& camera);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnCompleted(Action action);

    Ref<engine::VideoPlayer> _videoPlayer;
    Ref<CanvasGroup> _skipText;
    int _clickCount = 0;
    Action _afterClickAction;
    engine::Sequence _hint;
};

} // namespace game
