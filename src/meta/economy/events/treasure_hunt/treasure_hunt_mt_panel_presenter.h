#pragma once

#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"
#include "model/config/events_model.h"

namespace engine {
class ClipPlayer;
struct Sprite;
} // namespace engine

namespace game {

/// The stage from which the goals of a won level fly to the treasure hunt's icon. Its template is
/// "TreasureHuntMTPanel".
class TreasureHuntMTPanelPresenter final : public BaseUIController {
public:
    static void Describe(Fields<TreasureHuntMTPanelPresenter>& fields);

    /// Makes that many flying goals. Like the big picture, they start unseen.
    void Init(TreasureHuntEventGoalType goalType, int goalsCount);

    // Each is a step for the caller's own sequence.
    engine::Tween ShowGlow();
    engine::Tween HideGlow();
    engine::Tween ShowBigImage();
    engine::Tween HideBigImage();

    void ShowRewardText();
    bool IsRewardTextShowed() const;

    /// Asks for the tap that collects the rewards, or stops asking.
    void ShowTapHint(bool shown);

    const std::vector<Ref<Image>>& GoalImages() const { return _goalImages; }

    Signal<> OnTapEvent;

private:
    void OnCreated() override;

    std::map<TreasureHuntEventGoalType, std::shared_ptr<const engine::Sprite>> _prototypeSprites;
    Ref<Image> _goalPrototype;
    Ref<Node> _container;
    Ref<Image> _goalBigImage;
    Ref<CanvasGroup> _glow;
    Ref<Button> _tapToContinue;
    Ref<Node> _tapHint;
    Ref<engine::ClipPlayer> _rewardTextAnimation;
    std::vector<Ref<Image>> _goalImages;
};

} // namespace game
