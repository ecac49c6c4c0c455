/*
 * Drives tweens by hand through a TweenPlayer and compares rounded positions and a string of
 * letters with the expected timeline. The fixture's helpers start a linear slide on one shared
 * node, advance the player in equal steps and note callbacks as letters, so that their order and
 * number show in one comparison. Where a test runs several tweens in turn, each begins where the
 * last one left the node.
 */
#include "engine/base/enum_names.h"
#include "engine/json/fields.h"
#include "engine/scene/stage.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"
#include "support/core/error_watch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    Tween Slide(float to, float seconds) { return tween::LocalMoveX(node, to, seconds).Eased(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }
    std::function<void()> Note(char letter)
    {
        return [this, letter] { notes += letter; };
    }

    /// Where the node is after each of `count` steps.
    std::vector<int> Trace(int count, double seconds)
    {
        std::vector<int> places;
        while (count-- > 0) {
            player.Advance(seconds);
            // Rounding keeps float error out of the exact comparisons; a cast alone would turn
            // 99.99 into 99.
            places.push_back(int(std::lround(X())));
        }
        return places;
    }

    support::ErrorWatch errors;
    TweenPlayer player;
    Stage stage;
    // Refers into the stage, so it has to be declared after it.
    Node& node = stage.Root().AddChild("Node");
    std::string notes;
};

using Places = std::vector<int>;

Task<> NoteWhenFinished(Tween tween, std::string* notes)
{
    // The coroutine resumes when the tween finishes, and also when it is killed or its target is
    // destroyed, so 'w' means that the wait is over and not that the end was reached.
    co_await tween;
    *notes += 'w';
}

TEST(Ease, EveryEaseRunsFromEndToEndWithoutAJump)
{
    // Neighbouring samples a thousandth apart may differ by 0.05 at most. Step is left out because
    // a jump is its purpose.
    for (const Ease ease : EnumValues<Ease>())
        for (int step = 0; step < 1000 && ease != Ease::Step; ++step)
            ASSERT_NEAR(ApplyEase(ease, step / 1000.f), ApplyEase(ease, (step + 1) / 1000.f), 0.05f) << EnumName(ease);

    // OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InOutQuart gives 8 * 0.25^4 = 0.03125 in its first
    // half. InBack dips below the start, and OutElastic shoots past the end.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuart, 0.25f), 0.03125f);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), 0);
    EXPECT_GT(ApplyEase(Ease::OutElastic, 0.15f), 1);
}

TEST(Curve, EachKeyIsReachedByItsOwnEaseAndFaultsAreLocated)
{
    // An ease written before a key shapes the way to that key; without one the way is linear. At
    // 1.5 InQuad gives 10 + 10 * 0.25 = 12.5, at 2.5 the line from 20 to 0 gives 10, and at 3.9
    // Step still holds 0. Outside the keys the nearest value holds: 10 at 0, and 7 at 9.
    const auto curve = ReadJson<Curve>(R"("1:10 InQuad 2:20 3:0 Step 4:7")", "a.json");
    for (const Vec2 point : {Vec2(0, 10), Vec2(1.5, 12.5), Vec2(2.5, 10), Vec2(3.9, 0), Vec2(9, 7)})
        EXPECT_FLOAT_EQ(curve.At(point.x), point.y);

    for (const char* text : {R"("")", R"("1:0 0:1")", R"("0:x")", R"("0:nan")", R"("Wobble 0:1")", R"("0:1 InQuad")"})
        EXPECT_THROW(ReadJson<Curve>(text, "a.json"), JsonError) << text;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault)
{
    tween::LocalMoveX(node, 200, 1).After(1).OnStart(Note('s')).OnComplete(Note('c'));
    player.Advance(0.5);
    // Moved during the delay, so the tween must start from 100 and not from 0. Half a second after
    // its start the default ease has covered three quarters of the way: 100 + 100 * 0.75 = 175.
    // The y of 7 must survive, since only x is tweened.
    node.SetLocalPosition({100, 7, 0});
    EXPECT_EQ(notes, "");
    EXPECT_EQ(Trace(4, 0.5), (Places{100, 175, 200, 200}));
    EXPECT_EQ(node.LocalPosition().y, 7);
    EXPECT_EQ(notes, "sc");
}

