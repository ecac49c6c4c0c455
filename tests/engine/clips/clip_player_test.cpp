/*
 * Plays clips on a two-part arm and reads the pose back from the player's bounds. The fixture
 * parses the arm from JSON and gathers the names of completed clips in a string, so that both pose
 * and order of play can be checked. Time moves through the engine driver, by frames with Step or
 * by seconds with Advance. The last tests cover error messages for faulty sets and the loading of
 * the installed ones.
 */
#include "engine/assets/assets.h"
#include "engine/clips/clip_player.h"
#include "engine/json/fields.h"
#include "engine/puppet/puppet_set.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// The hand is 48 wide and lies 1000 to the right of the shoulder, so the bounds tell where it is.
constexpr std::string_view Arm = R"({
    "mix": 0.5,
    "parts": [{"name": "hand", "sprite": "vfx_dot", "parent": "shoulder", "at": [1000, 0]}, {"name": "shoulder"}],
    "skins": {"big": {"vfx_dot": "vfx_glow"}},
    "clips": {
        "reach": {"hand.x": "0:0 Linear 1:600"},
        "raise": {"shoulder.turn": "0:90 1:90"},
        "vanish": {"hand.sprite": "0:vfx_dot 0.5:-", "hand,shoulder.y": "1:0"}
    }})";

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest()
    {
        player.SetClipSet(std::make_shared<ClipSet>(ReadJson<ClipSet>(Arm, "arm.json")));
        player.Completed.Connect([this](std::string_view clip) { completed += std::string(clip) + ' '; });
    }

    // The hand's centre: the upper corner of the bounds less half its width of 48. Meaningful only
    // while the hand is shown with its own sprite.
    Vec2 Hand() const { return player.LocalBounds().max - 24.f; }

    support::EngineDriver driver;
    // Created from the driver's scene, so it has to be declared after the driver.
    ClipPlayer& player = driver.Root().AddChild("Arm").Add<ClipPlayer>();
    std::string completed;
};

TEST_F(ClipPlayerTest, PosesPartsByTimeSkinAndParent)
{
    player.Play("reach");
    player.SetTimeScale(2);
    // 15 frames are a quarter second, doubled by the time scale to 0.5 s: half of the 600 on top
    // of the 1000 at rest.
    driver.Step(15);
    EXPECT_NEAR(Hand().x, 1300, 0.1f);
    driver.Advance(2);
    EXPECT_NEAR(Hand().x, 1600, 0.1f);
    EXPECT_EQ(completed, "reach ");

    player.SetSkin("big");
    // The hand stays at 1600, and the larger sprite reaches 128 beyond it.
    EXPECT_NEAR(player.LocalBounds().max.x, 1728, 0.1f);
    player.Play("vanish");
    // 16 frames at double speed come to 0.53 s, just past the key at 0.5 that takes the sprite
    // away and leaves empty bounds.
    driver.Step(16);
    EXPECT_EQ(player.LocalBounds(), Rect());
    EXPECT_THROW(player.Play("dance"), std::invalid_argument);
}

TEST_F(ClipPlayerTest, BlendsIntoTheNextClip)
{
    player.Play("vanish");
    player.Play("raise");
    // The blend starts from the pose held so far, so the arm has not jumped to the 90 degrees of
    // the new clip.
    EXPECT_NEAR(Hand().x, 1000, 0.1f);
    // A quarter second is half of the mix of 0.5: the arm stands at 45 degrees, where x equals y.
    // The next 16 frames complete the blend.
    driver.Step(15);
    EXPECT_NEAR(Hand().x, Hand().y, 0.1f);
    driver.Step(16);
    EXPECT_NEAR(Hand().y, 1000, 0.1f);
}

TEST_F(ClipPlayerTest, TheQueueWaitsForTheEndOfALoopAndYieldsToAListener)
{
    player.Play("reach", Repeat::Loop);
    driver.Advance(1.5);
    // Queued in the middle of the second round, so it waits until 2 s. Raise then runs to 3 s and
    // vanish ends rounds at 4 and 5, within the 5.1 s played.
    player.Queue("raise");
    player.Queue("vanish", Repeat::Loop);
    driver.Advance(3.6);
    EXPECT_EQ(completed, "reach reach raise vanish vanish ");

    player.Queue("raise");
    // The listener starts reach at the moment the queue would move on, and its choice wins over
    // the queued raise.
    player.Completed.Connect([this] { player.Play("reach"); });
    driver.Await(player.Finished());
    EXPECT_EQ(player.CurrentClip(), "reach");
}

TEST_F(ClipPlayerTest, AFaultInASetIsLocated)
{
    // Each text follows the "parts" key and leaves the outer brace open, because the loop adds it.
    // The messages are beginnings: file, path to the fault, then the reason.
    const std::pair<std::string, std::string> faults[] = {
        {R"([{"name": "a", "parent": "a"}], "clips": {})", "parts: some parts are their own ancestors"},
        {R"([{"name": "a"}, {"name": "a"}], "clips": {})", "parts[1]: another part"},
        {R"([{"name": "a"}], "clips": {"c": {"b.x": "0:1"}})", "clips.c.b.x: there is no part \"b\""},
        {R"([{"name": "a"}], "clips": {"c": {"a.z": "0:1"}})", "clips.c.a.z: expected part.channel"},
        {R"([{"name": "a"}], "clips": {"c": {"a.sprite": "0:nothing"}})", "clips.c.a.sprite: "},
    };
    for (const auto& [text, message] : faults) {
        // Stays empty if nothing is thrown, which fails the comparison below.
        std::string error;
        try {
            ReadJson<ClipSet>(R"({"parts": )" + text + "}", "set.json");
        } catch (const JsonError& thrown) {
            error = thrown.what();
        }
        EXPECT_TRUE(error.starts_with("set.json: " + message)) << error;
    }
}

TEST_F(ClipPlayerTest, EverySetOfTheGameLoads)
{
    const std::vector<std::string> names = Assets::Current().Names(AssetKind::Clip);
    // An empty list would let the loop pass without testing anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // The puppets' sets lie among them too, told apart by their joints.
        if (Assets::Current().GetJson(AssetKind::Clip, name)->Find("joints")) {
            for (const auto& [clipName, clip] : PuppetSet::Load(name)->clips)
                EXPECT_GT(clip.seconds, 0) << name << ' ' << clipName;
            continue;
        }
        for (const auto& [clipName, clip] : ClipSet::Load(name)->clips)
            EXPECT_GT(clip.seconds, 0) << name << ' ' << clipName;
    }
}

} // namespace
} // namespace engine
