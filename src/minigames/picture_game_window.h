#pragma once

#include "gui/base_ui_controller.h"
#include "gui/window.h"
#include "gui/window_receiver.h"

#include <string>

namespace game {

/// What the windows of the jigsaw and of the rotate puzzle share, both opened with the id of a picture: the game ends
/// once, by the picture coming together or by a confirmed skip, whichever comes first, and the window then goes back
/// to the world under the loading screen.
class PictureGameWindow : public BaseUIControllerWith<std::string>, public IWindowClosedCallbackReceiver {
public:
    enum class Stage { Playing, Ending, Leaving };

    Stage CurrentStage() const { return _stage; }

    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;

protected:
    /// Plays the picture's game from its start.
    void StartPlaying(std::string puzzleId);
    /// Asks the player to confirm a skip, while the game is played.
    void Skip();
    /// Ends the game, once.
    void End(bool withReward);
    Routine HideWithPreloader();

    const std::string& PuzzleId() const { return _puzzleId; }

private:
    /// The window itself, which hides at the end.
    virtual Window OwnWindow() const = 0;
    /// What the game does as it ends: settling the picture, paying, showing it whole.
    virtual void OnEnd(bool withReward) = 0;

    Stage _stage = Stage::Playing;
    std::string _puzzleId;
};

} // namespace game
