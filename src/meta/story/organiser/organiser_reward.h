#pragma once

#include "core/base_controller.h"
#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"
#include "meta/economy/rewards/present_presenter.h"

namespace engine {
class TweenAnimation;
}

namespace game {

struct DayGoal;
class OrganiserRewardPanel;
class RewardModel;

/// The argument of the organiser's reward panel: the present that left the goal's block, and the goal.
struct OrganiserRewardParams {
    Ref<PresentPresenter> OrganiserRewardPresenter;
    const DayGoal* CurrentDayGoal = nullptr;
};

/// The prize of a finished day goal: the HUD gives way to the host presenting the goal's picture, while the present
/// flies in and the reward window shows what it held. The reward is credited as the step begins.
class OrganiserMTController final : public BaseController {
public:
    /// The reward of a goal that has none of its own.
    static std::shared_ptr<RewardModel> FillerReward();

    /// Runs the step. It holds itself and the present until the panel has closed.
    static Task<> Show(OrganiserRewardParams params);

private:
    explicit OrganiserMTController(OrganiserRewardParams params) : _organiserRewardParams(std::move(params)) {}
    Task<> Run();

    OrganiserRewardParams _organiserRewardParams;
    Ref<OrganiserRewardPanel> _rewardPanel;
};

/// The host with a finished goal's picture, its title and its story typed out. The first press skips to the end;
/// the next one closes it.
class OrganiserRewardPanel final : public BaseUIControllerWith<OrganiserRewardParams> {
public:
    static void Describe(Fields<OrganiserRewardPanel>& fields);

    /// The two control points of the present's flight and its end, in the world.
    PresentPresenter::BezierPoints GetPointsForReward() const;
    void StartAnimation();

private:
    void HandleArguments(OrganiserRewardParams params) override;
    void Update() override;
    Routine Animate();
    Task<> Type(Ref<Label> label, float seconds);
    void Skip();

    std::vector<Ref<Node>> _rewardBezierPoints;
    Ref<Node> _targetRewardPosition;
    Ref<Node> _maevin;
    Ref<engine::TweenAnimation> _maevinAnimation;
    Ref<engine::TweenAnimation> _bubbleParent;
    Ref<engine::TweenAnimation> _lineAnimation;
    Ref<engine::TweenAnimation> _imageAnimation;
    Ref<engine::TweenAnimation> _solvedIconAnimation;
    Ref<Image> _solveImage;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;

    const DayGoal* _dayGoal = nullptr;
    std::vector<engine::Tween> _tweens;
    RoutineHandle _animationSequence;
    bool _animationComplete = false;
    bool _isSkippable = true;
    bool _isCompleted = false;
};

} // namespace game
