/*
 * Checks which animation clips two mascots play, and in what order, when their state, the followed
 * level or the shared fill data changes. The fixture builds both from their templates and takes
 * one step, and each test then triggers a change and lets Watch run the engine while it records
 * the clips. Mascots keep their state between calls to Watch, so the expectations within a test
 * depend on their order.
 */
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/mascots/helper_graphic.h"
#include "gamefield/view/mascots/kakadu_helper.h"
#include "gamefield/view/mascots/personage_data.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Clips = std::vector<std::string>;

class Mascots : public testing::Test {
protected:
    Mascots()
    {
        driver.Build(R"({"Camera": {"clearColor": "#3fdcd4"}})");
        driver.Build(R"({"Canvas": {}, "children": [
            {"name": "Parrot", "template": "Kakadu", "position": [-450, 0], "scale": 2},
            {"name": "Companion", "template": "Chameleon", "position": [350, 0], "scale": 2}]})");
        driver.Step();
    }

    /// The clips that a mascot shows from now on, each once however often it loops.
    Clips Watch(std::string_view mascot, double seconds)
    {
        const auto& figure = *driver.Require(mascot).GetInChildren<engine::ClipPlayer>();
        // Starting with the current clip means that back() has something to compare with. Only the
        // last entry is compared, so a clip that returns later is listed again, as in idle, help,
        // idle.
        Clips seen{std::string(figure.CurrentClip())};
        for (const double end = engine::Now() + seconds; engine::Now() < end; driver.Step())
            if (seen.back() != figure.CurrentClip())
                seen.emplace_back(figure.CurrentClip());
        return seen;
    }

    support::EngineDriver driver;
};

TEST_F(Mascots, TheParrotReactsAtOnceOrAfterItsLoopAndReturnsToIdle)
{
    auto& parrot = driver.Require("Parrot").Require<KakaduHelper>();
    parrot.SetState(KakaduHelper::KakaduState::HELP, false);
    EXPECT_EQ(Watch("Parrot", 10), (Clips{"idle", "help", "idle"}));

    driver.Tap("Parrot");
    // This comes while the tap is being answered, and no further clip may follow from it before
    // the parrot is idle again.
    parrot.SetState(KakaduHelper::KakaduState::COMBO, true);
    EXPECT_EQ(Watch("Parrot", 10), (Clips{"tap", "idle"}));
}

TEST_F(Mascots, TheParrotWorriesAboutTheLastMovesUnlessTheLevelIsWon)
{
    LevelData level;
    level.goals.emplace_back().count = 1;
    driver.Require("Parrot").Require<KakaduHelper>().Follow(level);

    level.SetMovesCount(5);
    level.Reshuffle();
    EXPECT_EQ(Watch("Parrot", 10), (Clips{"idleToLess", "less"}));
    // The worry begins at 5 moves and ends at 6. Further down, 2 moves bring no worry because the
    // only goal has been reached by then.
    level.SetMovesCount(6);
    EXPECT_EQ(Watch("Parrot", 10), (Clips{"lessToIdle", "idle"}));
    level.goals[0].SetReached(1, 0);
    level.SetMovesCount(2);
    EXPECT_EQ(Watch("Parrot", 10), (Clips{"happy", "idle"}));
}

TEST_F(Mascots, TheCompanionHoldsItsChipFromSevenTenthsFull)
{
    const auto data = std::make_shared<LevelGameFieldPersonageData>(LevelGameFieldPersonageData{
        .color = 3, .fillCount = 10, .generateTypes = {GameFieldChipData::Special(SPEC_TYPE::LINEAR_BOMB).ToWord()}});
    auto& companion = driver.Require("Companion").Require<HelperGraphic>();
    const auto fillTo = [&](int value) {
        data->fillValue = value;
        data->PersonageCountChange.Raise(0);
        return Watch("Companion", 3);
    };

    companion.Init(data);
    driver.Tap("Companion");
    // The tap and the first fill both arrive during the initial clip, and neither may cut it short
    // or add a collect clip.
    EXPECT_EQ(fillTo(1), (Clips{"initial", "idle"}));
    EXPECT_EQ(fillTo(6), (Clips{"collect", "idle"}));
    // 7 of 10 is the first value that makes the companion hold, while 6 is merely collected.
    EXPECT_EQ(fillTo(7), (Clips{"collectToHold_line", "holdIdle_line"}));
    driver.Screenshot("mascots");

    data->PersonageActivated.Raise(0);
    EXPECT_EQ(fillTo(0), (Clips{"throw_line", "idle"}));
    fillTo(9);
    companion.Win();
    EXPECT_EQ(Watch("Companion", 3), (Clips{"hide", "win"}));
}

} // namespace
} // namespace game
