#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// Plays the introductory clip on the desktop. A tap shows a hint, and another while that shows skips the rest. Either
/// way the player closes once, and destroys itself.
class EditorPlayer final : public Component {
public:
    static void Describe(Fields<EditorPlayer>& fields);

    Signal<> SkipEvent;
    Signal<> EndEvent;
    Signal<> OnCloseEvent;

private:
    void OnCreated() override;
    Routine PlayVideo();
    void HandleTap();
    void CompletePlay();

    Ref<engine::ClipPlayer> _player;
    Ref<Button> _skipButton;
    Ref<CanvasGroup> _skipText;
    engine::Sequence _skipSequence;
};

} // namespace game
