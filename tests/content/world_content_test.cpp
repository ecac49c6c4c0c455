// What the shipped world must hold for its buildings to rise, fade and be previewed without waiting for good.
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "model/config/config_reader.h"
#include "model/config/events_model.h"
#include "model/config/system_model.h"
#include "model/story/scenario_model.h"
#include "model/story/scenario_steps.h"
#include "model/world/animation_preset_model.h"
#include "model/world/key_object_model.h"
#include "model/world/world_files.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

class ShippedWorldContent : public testing::Test {
protected:
    ShippedWorldContent()
    {
        for (const WorldFile file : {WorldFile::KeyObjects, WorldFile::Lights})
            ReadWorldFile(world, Text(FileNameOf(file)), FileNameOf(file));
        engine::PopulateJson(world, Text("preWatchConfig.json"), "preWatchConfig.json");
    }

    static std::string Text(const std::string& file)
    {
        return engine::Assets::Current().Read(engine::AssetKind::Data, std::filesystem::path(file).stem().string());
    }

    const support::EngineDriver driver;
    WorldModel world;
};

// A building's stage waits for each of its parts' arises to end before it stands in its final form, and the next
// change of that building waits for it.
TEST_F(ShippedWorldContent, NoPartHoldsItsBuildingAndEveryRoofAndTileBuildingHasWhatItShows)
{
    ASSERT_FALSE(world.KeyObjects.empty());
    for (const auto& building : world.KeyObjects) {
        SCOPED_TRACE(building->ID);
        ASSERT_FALSE(building->KeyObjectUpgradeModels.empty()) << "a building with no stage shows nothing";
        for (const auto& stage : building->KeyObjectUpgradeModels) {
            ASSERT_FALSE(stage->UpgradeVisualModels.empty()) << stage->ID;
            for (const auto& look : stage->UpgradeVisualModels) {
                if (building->KeyObjectType == KeyObjectType::Tile)
                    EXPECT_TRUE(look->UpgradeTileModels && !look->UpgradeTileModels->empty())
                        << look->ID << ": a tile building's look lays its paving";
                // A roof fades every part of its look as the camera comes close; one without parts has nothing to
                // fade, and nothing to show the rooms under.
                if (stage->IsRoof)
                    EXPECT_TRUE(!look->UpgradeComponentModels.empty() &&
                                std::ranges::none_of(look->UpgradeComponentModels,
                                                     [](const auto& part) { return part->SpriteName.empty(); }))
                        << look->ID << " is a roof with nothing to fade";
                for (const auto& part : look->UpgradeComponentModels) {
                    const auto& arise = part->AnimationUpgradeModels;
                    // A skeletal arise that loops never ends, and its building's changes would wait for good.
                    const bool skeletal = !arise.empty() && arise.front()->AnimationId == "Skeletal";
                    const auto& gone = part->DisappearingAnimationUpgradeModels;
                    EXPECT_FALSE(skeletal && !gone.empty() && gone.front()->Loop) << part->ID << " loops its arise";
                    EXPECT_FALSE(skeletal && arise.front()->AnimationClip.empty() &&
                                 (gone.empty() || gone.front()->AnimationClip.empty()))
                        << part->ID << " has no clip to arise with";
                }
            }
        }
    }
}

// The preview switches buildings to the stages it names, within its camera's limits. That those stages exist is the
// configuration check's.
TEST_F(ShippedWorldContent, EveryPreviewShowsBuildingsWithinSoundLimits)
{
    ASSERT_TRUE(std::ranges::any_of(world.PreWatchModels, [](const auto& m) { return m.Id == "Collection1"; }))
        << "the ruler event's collection opens this one";
    for (const PreWatchModel& preview : world.PreWatchModels) {
        SCOPED_TRACE(preview.Id);
        EXPECT_FALSE(preview.Kos.empty());
        EXPECT_LT(preview.CameraLimit.Left, preview.CameraLimit.Right);
        EXPECT_LT(preview.CameraLimit.Bottom, preview.CameraLimit.Top);
    }
}

// A ruler event's prize is a statue raised on its plinth in the world, and its collection window previews them all
// there: each item names a building, the stage that holds the statue, and the statue's look by the item's id.
TEST_F(ShippedWorldContent, EveryPrizeStatueHasItsPlinthInTheWorld)
{
    const auto shipped = ConfigReader([](const std::string& file) { return Text(file); }, true).ReadCommonFiles();
    int statues = 0;
    for (const auto& event : shipped->EventsModel.Events) {
        const auto* ruler = dynamic_cast<const RulerEventModel*>(event.get());
        if (!ruler)
            continue;
        for (const CollectionItemModel& item : ruler->CollectionModel.CollectionItems) {
            SCOPED_TRACE(item.Id);
            const auto plinth = world.FindKeyObject(item.KO_ID);
            ASSERT_TRUE(plinth) << item.KO_ID;
            const auto stage = plinth->GetUpgradeByName(item.Upgrade_ID);
            ASSERT_TRUE(stage) << item.Upgrade_ID;
            EXPECT_TRUE(stage->GetVisualByName(item.Id));
            ++statues;
        }
    }
    EXPECT_GT(statues, 0);
}

