#pragma once

#include "gamefield/rules/model/booster_types.h"
#include "meta/story/tutorial/overlay/tutorial_bubble_controller.h"
#include "meta/story/tutorial/overlay/tutorial_holes.h"
#include "meta/story/tutorial/overlay/tutorial_pointers.h"
#include "meta/story/tutorial/tutorial_forwarding.h"

namespace game {

class BoosterHintPresenter;
class Building;

/// The overlay on which every tutorial step is shown: a dim screen with holes in it, a hand, an arrow, a speech bubble
/// and the card of a booster. It catches no touch itself, but tells its callbacks what lies under each.
class TutorialViewController final : public Component {
public:
    using StepHighlight = TutorialModel::StepHighlight;
    using GuiCallback = std::function<void(const TutorialTargets&, const TutorialHits&)>;
    /// With the highlighted object and the building under the press.
    using WorldCallback = std::function<void(Node*, Building*)>;

    struct GuiCallbacks {
        GuiCallback click; ///< On release.
        GuiCallback down;
        GuiCallback up;
    };

    /// From a highlight's appearing to the end of its `enableInputAfterAnim`.
    static constexpr double AppearSeconds = 0.5;

    static void Describe(Fields<TutorialViewController>& fields);

    void ShowBlackScreen(float alpha);
    void HideBlackScreen() { ShowBlackScreen(0); }

    /// Queues the highlight's pointers, and after `delay` opens its hole and starts to report touches.
    Task<> ShowGuiHighlight(Ref<Node> target, StepHighlight::GuiHighlight highlight, float delay,
                            GuiCallbacks callbacks = {});
    /// One picture of several elements; there is no such thing for other shapes than `none`.
    void ShowGuiHightlights(const std::vector<GuiTutorHighlight>& elements, HighlightShape shape, Vec2 commonOffset);
    /// Without `needClone` the overlay takes `target` over, and destroys it in `Clear`.
    Task<> ShowWorldHighlight(Ref<Node> target, bool needClone, StepHighlight::WorldHighlight highlight,
                              WorldCallback callback);
    /// Only queues its pointers.
    void ShowGeometryHighlight(const StepHighlight::GeometryHighlight& highlight);
    void ShowGamefieldHightlight(const GameFieldGeometricUtil& geometry, const std::vector<int>& indexes, float scale,
                                 Vec2 offset);

    TutorialPointers& Pointers() const { return *_pointers; }
    /// Shows the pointers that are queued after `delay`.
    Task<> ShowPointers(float delay);

    void ShowBubble(const TutorialBubble& bubble);
    void HideBubble();

    void ShowBoosterHint(GamefieldBoosterType type);
    void BoosterHide();
    void HideBoosterHint();

    /// No touch is reported until `EnableInputAfter` or `Clear`.
    void DisableInput() { _inputEnabled = false; }
    /// Ends the deafness that `highlight` asked for, if it did.
    void EnableInputAfter(const StepHighlight& highlight, double seconds = AppearSeconds);
    /// Hears any tap: on the press, or after the click while an element is highlighted.
    void SoftStepCallback(std::function<void()> callback) { _softCallback = std::move(callback); }

    /// The elements that a tap is handed on to although the interface is off; none while touches are not reported.
    TutorialTargets HandedOnTargets() const;

    /// Drops all that a step has shown, asked for or is still waiting to show, but for the bubble and the card.
    void Clear();

private:
    void Update() override;
    void ReportPress(const TutorialHits& hits);
    void ReportRelease(const TutorialHits& hits);
    Task<> EnableInput(double afterSeconds);

    template <class Hole>
    Hole& AddCopy(const Hole& prototype);

    Ref<Image> _blackScreen;
    Ref<TutorialGameFieldHole> _gameFieldHole;
    Ref<TutorialGuiHole> _guiHole;
    Ref<TutorialWorldHole> _worldHole;
    Ref<TutorialPointers> _pointers;
    Ref<TutorialBubbleController> _bubble;
    Ref<TutorialBubbleController> _bubbleWithCharacter;
    Ref<BoosterHintPresenter> _boosterHintPresenter;

    std::vector<Ref<TutorialBaseHole>> _holeCopies;
    GuiCallbacks _guiCallbacks;
    TutorialTargets _guiTargets;
    WorldCallback _worldCallback;
    Ref<Node> _worldTarget;
    std::function<void()> _softCallback;
    bool _inputEnabled = true;
    engine::Cancellation _waits;
};

} // namespace game
