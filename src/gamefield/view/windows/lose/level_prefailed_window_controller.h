#pragma once

#include "gui/base_ui_controller.h"
#include "gui/window.h"

#include <functional>
#include <memory>

namespace game {

class LevelData;
class LevelPrefailedEventsPanel;
class Match3GoalPresenter;

/// The argument of the windows `LevelPreFailed` and `QuitLevel`: what giving up does. May be empty.
using GiveUpAction = std::function<void()>;

/// Offers more moves, when they have run out or when the player wants to quit. One who declines is first warned of what
/// the running events would lose.
class LevelPrefailedWindowController final : public BaseUIControllerWith<GiveUpAction> {
public:
    static void Describe(Fields<LevelPrefailedWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;
    /// Also takes the argument with which the window comes back from the bank.
    Task<> ShowWith(std::any argument, WindowReceiver receiver) override;

private:
    enum class Stage { Offer, ProgressWarning, RewardWarning };

    void OnCreated() override;
    void HandleArguments(GiveUpAction giveUp) override { _giveUpCallback = std::move(giveUp); }

    std::string_view Place() const;
    void ShowOffer();
    void OnContinue();
    void Decline(std::string_view action);
    void ProcessNextPanel();
    bool WarnOfProgress();
    bool WarnOfReward();
    void ShowStage(Stage stage);
    void GiveUp();
    void HideWithLoss();

    Window _thisWindow = Window::LevelPreFailed;
    // A template shows those that it needs.
    Ref<Button> _giveUpButton;
    Ref<Button> _closeButton;
    Ref<Button> _continueButton;
    Ref<Button> _quitCloseButton;
    Ref<Button> _quitContinueButton;
    Ref<Node> _goalsPanel;
    Ref<Match3GoalPresenter> _goalPrefab;
    Ref<Label> _price;
    Ref<Label> _movesCountTextField;
    Ref<Node> _penaltyImage;
    Ref<Node> _talwyn;
    Ref<LevelPrefailedEventsPanel> _eventPanel;

    std::shared_ptr<LevelData> _level;
    GiveUpAction _giveUpCallback;
    Stage _stage = Stage::Offer;
    bool _isAfterBank = false;
};

} // namespace game
