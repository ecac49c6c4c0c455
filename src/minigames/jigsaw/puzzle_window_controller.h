#pragma once

#include "minigames/picture_game_window.h"

namespace game {

class PuzzleController;

/// The window of the jigsaw, opened with the address of a puzzle's template. The picture coming together pays the
/// reward, a confirmed skip pays nothing. Either way the picture settles, gleams and is shown whole before the player
/// taps on.
class PuzzleWindowController final : public PictureGameWindow {
public:
    /// The reward model's id, the same for every jigsaw.
    static constexpr const char* RewardId = "alksdjhflkajhsdfkjhasldkjfhkj";
    /// Hard currency, whatever the puzzle.
    static constexpr int Reward = 50;

    static void Describe(Fields<PuzzleWindowController>& fields);

    PuzzleController* Puzzle() const { return _puzzle.Get(); }

private:
    void HandleArguments(std::string puzzleId) override;
    void OnDestroyed() override;

    Window OwnWindow() const override { return Window::PuzzleMiniGame; }
    void OnEnd(bool withReward) override;

    void ReleasePuzzle();
    void ShowCompletion(bool withReward);
    void GetReward();

    Ref<Label> _completedText;
    Ref<CanvasGroup> _continueText;
    Ref<Button> _completePanel;
    Ref<Button> _skipButton;
    Ref<Node> _board;
    Ref<PuzzleController> _puzzle;
};

} // namespace game
