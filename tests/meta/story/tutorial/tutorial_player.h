#pragma once

#include "core/game_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/game/level_driver.h"
#include "support/game/reported_statistics.h"

#include <gtest/gtest.h>

namespace game {

using Texts = std::vector<std::string>;

/// A player who has won so many levels and seen no tutorial. Nothing else pops up by itself.
class TutorialPlayer : public support::LevelDriver {
public:
    /// Long enough for a step's hole, bubble and pointer to be there.
    static constexpr double StepSeconds = 2.1;

    explicit TutorialPlayer(int levelsWon, std::filesystem::path dataFolder = {});

    TutorialController& Tutorials() { return Game().TutorialController(); }
    /// Taps the middle of a node, although it is switched off.
    void TapThrough(std::string_view path);
    void TapAside() { TapAt({640, 715}); }
    /// The term in the bubble; empty while there is none.
    std::string Saying();
    /// How bright the screen is at a pixel, from 0 to 765.
    int BrightnessAt(Vec2 pixel);
    /// Saves the screen in both languages, and at 4:3 and 21:9.
    void Photograph(const std::string& name);
    /// As "show welcome".
    Texts Reports();
};

} // namespace game
