/*
 * Starts a level with a lesson about one booster, and compares what FindTouchTargets says of reach
 * with what a tap then does. A TutorialPlayer runs the game, and the targets are picked by the
 * ends of their paths.
 */
#include "meta/story/tutorial/tutorial_player.h"
#include "monkey/touch_targets.h"
#include "support/autoplay/level_files.h"

namespace monkey {
namespace {

using game::GamefieldBoosterType;

/// Whether each of these is within reach, as "path: true".
std::vector<std::string> Reach(game::TutorialPlayer& player, std::initializer_list<std::string_view> ends)
{
    // Entries come in the order of the tree and not of the ends, which is why Gear stands first in
    // the expected list though it is asked for last. An end that no path has leaves no entry, so a
    // renamed node fails the comparison.
    std::vector<std::string> reach;
    for (const TouchTarget& target : FindTouchTargets(player.Root()))
        for (const std::string_view end : ends)
            if (target.path.ends_with(end))
                reach.push_back(fmt::format("{}: {}", end, target.isWithinReach));
    return reach;
}

TEST(TouchTargets, TheButtonThatALessonHandsTapsToIsWithinReachWhileTheRestIsOff)
{
    game::TutorialPlayer player(7);
    game::User().FindBooster(GamefieldBoosterType::BOOSTER_2)->SetValue(3);
    player.StartLevel(support::ParseLevel(R"({"tutorial": {"steps": [
            {"boosterId": "BOOSTER_1", "bubbleLocaleId": "Booster_1_Desc", "personage": "crab"},
            {"boosterIndexes": [4], "bubbleLocaleId": "Booster_1_Hint"}]},
        "fieldWidth": 9, "fieldHeight": 8, "MovesCount": 20, "chips": [],
        "goals": [{"type": "COLOR", "color": 2, "count": 60}], "colorsWeights": [1, 1, 1, 1, 1], "runes": [],
        "exits": [], "cells": [33, 33, 33, 33, 33, 33, 33, 33, 33], "generatorsData": []})",
                                          "lesson level"));
    player.Advance(player.StepSeconds);
    EXPECT_EQ(Reach(player, {"Bar/Booster1", "Bar/Booster2", "Corner/Gear"}),
              (std::vector<std::string>{"Corner/Gear: false", "Bar/Booster1: true", "Bar/Booster2: false"}));

    // The tap must move the lesson on to its second step, whose hint is then said.
    player.TapThrough("Match3BoostersPanel/Booster1");
    player.Advance(1);
    EXPECT_EQ(player.Saying(), "Booster_1_Hint") << "the tap was handed on";
}

} // namespace
} // namespace monkey
