#pragma once

#include "gui/base_ui_controller.h"
#include "gui/window_receiver.h"

namespace game {

class PuzzleController;

/// The window of the jigsaw, opened with the address of a puzzle's template. The game ends once: by the picture
/// coming together, which pays the reward, or by a confirmed skip, which pays nothing; whichever comes first. Either
/// way the picture settles, gleams and is shown whole before the player taps on.
class PuzzleWindowController final : public BaseUIControllerWith<std::string>, public IWindowClosedCallbackReceiver {
public:
    /// The reward model's id, the same for every jigsaw.
    static constexpr const char* RewardId = "alksdjhflkajhsdfkjhasldkjfhkj";
    /// Hard currency, whatever the puzzle.
    static constexpr int Reward = 50;

    enum class Stage { Playing, Ending, Leaving };

    static void Describe(Fields<PuzzleWindowController>& fields);

    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;

    Stage CurrentStage() const { return _stage; }
    PuzzleController* Puzzle() const { return _puzzle.Get(); }

private:
    void HandleArguments(std::string puzzleId) override;
    void OnDestroyed() override;

    void ReleasePuzzle();
    void Skip();
    void EndGame(bool withReward);
    void ShowCompletion(bool withReward);
    void GetReward();
    Routine HideWithPreloader();

    Ref<Label> _completedText;
    Ref<CanvasGroup> _continueHint;
    Ref<Button> _completePanel;
    Ref<Button> _skipButton;
    Ref<Node> _board;
    Ref<PuzzleController> _puzzle;
    Stage _stage = Stage::Playing;
    std::string _puzzleId;
};

} // namespace game
