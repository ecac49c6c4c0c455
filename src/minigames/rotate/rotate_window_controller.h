#pragma once

#include "meta/story/tutorial/tutorial_window_target.h"
#include "minigames/picture_game_window.h"
#include "model/minigames/rotate_minigame_model.h"

namespace game {

class RotateController;

/// The window of the rotate puzzle, opened with the id of its game. The picture coming together pays the reward, a
/// confirmed skip pays nothing.
class RotateWindowController final : public PictureGameWindow, public ITutorialWindowTarget {
public:
    /// The reward model's id, the same for every rotate puzzle.
    static constexpr const char* RewardId = "alksdjhflkajhsdfkjhasldkjfhkj";

    static void Describe(Fields<RotateWindowController>& fields);

    Node* GetTutorialElement(std::string_view elementName) override;

    RotateController* Puzzle() const { return _puzzle.Get(); }

private:
    void HandleArguments(std::string puzzleId) override;
    void OnDestroyed() override;

    Window OwnWindow() const override { return Window::RotateMiniGame; }
    void OnEnd(bool withReward) override;

    void LoadPuzzle();
    void ReleasePuzzle();
    void ShowCompletion();

    Ref<Label> _completedText;
    Ref<CanvasGroup> _continueText;
    Ref<Button> _completePanel;
    Ref<Button> _skipButton;
    Ref<Image> _backgroundImg;
    Ref<Node> _board;
    /// The title and how to play, which go when the game ends.
    Ref<Node> _playing;
    Color _darkBackgroundColor{0.45f, 0.45f, 0.5f, 1};
    std::optional<RotateMinigameModel> _rotateMinigame;
    Ref<RotateController> _puzzle;
};

} // namespace game
