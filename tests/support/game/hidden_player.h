#pragma once

#include "model/minigames/hidden_game_model.h"
#include "support/game/game_driver.h"

#include <string_view>

namespace game {
class HiddenWindowController;
} // namespace game

namespace support {

/// Plays the open hidden-object game by pointer, as a player would: taps each thing where the map draws it and waits
/// for it to fly into its slot, presses the finish button, and taps through the end screen and the reward.
class HiddenPlayer {
public:
    /// Seconds between two finds: a burst of quick taps is refused by the game.
    static constexpr double TapPause = 1.2;

    explicit HiddenPlayer(GameDriver& game) : _game(game) {}

    /// Waits for the window, for its start dialogue to be read and for the tutorial of the first search, if it runs,
    /// to be read too.
    game::HiddenWindowController& WaitForPlay();
    /// Taps through the tutorial's steps, a step at a time.
    void ReadTutorial();
    /// Taps through the dialogue on screen, a phrase at a time.
    void ReadDialogue();

    /// Where the map draws the thing, in screen pixels; throws when it is not on the map.
    engine::Vec2 WhereIs(const game::HiddenItemModel& item);
    /// Taps the thing and waits until its slot has opened. Takes a copy, since the game forgets a hint once found.
    void Find(game::HiddenItemModel item);
    /// Finds every story thing, and the secrets too unless told otherwise.
    void FindAll(bool secrets = true);
    /// Presses the finish button that every story thing found brings.
    void PressFinish();
    /// Taps the end screen until it collects, and waits for the reward window.
    void Collect();
    /// Reads the finish dialogue and waits for the window to leave.
    void WaitForEnd();

    /// From wherever the game is to its end: every thing found, the end screen collected, the world back.
    void PlayToEnd(bool secrets = true);

private:
    game::HiddenWindowController& Window();

    GameDriver& _game;
};

} // namespace support
