/*
 * Shows the state of a running level and later swaps the goals for the reward counter. OnStarted
 * takes hold of the level data, clones a presenter for each goal and connects to the move count.
 * Changes of that count do not go straight to the labels: the handler stores a target, and a
 * routine steps the shown number towards it. StopFollowing cuts the connections, and Hide calls it
 * before the base class starts hiding. ActivateMoneyPanel brings up the reward panel, whose number
 * AnimationMoneyCounter runs. The remaining getters hand out positions and nodes for effects and
 * tutorials.
 */
#include "gamefield/view/hud/match3_goals_panel_controller.h"

#include "core/hub.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/hud/icon_pulse.h"
#include "gamefield/view/hud/match3_goal_presenter.h"
#include "gamefield/view/mascots/kakadu_helper.h"
#include "model/state/user_data.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float MoveCountdownSeconds = 0.1f;
constexpr float MoneyPanelDelaySeconds = 0.8f;
constexpr float MoneyPanelGrowSeconds = 1;
constexpr float MoneyCountSeconds = 1;
constexpr int CoinFlashBeats = 3;
constexpr float CoinFlashSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(Match3GoalsPanelController);

void Match3GoalsPanelController::Describe(Fields<Match3GoalsPanelController>& fields)
{
    fields.Required("movesCounter", &Match3GoalsPanelController::_movesCounter);
    fields.Required("fewMovesCounter", &Match3GoalsPanelController::_fewMovesCounter);
    fields.Required("levelCounter", &Match3GoalsPanelController::_levelCounter);
    fields.Required("turnsPanel", &Match3GoalsPanelController::_turnsPanel);
    fields.Required("goalsPanel", &Match3GoalsPanelController::_goalsPanel);
    fields.Required("goalPrefab", &Match3GoalsPanelController::_goalPrefab);
    fields.Required("helperChipIcon", &Match3GoalsPanelController::_helperChipIcon);
    fields.Required("moneyPanel", &Match3GoalsPanelController::_moneyPanel);
    fields.Required("moneyImage", &Match3GoalsPanelController::_moneyImage);
    fields.Required("moneyCountText", &Match3GoalsPanelController::_moneyCountText);
    fields.Required("kakadu", &Match3GoalsPanelController::_kakadu);
}

void Match3GoalsPanelController::OnStarted()
{
    _levelData = User().LevelData;
    // The presenters hold pointers to these goals, so the goals must stay at the same place in
    // memory while a presenter uses them.
    for (GoalData& goal : _levelData->goals)
        _goalPresenters.emplace_back(_goalPrefab->Clone(goal, _goalsPanel->GetNode()));

    _levelData->MovesCountChange.Connect(this, &Match3GoalsPanelController::UpdateMovesCounterHandler);
    // The first count bypasses the handler and sets _currentMovesCounter directly. If that field
    // stayed at 0, the first lost move would look like a gain.
    UpdateMovesCounter(_levelData->MovesCount());
    _levelCounter->SetText(std::to_string(User().NextMatch3Level()));
    _kakadu->Follow(*_levelData);
}

void Match3GoalsPanelController::StopFollowing()
{
    // Needs _levelData, so OnStarted must have run. A countdown that is already under way is not
    // stopped here; it ends at the last target received.
    _levelData->MovesCountChange.Disconnect(this, &Match3GoalsPanelController::UpdateMovesCounterHandler);
    for (const auto& presenter : _goalPresenters)
        if (presenter)
            presenter->StopFollowing();
}

Task<> Match3GoalsPanelController::Hide()
{
    StopFollowing();
    return BaseUIController::Hide();
}

void Match3GoalsPanelController::UpdateMovesCounter(int movesLeft)
{
    // A count of 6 goes to the normal label, 5 to the warning one. The hidden label keeps its old
    // text until it is needed again.
    const bool few = movesLeft <= LowMovesAmount;
    (few ? _fewMovesCounter : _movesCounter)->SetText(std::to_string(movesLeft));
    _movesCounter->SetActive(!few);
    _fewMovesCounter->SetActive(few);
    _currentMovesCounter = movesLeft;
}

