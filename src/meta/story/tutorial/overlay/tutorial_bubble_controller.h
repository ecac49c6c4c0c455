#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class LayoutElement;
class LayoutGroup;
class TweenAnimation;
} // namespace engine

namespace game {

/// What a bubble says, and where.
struct TutorialBubble {
    std::string localeId;
    /// The participant who speaks; empty for nobody.
    std::string personage;
    /// The bubble keeps its distance from this node. Without one, `position` is measured from the world's origin.
    Ref<Node> origin;
    Vec2 position{0};
    /// Whether `position` is in the units of the interface, and not of the world.
    bool useAnchors = false;
    float fontSize = -1; ///< Negative for the template's.
    bool centerText = false;
    float minHeight = -1; ///< 0 or less for the template's.
};

/// The tutorial's speech bubble. It grows with its text, and never leaves the screen.
class TutorialBubbleController final : public Component {
public:
    static void Describe(Fields<TutorialBubbleController>& fields);

    void ShowBubble(const TutorialBubble& bubble);
    void HideBubble() { SetActive(false); }

private:
    void NoteDefaults();
    void LateUpdate() override { Place(); }
    void ShowPersonage(const std::string& id);
    void Place();

    Ref<Label> _text;
    Ref<engine::TweenAnimation> _animation;
    Ref<engine::LayoutGroup> _layoutGroup;
    Ref<engine::LayoutElement> _layoutElement;
    Ref<Node> _icon;
    Ref<Node> _personage;

    std::optional<float> _defaultFontSize;
    float _defaultLayoutHeight = 0;
    TutorialBubble _shown;
    /// Where the origin was last seen, in world space.
    Vec2 _originPosition{0};
};

} // namespace game
