/*
 * Builds single nodes from JSON and steps the engine frame by frame to see where a TweenAnimation
 * puts them. Each expected value depends on the steps before it; 30 steps make half a second.
 */
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas_group.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TweenAnimation, WaitsAtItsStartAndReportsBothEnds)
{
    support::EngineDriver driver;
    Node& node = driver.Build(R"({"CanvasGroup": {"alpha": 0.8},
        "TweenAnimation": {"kind": "Fade", "from": 0, "seconds": 0.5, "ease": "Linear", "autoPlay": false}})");
    auto& animation = node.Require<TweenAnimation>();
    const auto& group = node.Require<CanvasGroup>();
    std::string heard;
    animation.Completed.Connect([&] { heard += 'c'; });
    animation.Rewound.Connect([&] { heard += 'r'; });

    // The alpha of 0.8 in the JSON is the end of the fade. While the animation waits, the group is
    // held at its start, 0.
    driver.Advance(1);
    EXPECT_EQ(group.Alpha(), 0);
    animation.PlayForward();
    driver.Step(30);
    EXPECT_EQ(group.Alpha(), 0.8f);
    animation.PlayBackwards();
    driver.Step(15);
    EXPECT_NEAR(group.Alpha(), 0.4f, 0.001f);
    driver.Step(15);
    EXPECT_EQ(heard, "cr");
}

TEST(TweenAnimation, ASlideReplacesTheMotionAndKeepsItsPlaceOfRest)
{
    support::EngineDriver driver;
    Node& node = driver.Build(R"({"position": [10, 20], "TweenAnimation": {"seconds": 1, "ease": "Linear"}})");
    auto& animation = node.Require<TweenAnimation>();

    animation.SlideInFrom({100, 0});
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(node.AnchoredPosition(), Vec2(110, 20));
    driver.Step(30);
    // The new slide takes over at the halfway point and still ends at the place of rest: 10 + 200
    // * 0.5 = 110.
    animation.SlideInFrom({200, 0});
    EXPECT_NEAR(node.AnchoredPosition().x, 110, 0.01f);
    driver.Step(30);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(10, 20));
}

} // namespace
} // namespace engine