TEST_F(TweenTest, LoopsRelativeAndFrom)
{
    Slide(100, 1).Loops(2, LoopKind::Yoyo);
    EXPECT_EQ(Trace(5, 0.5), (Places{50, 100, 50, 0, 0}));

    const Tween endless = Slide(100, 1).Loops(Tween::Forever);
    // One step may pass a thousand whole loops, and only the fraction counts: 1000.4, 2000.8 and
    // 3001.2 seconds leave 40, 80 and 20.
    EXPECT_EQ(Trace(3, 1000.4), (Places{40, 80, 20}));
    endless.CompleteAndKill();
    EXPECT_FALSE(endless.IsAlive());

    // The node stands at 20 here. Relative makes the far end 20 + 100 = 120, and From swaps the
    // ends, so the node jumps to 120 at once and travels back to 20.
    Slide(100, 1).From().Relative();
    EXPECT_NEAR(X(), 120, 0.01);
    EXPECT_EQ(Trace(2, 0.5), (Places{70, 20}));
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteGoesToTheEnd)
{
    NoteWhenFinished(Slide(100, 1).Id("slide").OnComplete(Note('a')), &notes);
    const Tween other = tween::Scale(node, 3, 1).After(5).OnComplete(Note('b'));
    player.Advance(0.5);

    // Killing leaves the node at 50 and skips OnComplete, so 'a' is never noted, but the waiting
    // coroutine goes on.
    tween::Kill("slide");
    EXPECT_EQ(Trace(1, 0.5), Places{50});
    EXPECT_EQ(notes, "w");

    // Completing jumps over the five-second delay, sets the final scale and calls OnComplete. The
    // handle left behind is dead, and Restart does not revive it.
    tween::CompleteAndKill(node);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
    EXPECT_EQ(notes, "wb");
    other.Restart();
    EXPECT_FALSE(other.IsAlive());
}

TEST_F(TweenTest, DiesWithItsTargetAndLetsItsWaitersGoOn)
{
    const Tween slide = Slide(100, 1).OnComplete(Note('c'));
    NoteWhenFinished(slide, &notes);
    node.Destroy();
    // The tween is dead once the frame in which its target was destroyed has ended. OnComplete
    // stays silent, so the note holds only the waiter's letter.
    stage.EndFrame();
    EXPECT_FALSE(slide.IsAlive());
    player.Advance(2);
    EXPECT_EQ(notes, "w");
}

TEST_F(TweenTest, AKeptTweenPlaysBothWays)
{
    // Keep lets the tween outlive its end, so that it can be played again in either direction.
    const Tween slide = Slide(100, 1).Keep().Pause().OnComplete(Note('c')).OnRewind(Note('r'));
    EXPECT_EQ(Trace(1, 1), Places{0});
    slide.PlayForward();
    EXPECT_EQ(Trace(2, 0.75), (Places{75, 100}));
    slide.PlayBackwards();
    NoteWhenFinished(slide, &notes);
    EXPECT_EQ(Trace(3, 0.75), (Places{25, 0, 0}));
    // Already at its start, so there is nothing to play back and no second 'r' is noted.
    slide.PlayBackwards();
    EXPECT_FALSE(slide.IsPlaying());
    slide.Complete();
    slide.Restart();
    EXPECT_EQ(Trace(1, 0.25), Places{25});
    EXPECT_EQ(notes, "crwc");
}

TEST_F(TweenTest, ASequenceRunsEverythingInOrderWhateverTheStep)
{
    // One lap lasts 3 seconds: the slide, the interval and the inner sequence take one each. Two
    // laps therefore fill the 6 seconds, whether in a single step or in 360. The joined scale ends
    // at 0.25 + 0.25 = 0.5 seconds, which puts 'b' ahead of 'c'.
    for (const int steps : {1, 7, 360}) {
        notes.clear();
        const Sequence inner = Sequence(node).AppendCallback(Note('c')).Append(Slide(30, 1).OnComplete(Note('e')));
        Sequence(node)
            .AppendCallback(Note('a'))
            .Append(Slide(100, 1))
            .Join(tween::Scale(node, 2, 0.25f).After(0.25f).OnComplete(Note('b')))
            .AppendInterval(1)
            .Append(inner)
            .AppendCallback(Note('f'))
            .Loops(2)
            .OnComplete(Note('!'));
        EXPECT_EQ(Trace(steps, 6.0 / steps).back(), 30);
        EXPECT_EQ(notes, "abcefabcef!") << steps;
    }
}

