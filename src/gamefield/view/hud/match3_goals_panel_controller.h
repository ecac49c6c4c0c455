#pragma once

#include "gamefield/view/effects/hud_targets.h"
#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

#include <memory>
#include <vector>

namespace engine {
class VerticalLayout;
} // namespace engine

namespace game {

class KakaduHelper;
class LevelData;
class Match3GoalPresenter;
class MoneyData;

/// The left column of a level: its number, the moves left and the goals, which give way to the reward at the win.
class Match3GoalsPanelController final : public BaseUIController,
                                         public IGoalsPanelTargets,
                                         public ITutorialWindowTarget {
public:
    /// From here down, the moves are shown as a warning.
    static constexpr int LowMovesAmount = 5;

    static void Describe(Fields<Match3GoalsPanelController>& fields);

    void ActivateMoneyPanel();
    /// Counts up to the reward, and follows it from then on.
    void AnimationMoneyCounter(MoneyData& rewardMoney);

    /// Knows "movesCounter", "goalsPanel" and "coinPanel".
    Node* GetTutorialElement(std::string_view target) override;

    Vec3 GetGoalPresenterCoords(GOAL_TYPE type, int color) const override;
    Vec3 GetHelperColorCoords() const override;
    Vec3 GetMoneyPanelCoords() const override;
    Node& MovesCounter() const override;
    Node& CoinImage() const override;

    /// Keeps what it shows from now on, whatever happens to the level: it is reset when its field is taken down,
    /// while the panel still moves away.
    void StopFollowing();
    Task<> Hide() override;

private:
    void OnStarted() override;

    void UpdateMovesCounter(int movesLeft);
    void UpdateMovesCounterHandler(int movesLeft);
    Routine DelayedUpdateMovesCounter();
    void ShowMoney(int amount);

    Ref<Label> _movesCounter;
    Ref<Label> _fewMovesCounter;
    Ref<Label> _levelCounter;
    Ref<Node> _turnsPanel;
    Ref<engine::VerticalLayout> _goalsPanel;
    Ref<Match3GoalPresenter> _goalPrefab;
    Ref<Node> _helperChipIcon;
    Ref<Node> _moneyPanel;
    Ref<Image> _moneyImage;
    Ref<Label> _moneyCountText;
    Ref<KakaduHelper> _kakadu;

    /// Kept for the presenters, which point at its goals.
    std::shared_ptr<LevelData> _levelData;
    std::vector<Ref<Match3GoalPresenter>> _goalPresenters;
    int _currentMovesCounter = 0;
    int _targetMovesCounter = 0;
    RoutineHandle _counterUpdateCoroutine;
};

} // namespace game
