// The home screen's columns of event icons, once a player is far enough for all of them to run at once.
#include "engine/scene/node.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Past every event's first level, with the videos on offer: the sculpture garden, a treasure hunt, the winning streak
/// and the video button all stand in the left column.
void EveryEventRuns()
{
    Config().DailyBonus.availableLevelCount = 999;
    Config().ADConfig.StartAfterLevel = 1;
    User().SetMaxCompletedMatch3Level(20);
}

std::string Describe(const Rect& rect)
{
    return fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

TEST(EventIcons, TheLeftColumnStaysClearOfTheOrganiserButtonInEveryShapeOfWindow)
{
    const support::TemporaryFolder folder;
    support::GameDriver game({.driver = {.dataFolder = folder / "data"}, .prepare = EveryEventRuns});
    game.StartToHome();
    // The hunt and the moneybox greet the player with their windows, one after the other.
    for (int round = 0; round < 4; ++round) {
        game.Advance(2);
        while (const std::optional<Window> top = Views().TopWindow())
            game.Await(Views().AsyncHide(*top));
    }

    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1280, 480), glm::ivec2(2400, 600)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        game.Resize(size);
        game.Advance(2);
        const Node& column = game.Require("EventsPanel/Icons");
        ASSERT_GE(column.Children().size(), 4u) << "the garden, a hunt, the streak and the video button";
        // With its badges, which stand out over its corners.
        const Node& organiser = game.Require("OrganiserButton/Button");
        Rect button = organiser.WorldRect();
        for (const auto& badge : organiser.Children())
            button = button.Joined(badge->WorldRect());
        for (const auto& icon : column.Children())
            EXPECT_FALSE(icon->WorldRect().Overlaps(button)) << icon->Name() << " at " << Describe(icon->WorldRect())
                                                             << " covers the organiser button at " << Describe(button);
    }
}

} // namespace
} // namespace game
