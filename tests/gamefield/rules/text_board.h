#pragma once

#include "engine/time/scheduler.h"
#include "gamefield/rules/game_field_logic_controller.h"
#include "support/autoplay/headless_outputs.h"
#include "support/core/error_watch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A level drawn as text, in the words of the levels' maps (docs/levels.md), with rows parted by slashes or line
/// breaks. Nothing is implied here: only ^ makes a generator, and > is an exit for the lemur too. `keys` are further
/// keys of the level file, and replace the defaults; fences are given there.
std::string LevelText(std::string_view picture, std::string_view keys = "");

/// The words of a picture with single spaces and slashes, as `TextBoard::Picture` gives them.
std::string Rows(std::string_view picture);

/// Notes the effects and sounds that are asked for.
class RecordedEffects : public SilentEffects {
public:
    struct Shown {
        game::VFX_TYPE type;
        float delay;
    };

    void showSimpleVFX(Position, game::VFX_TYPE type, float delay, float, bool, int) override;
    void showFlyVFX(Position, Position to, game::VFX_TYPE, game::SPEC_LOGIC, int, float, float) override;
    void ShowGoalEffect(Position, game::GOAL_TYPE, int, float, float, float, float, bool) override { ++goalIcons; }
    void Play(game::FieldSound sound, int) override { sounds.push_back(sound); }

    std::vector<float> DelaysOf(game::VFX_TYPE type) const;

    std::vector<Shown> shown;
    std::vector<game::FieldSound> sounds;
    std::vector<glm::ivec2> rocketTargets; ///< Columns and rows.
    int goalIcons = 0;
};

/// A game on a level drawn as text. By default the level has a tutorial, so that a board without
/// a move starts as it is drawn.
class TextBoard {
public:
    using Place = glm::ivec2; ///< Column and row.

    explicit TextBoard(std::string_view picture, std::string_view keys = "", std::uint64_t seed = 1);

    /// Starts an attempt and closes its goals window.
    void Start(std::uint64_t seed = 1);

    // These only make the gesture.
    void Drag(Place from, Place to, game::GameFieldLogicController::TutorialStep step = nullptr);
    void Press(Place place, game::GameFieldLogicController::TutorialStep step = nullptr);
    /// Arms a booster, whose result goes to `boosterResults`.
    bool Arm(game::GamefieldBoosterType type);

    // These also wait for its cascades, and return the picture after them.
    std::string Swap(Place from, Place to);
    std::string Tap(Place place) { return Swap(place, place); }
    std::string Hammer(Place place);

    void Advance(double seconds);
    /// Steps until `done` holds, and returns how long that took. Fails the test after two minutes.
    double RunUntil(const std::function<bool()>& done);
    /// Steps until no branch runs, which is before a reshuffle or a scroll has changed anything, and checks the views.
    std::string Settle();
    /// Plays a won level to the end of its bonus turn.
    void RunBonusTurn();

    /// The field as it is now, without generators and exits.
    std::string Picture() const;
    int IndexOf(Place place) const { return logic.field().geometry.indexedXYtoIndex(place); }
    std::vector<int> Reached() const;

    ErrorWatch errors;
    engine::Scheduler scheduler;
    HeadlessScreen screen;
    BoardMirror views;
    RecordedEffects effects;
    std::shared_ptr<game::LevelData> level;
    game::GameFieldLogicController logic{scheduler};
    std::vector<bool> boosterResults;
};

} // namespace support
