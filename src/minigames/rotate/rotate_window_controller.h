#pragma once

#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"
#include "model/minigames/rotate_minigame_model.h"

namespace game {

class RotateController;

/// The window of the rotate puzzle, opened with the id of its game. The game ends once: by the picture coming
/// together, which pays the reward, or by a confirmed skip, which pays nothing; whichever comes first.
class RotateWindowController final : public BaseUIControllerWith<std::string>,
                                     public IWindowClosedCallbackReceiver,
                                     public ITutorialWindowTarget {
public:
    /// The reward model's id, the same for every rotate puzzle.
    static constexpr const char* RewardId = "alksdjhflkajhsdfkjhasldkjfhkj";

    enum class Stage { Playing, Ending, Leaving };

    static void Describe(Fields<RotateWindowController>& fields);

    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;
    Node* GetTutorialElement(std::string_view elementName) override;

    Stage CurrentStage() const { return _stage; }
    RotateController* Puzzle() const { return _puzzle.Get(); }

private:
    void HandleArguments(std::string puzzleId) override;
    void OnDestroyed() override;

    void LoadPuzzle();
    void ReleasePuzzle();
    void Skip();
    void EndGame(bool withReward);
    void ShowCompletion();
    Routine HideWithPreloader();

    Ref<Label> _completedText;
    Ref<CanvasGroup> _continueHint;
    Ref<Button> _completePanel;
    Ref<Button> _skipButton;
    Ref<Image> _backgroundImg;
    Ref<Node> _board;
    /// The title and how to play, which go when the game ends.
    Ref<Node> _playing;
    Color _darkBackgroundColor{0.45f, 0.45f, 0.5f, 1};
    std::optional<RotateMinigameModel> _rotateMinigame;
    Ref<RotateController> _puzzle;
    Stage _stage = Stage::Playing;
    std::string _puzzleId;
};

} // namespace game
