/*
 * Feeds raw events to an Input and checks what its queries answer after each BeginFrame. Push
 * alone shows nothing: the state moves on at BeginFrame, which can hold later events back, so a
 * press and a release pushed together take two frames to be seen.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, TapWithinOneFrameIsSeenAsPressThenRelease)
{
    Input input;
    input.Push(MouseButtonChanged{{10, 20}, MouseButton::Left, true});
    input.Push(MouseButtonChanged{{30, 20}, MouseButton::Left, false});

    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(MouseButton::Left));
    EXPECT_FALSE(input.WasReleased(MouseButton::Left));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 20));

    input.BeginFrame();
    EXPECT_TRUE(input.WasReleased(MouseButton::Left));
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_TRUE(input.Fingers()[0].ended);
    EXPECT_EQ(input.Fingers()[0].previousPosition, glm::vec2(10, 20));

    // With nothing left to take in, the third frame drops both the release and the ended finger.
    input.BeginFrame();
    EXPECT_FALSE(input.WasReleased(MouseButton::Left));
    EXPECT_TRUE(input.Fingers().empty());
}

TEST(Input, OnlyTheFirstFingerActsAsTheMouse)
{
    Input input;
    for (const TouchChanged& touch :
         {TouchChanged{4, {1, 1}, TouchPhase::Began}, {7, {9, 9}, TouchPhase::Began}, {7, {8, 8}, TouchPhase::Ended}}) {
        input.Push(touch);
        input.BeginFrame();
        EXPECT_TRUE(input.IsHeld(MouseButton::Left));
        EXPECT_EQ(input.PointerPosition(), glm::vec2(1, 1));
    }
    // Finger 7 ended in this very frame, so it is still listed beside finger 4.
    EXPECT_EQ(input.Fingers().size(), 2u);
}

TEST(Input, RepeatsTypeButDoNotPressAndLosingFocusReleases)
{
    Input input;
    input.Push(KeyChanged{Key::Backspace, true});
    input.BeginFrame();
    // A second press with no release between them is a repeat: it types once more but presses
    // nothing.
    input.Push(KeyChanged{Key::Backspace, true});
    input.BeginFrame();
    EXPECT_FALSE(input.WasPressed(Key::Backspace));
    EXPECT_EQ(input.Typed().size(), 1u);

    input.Push(InputInterrupted{});
    input.BeginFrame();
    EXPECT_FALSE(input.IsHeld(Key::Backspace));
}

} // namespace
} // namespace engine