void Match3GoalsPanelController::UpdateMovesCounterHandler(int movesLeft)
{
    // While a countdown runs, just the target changes, because the loop reads it again at each
    // step. A second routine beside it would make the number fall too fast.
    _targetMovesCounter = movesLeft;
    if (!_counterUpdateCoroutine.IsRunning())
        _counterUpdateCoroutine = StartRoutine(DelayedUpdateMovesCounter());
}

/// Moves that are gained show at once; those that go are counted off one by one.
Routine Match3GoalsPanelController::DelayedUpdateMovesCounter()
{
    while (_currentMovesCounter != _targetMovesCounter) {
        // From 10 to 7 this shows 9, 8 and 7; from 3 to 8, max(8, 2) gives 8 in one step.
        UpdateMovesCounter(std::max(_targetMovesCounter, _currentMovesCounter - 1));
        co_await Wait(MoveCountdownSeconds);
    }
}

void Match3GoalsPanelController::ActivateMoneyPanel()
{
    _goalsPanel->SetActive(false);
    // Scaled to nothing before it is activated, or the panel would stand there at full size during
    // the delay of the tween. OutBack grows a little past the full size and then settles.
    _moneyPanel->SetLocalScale(0);
    _moneyPanel->SetActive(true);
    tween::Scale(_moneyPanel, 1.f, MoneyPanelGrowSeconds).After(MoneyPanelDelaySeconds).Eased(engine::Ease::OutBack);
}

void Match3GoalsPanelController::AnimationMoneyCounter(MoneyData& rewardMoney)
{
    rewardMoney.MoneyAmountChanged.Connect(this, [this](int, int amount) { ShowMoney(amount); });

    // The bonus turn may add coins before the count has ended, so the amount is read anew at every step.
    ShowMoney(0);
    // With 25 coins, halfway gives 12.5, which lround turns into 13, and the end gives 25.
    // rewardMoney is captured by reference, so it must outlive the tween.
    tween::Float(this, 0, 1, MoneyCountSeconds, [this, &rewardMoney](float share) {
        ShowMoney(int(std::lround(share * float(rewardMoney.Value()))));
    });
    FlashIcon(*_moneyImage, CoinFlashBeats, CoinFlashSeconds);
}

void Match3GoalsPanelController::ShowMoney(int amount)
{
    ShowAmount(*_moneyCountText, amount);
}

Node* Match3GoalsPanelController::GetTutorialElement(std::string_view target)
{
    if (target == "movesCounter")
        return &MovesCounter();
    if (target == "goalsPanel")
        return &_goalsPanel->GetNode();
    return target == "coinPanel" ? &CoinImage() : nullptr;
}

Vec3 Match3GoalsPanelController::GetGoalPresenterCoords(GOAL_TYPE type, int color) const
{
    // The colour is compared for COLOR goals alone, and the first match wins. Without a match the
    // result is the origin, which a caller cannot tell from a real position.
    for (const auto& presenter : _goalPresenters)
        if (const GoalData& goal = presenter->Goal();
            goal.type == type && (type != GOAL_TYPE::COLOR || goal.color == color))
            return presenter->IconPosition();
    return Vec3(0);
}

Vec3 Match3GoalsPanelController::GetHelperColorCoords() const
{
    return _helperChipIcon->Position();
}

Vec3 Match3GoalsPanelController::GetMoneyPanelCoords() const
{
    return _moneyPanel->Position();
}

Node& Match3GoalsPanelController::MovesCounter() const
{
    return *_turnsPanel;
}

Node& Match3GoalsPanelController::CoinImage() const
{
    return _moneyImage->GetNode();
}

} // namespace game
