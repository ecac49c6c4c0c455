#include "construction_fixture.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "world/constructions/flare_animation.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/world_object_animation_controller.h"

namespace game {
namespace {

/// A sprite with a gleam over it, swept by a curve of the test's.
struct Flare : testing::Test {
    FlareAnimation& Make(std::string_view curve)
    {
        Node& node = driver.Build(fmt::format(
            R"({{"SpriteRenderer": {{"material": "flare"}}, "FlareAnimation": {{"animationCurve": {}}}}})", curve));
        auto& flare = node.Require<FlareAnimation>();
        flare.Init(engine::Assets::Current().GetSprite("statue_turtle"));
        flare.OnComplete.push_back([this] { ++ends; });
        return flare;
    }

    float Position(const FlareAnimation& flare) const
    {
        return flare.Renderer().GetMaterial()->GetFloat("_FlarePosition");
    }

    support::EngineDriver driver;
    int ends = 0;
};

TEST_F(Flare, TheSweepCrossesAtTheCurvesSpeedFromTheNextFrameAndShowsOnlyMeanwhile)
{
    FlareAnimation& flare = Make("2");
    EXPECT_FALSE(flare.Renderer().IsEnabled());
    flare.PlayAnimation();
    EXPECT_TRUE(flare.Renderer().IsEnabled());
    EXPECT_EQ(Position(flare), 0) << "the first write comes with the next frame";
    driver.Step();
    EXPECT_NEAR(Position(flare), 2 * support::EngineDriver::FrameSeconds, 1e-4);
    driver.Advance(0.4);
    EXPECT_EQ(ends, 0);
    driver.Advance(0.12);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Position(flare), 1);
    EXPECT_FALSE(flare.Renderer().IsEnabled());
}

// A curve that stands at 0 where the sweep starts would never move it, and the building that waits for the gleam
// would wait for good.
TEST_F(Flare, ACurveThatStartsAtNothingStillEnds)
{
    FlareAnimation& flare = Make(R"("0:0 0.5:0 1:0")");
    flare.PlayAnimation();
    driver.Advance(1 / FlareAnimation::MinSpeed + 0.1);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace game
