/*
 * Builds particle systems and a trail from JSON, moves virtual time on and checks particle counts,
 * trail points and the pixels drawn. The fixture's camera clears to dark blue, which is the
 * backdrop that the colour tests blend with.
 */
#include "engine/json/json.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/render_system.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& Build(std::string_view keys)
    {
        // The keys land inside the emitter "dots", after a comma, so at least one must be given.
        // Doubled braces come out of fmt as single ones.
        constexpr auto Text = R"({{"ParticleSystem": {{"emitters": {{"dots": {{"sprites": ["vfx_dot"], {}}}}}}}}})";
        return driver.Build(fmt::format(Text, keys)).Require<ParticleSystem>();
    }

    Pixel PixelAt(Vec2 world)
    {
        const Bitmap frame = driver.Capture();
        const glm::ivec2 point = driver.ToScreen(world);
        // Screen points count up from the bottom and bitmap rows down from the top, so the row is
        // flipped.
        return frame.At(point.x, frame.Size().y - point.y);
    }

    support::EngineDriver driver;
    Node& camera = driver.Build(R"({"Camera": {"clearColor": "#000080"}})");
};

TEST_F(ParticleSystemTest, BearsTheSameNumberAtAnyFrameRateAndThenEnds)
{
    // The duration is delay, emission and longest life: 0.25 + 0.5 + 3 = 3.75. The burst of 3 and
    // 20 × 0.5 = 10 from the stream, doubled by the copies, make 26, and none dies before 2.25
    // seconds.
    auto& system = Build(R"("delay": 0.25, "burst": 3, "rate": 20, "seconds": 0.5, "copies": 2, "life": [2, 3])");
    EXPECT_FLOAT_EQ(system.Duration(), 3.75f);
    for (const double frameSeconds : {0.004, 0.1}) {
        driver.Advance(0.2, frameSeconds);
        EXPECT_EQ(system.ParticleCount(), 0u);
        driver.Advance(1, frameSeconds);
        EXPECT_EQ(system.ParticleCount(), 26u);
        // Switching off and on restarts the system, so the next frame rate begins with no
        // particles.
        system.SetActive(false);
        system.SetActive(true);
    }
    driver.Advance(3.8);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_THROW(Build(R"("life": 1)"), JsonError);
}

TEST_F(ParticleSystemTest, AStoppedStreamLetsItsParticlesLiveOn)
{
    auto& system = Build(R"("rate": 10)");
    driver.Advance(5);
    system.Stop();
    driver.Advance(0.5);
    EXPECT_NEAR(system.ParticleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, ParticlesFallDownHoweverTheNodeIsTurnedAndMayStayBehind)
{
    Node& node = Build(R"("burst": 1, "life": 2, "size": 30, "velocity": [200, 0], "gravity": 800, "leftBehind": true)")
                     .GetNode();
    // The half turn sends the particle left, but gravity still pulls down. After a second, in 60
    // steps, it is at x = -200 and y = -800 / 2 = -400. The first step bears it before the node
    // moves away.
    node.SetLocalAngle(180);
    driver.Step();
    node.SetLocalPosition({500, 0, 0});
    driver.Step(59);
    EXPECT_EQ(PixelAt({-200, -400}), Pixel(255));
}

TEST_F(ParticleSystemTest, LightAndCoverShareADrawCall)
{
    Build(R"("burst": 1, "at": [-20, 0], "colors": ["#ff0000"], "glow": 1)");
    Build(R"("burst": 1, "at": [20, 0], "colors": ["#00ff00"])");
    driver.Step();
    // The glowing red adds to the backdrop and keeps its blue of 128; where the two overlap, the
    // later green covers both.
    EXPECT_EQ(PixelAt({-50, 0}), Pixel(255, 0, 128, 255));
    EXPECT_EQ(PixelAt({0, 0}), Pixel(0, 255, 0, 255));
    EXPECT_EQ(RenderSystem::Current().LastFrame().drawCalls, 1);
}

TEST_F(ParticleSystemTest, ATrailKeepsOnlyTheRecentWay)
{
    // At 60 steps a second, 0.175 seconds is 10.5 steps, so the trail reaches ten steps of 10
    // units back, from 300 to 200. The half step keeps rounding from deciding the last point.
    Node& node = driver.Build(R"({"TrailRenderer": {"seconds": 0.175}})");
    for (int step = 1; step <= 30; ++step) {
        node.SetLocalPosition({10 * step, 0, 0});
        driver.Step();
    }
    const auto& points = node.Require<TrailRenderer>().points;
    EXPECT_EQ(points.front(), Vec2(300, 0));
    EXPECT_EQ(points.back(), Vec2(200, 0));
}

} // namespace
} // namespace engine