TEST_F(TweenTest, ASequenceGoesBackToTheValuesItStartedFrom)
{
    const Tween there = Sequence(node).Append(Slide(100, 1)).Append(Slide(300, 1)).Keep();
    EXPECT_EQ(Trace(2, 1.5), (Places{200, 300}));
    // From 3 seconds back to 2.25 and then 1.5 would still be in the second slide, so the trace
    // shows that
    there.PlayBackwards();
    EXPECT_EQ(Trace(2, 0.75), (Places{150, 50}));
    there.Complete();
    there.Rewind();
    EXPECT_EQ(X(), 0);
}

// A sequence sped up midway runs the rest at the new pace, the tweens within it too.
TEST_F(TweenTest, ATimeScaleSpeedsUpTheRestOfASequence)
{
    const Tween there = Sequence(node).Append(Slide(100, 1)).Append(Slide(300, 1)).OnComplete(Note('!'));
    EXPECT_EQ(Trace(1, 0.5), (Places{50}));
    // Half a second in, the pace doubles: each step of 0.25 now covers 0.5, reaching 1, 1.5 and 2
    // seconds on the sequence's own clock, which are 100, 200 and 300.
    there.TimeScale(2);
    EXPECT_EQ(Trace(2, 0.25), (Places{100, 200}));
    EXPECT_EQ(Trace(1, 0.25), (Places{300}));
    EXPECT_EQ(notes, "!");
}

TEST_F(TweenTest, CallbacksMayKillRestartAndThrow)
{
    const Sequence killed(node);
    // Killing from within the first callback must stop the callbacks due at the same moment, as
    // well as OnComplete.
    killed.AppendCallback([killed] { killed.Kill(); }).AppendCallback(Note('x')).OnComplete(Note('x'));
    const Tween again = Slide(100, 1).Keep();
    again.OnComplete([again] { again.Restart(); });
    // The setter's exception is reported as an error and ends this tween alone; the other one in
    // the same player still moves.
    const Tween broken = tween::Float(node, 0, 1, 9, [](float) { throw std::runtime_error("broken setter"); });

    errors.Expect("broken setter");
    EXPECT_EQ(Trace(2, 0.5), (Places{50, 0}));
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_FALSE(broken.IsAlive());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ATweenThatFollowsAnotherKeepsItsPace)
{
    // The second slide inherits the time left over from the step in which the first ended: 1.4 - 1
    // = 0.4 seconds, hence 100 + 40 = 140. Without that it would stand at 100.
    Slide(100, 1).OnComplete([this] { Slide(200, 1); });
    EXPECT_EQ(Trace(3, 0.7), (Places{70, 140, 200}));
}

TEST_F(TweenTest, PunchesJumpsPathsAndTurnsTakeTheirRoutes)
{
    tween::PunchPosition(node, {90, 0, 0}, 0.3f, {.elasticity = 0.5f});
    EXPECT_EQ(Trace(6, 0.05), (Places{90, 0, -30, -13, -3, 0}));

    // Halfway, the straight line from (0, 0) is at (50, 10), and the jump adds its full height of
    // 50 to y.
    tween::LocalJump(node, {100, 20, 0}, 50, 1).Eased(Ease::Linear);
    player.Advance(0.5);
    EXPECT_EQ(node.LocalPosition(), Vec3(50, 60, 0));
    player.Advance(0.5);

    // Time is spread over the length of the path and not over its points: halfway in time is 150,
    // the middle of 100 to 200, and not the waypoint at 130.
    tween::LocalMoveAlong(node, {{130, 20, 0}, {200, 20, 0}}, PathType::CatmullRom, 1).Eased(Ease::Linear);
    EXPECT_EQ(Trace(4, 0.25), (Places{125, 150, 175, 200}));

    node.SetLocalAngle(450);
    // The turn goes to the nearest angle equal to 0, which from 450 is 360, so halfway is 405 and
    // not 225.
    tween::Rotate(node, 0.f, 1).Eased(Ease::Linear);
    player.Advance(0.5);
    EXPECT_FLOAT_EQ(node.LocalAngle(), 405);
}

} // namespace
} // namespace engine
