#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/json/json.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_files.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The names that a part's animation may give, in the order the world editor offers them.
constexpr const char* PresetNames[] = {"One",  "Two",        "Three",      "Four",     "FourA", "FourB",
                                       "Five", "Six",        "Seven",      "SevenA",   "Eight", "Nine",
                                       "Ten",  "Eleven",     "Twelve",     "Skeletal", "Tile",  "FourC",
                                       "None", "Hedgerow_0", "Hedgerow_1", "Flare",    "Flash"};

/// The presets whose id alone says what is played.
bool PlaysByItsId(const std::string& id)
{
    return id == "Skeletal" || id == "Flare" || id == "None";
}

/// Whether playing the step reports its end: a step that makes no tween never does, and would hold its building.
bool Reports(const WorldObjectAnimationStep& step)
{
    if (step.Type == "Clear")
        return true;
    if (step.Time <= 0)
        return false;
    if (step.Type == "Scale") {
        const auto& scale = static_cast<const VectorAnimationStep&>(step);
        return scale.Start.x != scale.End.x || scale.Start.y != scale.End.y;
    }
    return step.Type == "Translate" || step.Type == "Rotate" || step.Type == "Fade";
}

TEST(ShippedPresets, EveryNameHasAPresetWhoseStepsAllReportTheirEnd)
{
    const support::EngineDriver driver;
    AnimationPresetModel presets;
    ReadAnimationPresetFile(presets, engine::Assets::Current().Read(engine::AssetKind::Data, "animationsPreset"),
                            "animationsPreset.json");
    EXPECT_EQ(presets.AnimationPresets.size(), std::size(PresetNames));
    for (const char* name : PresetNames) {
        const auto preset = presets.GetAnimationPreset(name);
        ASSERT_TRUE(preset) << name;
        EXPECT_NO_THROW(presets.GetPivotCoordsForPreset(name)) << name;
        if (PlaysByItsId(name)) {
            EXPECT_LE(preset->steps.size(), 1u) << name;
            continue;
        }
        EXPECT_FALSE(preset->steps.empty()) << name;
        int moves = 0;
        for (std::size_t i = 0; i < preset->steps.size(); ++i) {
            EXPECT_TRUE(Reports(*preset->steps[i])) << name << " step " << i;
            moves += preset->steps[i]->Type == "Translate";
        }
        // A move starts from where the part stands when it is made, so a second one would start from the first's start.
        EXPECT_LE(moves, 1) << name;
    }
    EXPECT_TRUE(presets.GetAnimationPreset("None")->steps.empty());
}

// The game reads its presets leniently, so a step of a kind it does not know is left out; the author must hear of it.
TEST(AnimationPresetFormat, AStepOfAnUnknownTypeIsLeftOutAndLoggedWithFilePresetAndIndex)
{
    support::EngineDriver driver;
    driver.Errors().Expect(R"(animationsPreset.json: preset "Rise" step 1 has the unknown type "Wobble")");
    AnimationPresetModel presets;
    engine::PopulateJson(presets, R"({"AnimationPresets": [{"Id": "Rise", "steps": [
        {"Type": "Fade", "Start": 0, "End": 1, "Time": 0.2}, {"Type": "Wobble", "Time": 1},
        {"Type": "Scale", "Start": {"x": 0, "y": 0}, "End": {"x": 1, "y": 1}, "Time": 0.3}]}]})",
                         "animationsPreset.json");
    const auto rise = presets.GetAnimationPreset("Rise");
    ASSERT_TRUE(rise);
    ASSERT_EQ(rise->steps.size(), 2u);
    EXPECT_EQ(rise->steps[1]->Type, "Scale");
}

// The editor writes the file that the game reads: every step carries all its members, zeros too, so that a reader that
// starts from other values reads them right. A preset's own defaults are left out, as in every world file.
TEST(AnimationPresetFormat, StepsAreWrittenWholeAndReadBackInTheirOrder)
{
    AnimationPresetModel presets;
    engine::PopulateJson(presets, R"({"AnimationPresets": [{"Id": "Rise", "steps": [
        {"Type": "Fade", "End": 1, "Time": 0.2},
        {"Type": "Translate", "Start": {"x": 0, "y": 150}, "Time": 0.4},
        {"Type": "Skeletal"}]}]})",
                         "animationsPreset.json");
    const std::string text = AnimationPresetFileText(presets);

    const engine::Json written = engine::Json::Parse(text, "animationsPreset.json");
    const engine::Json& rise =
        written.Find("AnimationPresetModel")->Find("AnimationPresets")->If<engine::Json::Array>()->at(0);
    EXPECT_EQ(rise.Find("AnimationPivot"), nullptr) << "the centre is the pivot a preset has anyway";
    const auto& steps = *rise.Find("steps")->If<engine::Json::Array>();
    ASSERT_EQ(steps.size(), 3u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        for (const char* member : {"Time", "Delay", "Type"})
            EXPECT_NE(steps[i].Find(member), nullptr) << member;
    }
    for (const std::size_t valued : {0, 1})
        for (const char* member : {"Start", "End"})
            EXPECT_NE(steps[valued].Find(member), nullptr) << valued << " " << member;
    EXPECT_EQ(steps[2].Find("Start"), nullptr) << "a skeletal step has no values";

    AnimationPresetModel read;
    ReadAnimationPresetFile(read, text, "animationsPreset.json");
    EXPECT_EQ(AnimationPresetFileText(read), text);
    const auto& again = read.GetAnimationPreset("Rise")->steps;
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0]->Type, "Fade");
    EXPECT_EQ(static_cast<const VectorAnimationStep&>(*again[1]).Start, Vec2(0, 150));
    EXPECT_EQ(again[2]->Type, "Skeletal");
}

} // namespace
} // namespace game
