/*
 * Reads a small puppet set from JSON and plays it on a figure in a driven engine. The first test
 * checks the lookups and then breaks the text in one place at a time, to see that the error names
 * both the mistake and the document. The others share a fixture that gives a node the set and a
 * look, and check heading, clips, joint turns and items frame by frame or straight after a call.
 */
#include "engine/json/fields.h"
#include "engine/puppet/puppet.h"
#include "engine/scene/node.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A rig of a body and a head, a clip that nods and one that waves, and a look.
constexpr std::string_view SmallSet = R"({
    "colors": ["skin", "eye"],
    "joints": [{"name": "body", "at": [0, 10, 0]}, {"name": "head", "parent": "body", "at": [0, 10, 0]}],
    "shapes": [{"joint": "body", "capsule": [[0, 0, 0], [0, 8, 0]], "radius": 4, "color": "skin"},
               {"joint": "head", "ball": [0, 4, 0], "radius": 5, "color": "skin"},
               {"joint": "head", "disc": [0, 4, 5], "radius": 1, "color": "eye", "outlined": false}],
    "looks": {"plain": {"colors": {"skin": "#f0c0a0", "eye": "#202020"}}},
    "clips": {"Nod": {"keys": {"head.pitch": "0:0 0.5:20 1:0"}},
              "Wave": {"loop": false, "keys": {"body.roll": "0:0 2:30"}}},
    "aliases": {"Greet": "Wave"}
})";

PuppetSet Read(std::string_view text)
{
    PuppetSet set;
    PopulateJson(set, text, "people.json");
    return set;
}

TEST(PuppetSet, ReadsItsRigAndNamesWhatAMistakeRefersTo)
{
    const PuppetSet set = Read(SmallSet);
    EXPECT_EQ(set.JointIndex("head"), 1);
    EXPECT_EQ(set.joints[1].parent, 0);
    ASSERT_TRUE(set.FindClip("Greet"));
    EXPECT_EQ(set.FindClip("Greet")->name, "Wave") << "by another name";
    // A clip lasts until its last key: "0:0 2:30" ends at 2.
    EXPECT_FLOAT_EQ(set.FindClip("Wave")->seconds, 2);
    EXPECT_FALSE(set.FindClip("Dance"));

    struct Case {
        std::string_view from, to, says;
    };
    // Each `from` carries enough text around it to occur once in the set: two shapes hang on
    // "head", but just one of them is a ball.
    for (const Case& mistake : {
             Case{R"("joint": "head", "ball")", R"("joint": "neck", "ball")", "no joint \"neck\""},
             Case{R"("radius": 5, "color": "skin")", R"("radius": 5, "color": "green")", "no colour \"green\""},
             Case{"head.pitch", "head.wobble", "no channel \"wobble\""},
             Case{R"("Greet": "Wave")", R"("Greet": "Bow")", "no clip \"Bow\""},
         }) {
        std::string text(SmallSet);
        // Outside the try, so a `from` that is no longer in SmallSet makes replace throw
        // out_of_range and fails the test, rather than passing for a reading error.
        text.replace(text.find(mistake.from), mistake.from.size(), mistake.to);
        try {
            Read(text);
            ADD_FAILURE() << "read " << mistake.to;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(mistake.says), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("people.json"), std::string::npos) << error.what();
        }
    }
}

// The driver is a base class, so the engine and its root node exist before `figure` is bound to a
// component on a new child.
class PuppetFigure : public testing::Test, public support::EngineDriver {
protected:
    PuppetFigure() : figure(Root().AddChild("Figure").Add<Puppet>())
    {
        figure.SetSet(std::make_shared<PuppetSet>(Read(SmallSet)));
        figure.SetLook("plain");
        Step();
    }

    Puppet& figure;
};

TEST_F(PuppetFigure, FollowsItsNodesHeadingTheShorterWayRound)
{
    figure.GetNode().SetLocalEulerAngles({0, 10, 0});
    // Makes 10 degrees the start of the turn. From there 350 is 20 degrees away through north and
    // 340 the other way, so each frame's heading must lie within 0 to 10 or 350 to 360.
    figure.SnapHeading();
    figure.GetNode().SetLocalEulerAngles({0, 350, 0});
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const float heading = figure.Heading();
        EXPECT_TRUE(heading <= 10.01f || heading >= 349.99f) << "through north, never round by the south: " << heading;
    }
    EXPECT_NEAR(figure.Heading(), 350, 0.1f);
}

TEST_F(PuppetFigure, ACrossFadeAnswersTheLengthOfTheClipItGoesTo)
{
    EXPECT_FLOAT_EQ(figure.Play("Nod", 0.5f), 1);
    Advance(0.2);
    // "Greet" is an alias, so the answer is the 2 seconds of "Wave", not the 1 of "Nod" that is
    // still fading out, and CurrentClip gives the clip's own name.
    EXPECT_FLOAT_EQ(figure.Play("Greet", 0.5f), 2) << "halfway through a blend";
    EXPECT_EQ(figure.CurrentClip(), "Wave");
    EXPECT_FLOAT_EQ(figure.CurrentSeconds(), 2);
    EXPECT_FLOAT_EQ(figure.Play("Dance", 0.5f), 0);
    EXPECT_EQ(figure.CurrentClip(), "Wave") << "an unknown clip changes nothing";
}

TEST_F(PuppetFigure, TurnsOfAJointAreLaidOverTheClipAndItemsShowByName)
{
    figure.SetExtraYaw("head", 40);
    EXPECT_FLOAT_EQ(figure.ExtraYaw("head"), 40);
    // The rig has no such joint: the call is let pass without an exception, and the turn reads
    // back as 0.
    figure.SetExtraYaw("tail", 40);
    EXPECT_FLOAT_EQ(figure.ExtraYaw("tail"), 0);
    figure.ShowItem("umbrella");
    EXPECT_EQ(figure.ShownItem(), "") << "the set carries no umbrella";
}

} // namespace
} // namespace engine
