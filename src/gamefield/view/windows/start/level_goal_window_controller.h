#pragma once

#include "gui/base_ui_controller.h"

#include <vector>

namespace game {

class GoalPresenter;

/// The window `LevelGoal`: the parrot brings the goals past before the first move. It closes itself.
class LevelGoalWindowController final : public BaseUIController {
public:
    /// One step of the popup's and the parrot's way across the screen.
    struct LevelGoalAnimParams {
        static void Describe(Fields<LevelGoalAnimParams>& fields);

        Ref<Node> PopUpMoveToPos;
        Ref<Node> ParrotMoveToPos;
        float MoveTime = 0;
        float AwaitTime = 0; ///< Before the move.
    };

    static void Describe(Fields<LevelGoalWindowController>& fields);

private:
    void OnStarted() override;

    Routine HideWindowWithTimer();
    Routine HandleAnim(LevelGoalAnimParams animParams);

    Ref<GoalPresenter> _goalPresenter;
    Ref<Node> _goalPresenterPanel;
    Ref<Node> _popUpWindow;
    Ref<Node> _parrot;
    Ref<Image> _backgroundImage;
    std::vector<LevelGoalAnimParams> _animParamses;
};

} // namespace game
