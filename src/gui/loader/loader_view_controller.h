#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class ClipPlayer;
}

namespace game {

enum class GlobalEffectType;

/// The loader's two looks: the loading screen, whose bar creeps on by itself until the real loading is complete, and
/// the curtains that close and open between two scenes.
class LoaderViewController final : public Component {
public:
    static void Describe(Fields<LoaderViewController>& fields);

    void SetLoadingElementsActive(bool active);
    void SetTop(bool top) { _top = top; }

    /// The real loading is complete: the bar runs to its end.
    void StopLoading();

    /// Takes the loading screen away, for the curtains.
    void HideLogo();
    void PlayStartAnimation(GlobalEffectType effect);

    /// Uncovers the game, and then destroys the view.
    Task<> LoadEnd(GlobalEffectType effect);

    /// Whether the loading screen hides all that lies beneath it, so that neither the world nor the HUD need be drawn
    /// there: while it is opaque, but for the one frame at the end of the loading that draws them beneath it, so that
    /// their pictures have reached the graphics card before the screen begins to fade.
    bool HidesTheWorld() const;

private:
    void OnCreated() override;
    Routine CreepOn(int startPercent);
    void MoveBar(int percent, float seconds);
    void ShowPercent(int percent);
    void PlayCurtains(std::string_view motion, GlobalEffectType effect);
    Routine NoteDrawnBeneath();

    Ref<CanvasGroup> _screen;
    Ref<Node> _progressBarObject;
    Ref<Node> _fill;
    Ref<Label> _text;
    Ref<Node> _loadingText;
    Ref<engine::ClipPlayer> _curtains;
    int _minLoadPercent = 0;
    int _maxLoadPercent = 0;

    engine::Tween _barTween;
    RoutineHandle _creeping;
    bool _top = true;
    bool _ended = false;
    bool _drawnBeneath = false;
};

} // namespace game