/// How long a preset plays, from its start to the end of its last step.
float LengthOf(const AnimationPreset& preset)
{
    float seconds = 0;
    for (const auto& step : preset.steps)
        seconds = std::max(seconds, step->Delay + step->Time);
    return seconds;
}

// A stage that a building reaches is seen to rise part by part: each part starts at a moment of its own, lands with
// its dust, and the last lands within a few seconds, the scene that raises it looking on.
TEST_F(ShippedWorldContent, AStageRisesPartByPartWithDustAtEachLanding)
{
    constexpr float ApartSeconds = 0.1f;    // between the starts of any two parts
    constexpr float LongestSeconds = 5;     // from the first start to the last landing
    constexpr float ShortestSeconds = 2.5f; // of a stage of four parts or more
    AnimationPresetModel presets;
    ReadAnimationPresetFile(presets, Text("animationsPreset.json"), "animationsPreset.json");
    int rises = 0;
    for (const auto& building : world.KeyObjects) {
        if (building->KeyObjectType != KeyObjectType::Object)
            continue;
        for (const auto& stage : building->KeyObjectUpgradeModels)
            for (const auto& look : stage->UpgradeVisualModels) {
                SCOPED_TRACE(look->ID);
                std::vector<float> starts;
                float end = 0;
                for (const auto& part : look->UpgradeComponentModels) {
                    if (part->AnimationUpgradeModels.empty())
                        continue;
                    const AnimationUpgradeModel& arise = *part->AnimationUpgradeModels.front();
                    starts.push_back(arise.Delay);
                    if (arise.AnimationId == "Skeletal")
                        continue;
                    const auto preset = presets.GetAnimationPreset(arise.AnimationId);
                    ASSERT_TRUE(preset) << part->ID << " arises by the missing " << arise.AnimationId;
                    const float landed = arise.Delay + LengthOf(*preset);
                    end = std::max(end, landed);
                    ASSERT_TRUE(part->AriseVFX) << part->ID << " lands without dust";
                    EXPECT_GE(part->AriseVFX->Delay, arise.Delay) << part->ID;
                    EXPECT_LE(part->AriseVFX->Delay, landed) << part->ID;
                }
                std::ranges::sort(starts);
                for (std::size_t p = 1; p < starts.size(); ++p)
                    EXPECT_GE(starts[p] - starts[p - 1], ApartSeconds) << "two parts start together at " << starts[p];
                EXPECT_LE(end, LongestSeconds);
                if (starts.size() >= 4)
                    EXPECT_GE(end, ShortestSeconds) << "a rise of " << starts.size() << " parts is over in a blink";
                rises += starts.size() > 1;
            }
    }
    EXPECT_GT(rises, 0);
}

/// How long the parts of a stage's looks take to go (`leaving`) or to rise, to the last landing.
float LongestOf(const AnimationPresetModel& presets, const KeyObjectUpgradeModel& stage, bool leaving)
{
    float seconds = 0;
    for (const auto& look : stage.UpgradeVisualModels)
        for (const auto& part : look->UpgradeComponentModels) {
            const auto& animations = leaving ? part->DisappearingAnimationUpgradeModels : part->AnimationUpgradeModels;
            if (animations.empty())
                continue;
            if (const auto preset = presets.GetAnimationPreset(animations.front()->AnimationId))
                seconds = std::max(seconds, animations.front()->Delay + LengthOf(*preset));
        }
    return seconds;
}

// A scene that raises a stage lets the player watch it whole: the old stage goes, the new one rises, and only once its
// last part has landed do the cheers, the words about it, a game or the end of the film follow.
TEST_F(ShippedWorldContent, AScenarioGoesOnOnlyOnceTheStageItRaisesHasLanded)
{
    AnimationPresetModel presets;
    ReadAnimationPresetFile(presets, Text("animationsPreset.json"), "animationsPreset.json");
    SystemModel config;
    engine::PopulateJson(config, Text("scenarios.json"), "scenarios.json");
    int raised = 0;
    for (const auto& scenario : config.ScenariosModel->Scenarios)
        for (auto step = scenario->steps.begin(); step != scenario->steps.end(); ++step) {
            const auto* upgrade = (*step)->As<ScenarioStepModel::BuildingUpgradeScenarioStep>();
            if (!upgrade || upgrade->upgradeId.empty())
                continue;
            SCOPED_TRACE(scenario->id + " raises " + upgrade->upgradeId);
            const auto building =
                std::ranges::find(world.KeyObjects, upgrade->buildingId, [](const auto& object) { return object->ID; });
            ASSERT_NE(building, world.KeyObjects.end());
            const auto& stages = (*building)->KeyObjectUpgradeModels;
            const auto stage = std::ranges::find(stages, upgrade->upgradeId, [](const auto& each) { return each->ID; });
            ASSERT_NE(stage, stages.end());
            const float before = stage == stages.begin() ? 0 : LongestOf(presets, **std::prev(stage), true);
            const float landed = upgrade->delay + before + LongestOf(presets, **stage, false);
            EXPECT_GE(upgrade->delay + upgrade->duration, landed) << "the step ends before its stage has landed";
            for (auto later = std::next(step); later != scenario->steps.end(); ++later)
                EXPECT_GE((*later)->delay, landed) << "a " << (*later)->type << " step starts while the stage rises";
            ++raised;
        }
    EXPECT_GT(raised, 0);
}

} // namespace
} // namespace game
