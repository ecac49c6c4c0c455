#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/story/tutorial_model.h"

namespace game {

/// The hand and the arrow of the tutorial. Each lies in a container that is put on the target and turned, and plays its
/// gesture until it is hidden. At rest both point up.
class TutorialPointers final : public Component {
public:
    using StepHighlight = TutorialModel::StepHighlight;
    using PointerConfig = StepHighlight::PointerConfig;

    /// Where the hand points, in world space, and how far from there it is held.
    struct HandPose {
        Vec3 position{0};
        float rotation = 0;
        float offset = 0;
    };

    static void Describe(Fields<TutorialPointers>& fields);

    // These queue the highlight's hand and arrow: first when `priority` is above 0, otherwise last.
    void ConfigHighlight(Node& target, const StepHighlight& highlight, int priority);
    void ConfigHighlight(Vec3 position, const StepHighlight& highlight, int priority);
    void AddArrow(PointerConfig arrow) { _arrowConfig.push_back(std::move(arrow)); }

    /// The hand taps its one target or swipes from its first to its second; the arrow visits all of its own.
    void ShowQueued();

    /// Taps twice, again and again.
    void ShowHand(HandPose pose, float scale);
    /// Swipes, again and again.
    void ShowHand(HandPose from, HandPose to, float scale);
    /// The list must not be empty.
    void ShowArrow(const std::vector<PointerConfig>& targets);

    void HideHand();
    void HideArrow();
    void HidePointers();
    /// Also empties the queues.
    void Clear();

private:
    void LateUpdate() override;

    void Queue(Ref<Node> target, Vec3 position, const StepHighlight& highlight, int priority);
    void ShowQueuedHand();
    void PlaceHand(HandPose pose, float scale, float alpha);
    void AppendPoke(float offset, float backOff, float squash);

    Ref<Node> _handContainer;
    Ref<SpriteRenderer> _hand;
    Ref<Node> _arrowContainer;
    Ref<Node> _arrow;

    std::vector<PointerConfig> _handConfig;
    std::vector<PointerConfig> _arrowConfig;
    engine::Sequence _handAnimation;
    engine::Sequence _arrowAnimation;
    /// The main canvas as it was when the queued pointers were shown; none while they are not.
    std::optional<Rect> _shownOnCanvas;
};

} // namespace game
