#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "gui/window.h"
#include "model/story/scenario_steps.h"

#include <functional>
#include <map>

namespace engine {
struct Sprite;
}

namespace game {

class HoldButton;
class UIMoveComponent;

/// What the black screen shows: a term typed out on it, and the seconds of its fade.
struct BlackScreenArgument {
    std::string Text;
    float Duration = 0;
};

struct SplitScreenArgument {
    using ImgArgument = ScenarioStepModel::SplitScreenStep::SplitScreenImg;

    std::vector<ImgArgument> Images;
    float Duration = 0;
};

/// Base of the full-screen layers that scenarios put over the world. A screen destroys itself when it is hidden.
class ScenarioUI : public Component {
public:
    static void Describe(Fields<ScenarioUI>& fields);

    bool IsShow() const { return _isShow; }

protected:
    /// Takes taps from now on.
    void Open();
    /// Takes none any more, and destroys the screen.
    void Close();

    CanvasGroup& Group() const { return *_canvasGroup; }

private:
    Ref<CanvasGroup> _canvasGroup;
    bool _isShow = false;
};

/// Bars that slide over the top and bottom of the screen while a scenario plays, with a button that skips it when
/// held.
class CinemaModeController final : public ScenarioUI {
public:
    static void Describe(Fields<CinemaModeController>& fields);

    void Show();
    void Hide();

private:
    void OnCreated() override;
    engine::Sequence Slide(float direction);
    void OnWindowShown(Window window);
    void OnWindowHidden(Window window);
    void KeepSkipInReach();
    Task<> Skip();

    std::vector<Ref<UIMoveComponent>> _animationComponents;
    Ref<HoldButton> _skipButton;
    /// The button's own canvas, and its order among the canvases when it rests with the bars.
    Ref<Canvas> _skipCanvas;
    int _skipRestingOrder = 0;
    bool _hideStarted = false;
};

/// The black screen: a fade to black, with a line typed out on it.
class ScenarioScreenWindowController final : public ScenarioUI {
public:
    static void Describe(Fields<ScenarioScreenWindowController>& fields);

    void Show(const BlackScreenArgument& argument, std::function<void()> callback);
    void Hide(const BlackScreenArgument& argument, std::function<void()> callback);

private:
    void Restart(engine::Sequence sequence, std::function<void()> callback);

    Ref<Label> _text;
    engine::Sequence _sequence;
};

/// One picture over the whole screen.
class PictureScreenController final : public ScenarioUI {
public:
    void Show(std::shared_ptr<const engine::Sprite> picture, float duration);
    void Hide(float duration);

private:
    void OnCreated() override;

    Ref<Image> _image;
};

/// The transparent margins of the split screen's pictures, by picture name.
struct ImageAdditionalTransparentParams {
    static void Describe(Fields<ImageAdditionalTransparentParams>& fields);

    /// (0, 0) for a picture without an entry.
    Vec2 GetSplitScreenItemAdditionalSize(const std::string& picture) const;

    std::map<std::string, Vec2> _additionalSizes;
};

/// Pictures side by side in a wide strip, each sliding into its place. It closes itself after its time.
class SplitScreenModeController final : public ScenarioUI {
public:
    static void Describe(Fields<SplitScreenModeController>& fields);

    /// The widest strip, as a ratio of width to height.
    static constexpr float StripAspect = 13.0f / 6.0f;

    void Show(const SplitScreenArgument& argument);
    /// With `force`, at once; otherwise after a fade.
    void Hide(bool force);

private:
    void Fit();
    Routine HideAfter(float seconds);

    Template _splitScreenPrefab;
    Ref<Node> _imagesParent;
    ImageAdditionalTransparentParams _additionalTransparentParams;
    bool _hideStarted = false;
};

} // namespace game
