/*
 * Checks two animations driven by engine time: a gleam that sweeps over a sprite, and a dissolve
 * from an old sprite into the one shown. Each group builds a node with the animation, advances the
 * driver and reads the progress back from a value in the renderer's material. A counter raised by
 * the completion callback shows that the animation ends, and ends once, even when its curve or its
 * input could not carry it across.
 */
#include "construction_fixture.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "world/constructions/dissolve_animation.h"
#include "world/constructions/flare_animation.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/world_object_animation_controller.h"

namespace game {
namespace {

/// A sprite with a gleam over it, swept by a curve of the test's.
struct Flare : testing::Test {
    // The curve is pasted in as raw JSON: a bare number for a constant speed, or a quoted string
    // of keys. The doubled braces are single ones once fmt has formatted the text.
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
    // At speed 2 the sweep takes 0.5 s. One frame and 0.4 s bring it just past 0.8; another 0.12 s
    // takes it over the end, where the position is held at exactly 1.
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
    // At the lowest speed the crossing takes 1 / MinSpeed seconds; the extra 0.1 s leaves room for
    // the frame on which it starts.
    driver.Advance(1 / FlareAnimation::MinSpeed + 0.1);
    EXPECT_EQ(ends, 1);
}

/// A part that shows the whale, and turns into it from the turtle.
struct Dissolve : ConstructionFixture {
    Dissolve()
    {
        // The old sprite is asked for by name, so both statues have to be listed; statue_missing
        // is left out and fails.
        resources->names = {"statue_turtle", "statue_whale"};
        renderer.SetSprite(engine::Assets::Current().GetSprite("statue_whale"));
        dissolve.Callback.push_back([this] { ++ends; });
    }

    float Front() const { return renderer.GetMaterial()->GetFloat("_DissolveScale"); }

    Node& part = driver.Build(R"({"SpriteRenderer": {}, "DissolveAnimation": {}})");
    SpriteRenderer& renderer = part.Require<SpriteRenderer>();
    DissolveAnimation& dissolve = part.Require<DissolveAnimation>();
    const std::shared_ptr<engine::Material> material = engine::Assets::Current().GetMaterial("dissolve");
    int ends = 0;
};

TEST_F(Dissolve, TheFrontCrossesByTheTimeThatPassesAndTheOldSpriteComesFromItsOwnTexture)
{
    dissolve.Init(material, "statue_turtle", 10, {0, 1, 0});
    // Held here because the renderer drops the material at the end, and its last value is still
    // read after that.
    const auto used = renderer.GetMaterial();
    ASSERT_NE(used, material) << "each part dissolves with a copy of its own";
    EXPECT_EQ(used->GetVector("_DissolveEnd"), engine::Vec4(0, 1, 0, 0));
    const Rect old = engine::Assets::Current().GetSprite("statue_turtle")->Uv();
    // The old sprite's place in its texture is passed as its corner and its size, not as two
    // corners.
    EXPECT_EQ(used->GetVector("_OldRect"), engine::Vec4(old.min, old.Size()));

    const float seconds = 10 * DissolveAnimation::SecondsPerTime;
    driver.Advance(seconds / 2, 1.0 / 30);
    EXPECT_NEAR(used->GetFloat("_DissolveScale"), 0.5f, 0.06f) << "at 30 frames a second as at 60";
    EXPECT_EQ(ends, 0);
    driver.Advance(seconds / 2 + 0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(used->GetFloat("_DissolveScale"), 1);
    EXPECT_EQ(renderer.GetMaterial(), nullptr) << "the part is drawn as it was made once it has turned";
}

TEST_F(Dissolve, ADissolveThatCannotStartEndsAtOnce)
{
    // No time passes before the check, so the callback has to run inside Init. A caller that waits
    // for it is not left waiting.
    dissolve.Init(material, "statue_turtle", 10, {0.5f, 0.5f, 0});
    EXPECT_EQ(ends, 1) << "a direction that is neither across nor up";
    driver.Errors().Expect("cannot dissolve from the sprite statue_missing");
    dissolve.Init(material, "statue_missing", 10, {1, 0, 0});
    EXPECT_EQ(ends, 2);
    // The count stays at 2: neither failed start leaves a dissolve running that would end a second
    // time.
    driver.Advance(2);
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace game
