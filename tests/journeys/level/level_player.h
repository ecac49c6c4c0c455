#pragma once

#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/game/level_driver.h"
#include "support/game/reported_statistics.h"

namespace game {

using Texts = std::vector<std::string>;

/// A player at home whose next level is a plain board with two goals that take many moves. Nothing pops up by itself.
class LevelPlayer : public support::LevelDriver {
public:
    static constexpr int Completed = 24;
    static constexpr int Moves = 20;
    static constexpr int Coins = 2000;

    /// `prepare` may change the configuration and the player, who has unlocked every booster and has three of each.
    explicit LevelPlayer(std::function<void()> prepare = {}, bool isHard = false);

    void TapInto(std::string_view path, Window window, Where where = Where::current());
    std::string TextOf(std::string_view path, Where where = Where::current());

    void OpenStartWindow() { TapInto("PlayButton/Play", Window::StartMatch3Level); }
    /// Taps the play button of the window that is open, and waits for the first move.
    void Play();
    void EnterLevel();
    void RunOutOfMoves();
    void OpenQuitWindow();

    /// What the statistics server has heard of levels: "start", "win" and so on.
    Texts LevelEvents() { return support::Reported(*this, "level", "&action_type=(\\w+)"); }
    Texts ActionsOf(const std::string& name) { return support::ActionsOf(*this, name); }
};

} // namespace game
