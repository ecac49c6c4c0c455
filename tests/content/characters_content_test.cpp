#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/json/fields.h"
#include "engine/puppet/puppet_set.h"
#include "engine/storage/file_system.h"
#include "model/config/system_model.h"
#include "model/story/personages_model.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_model.h"
#include "model/story/scenario_steps.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using Step = ScenarioStepModel;

/// Every key that the story asks a person to play, with where it asks.
std::vector<std::pair<AnimationKey, std::string>> PlayedKeys(const SystemModel& story)
{
    std::vector<std::pair<AnimationKey, std::string>> keys;
    for (const auto& quest : story.QuestModel->Quests)
        for (const auto& state : quest->persProps)
            keys.emplace_back(state->animationKey, quest->id + "/" + state->personageId);
    for (const auto& scenario : story.ScenariosModel->Scenarios)
        for (const auto& step : scenario->steps) {
            const std::string where = fmt::format("{} at {} s", scenario->id, step->delay);
            if (const auto* animate = dynamic_cast<const Step::PersonageAnimationScenarioStep*>(step.get()))
                keys.emplace_back(animate->AnimationKey, where);
            if (const auto* walk = dynamic_cast<const Step::FreeMovePersonageScenarioStep*>(step.get()))
                keys.emplace_back(walk->animationKey, where);
            if (const auto* path = dynamic_cast<const Step::MovePersonageThrowPathScenarioStep*>(step.get()))
                keys.emplace_back(path->AnimationKey, where);
            if (const auto* create = dynamic_cast<const Step::CreatePersonageScenarioStep*>(step.get()))
                keys.emplace_back(create->AnimationKey, where);
        }
    for (const auto& model : story.CharacterAnimationEmotions)
        for (const auto& link : model.Links)
            keys.emplace_back(link.AnimationKey, link.DialogEmotionId);
    return keys;
}

TEST(CharacterContent, EveryKeyTheStoryPlaysHasAClipOrAnotherName)
{
    support::EngineDriver driver;
    auto story = std::make_unique<SystemModel>();
    const auto folder = engine::Assets::InstalledFolder() / "../../../content/config";
    for (const char* file : {"quests.json", "scenarios.json", "charactersAnimationEmotion.json"})
        engine::PopulateJson(*story,
                             engine::Json::Parse(engine::FileSystem::Current().Read(folder / file, 16 << 20), file),
                             {.file = file, .strict = true});
    const auto people = engine::PuppetSet::Load("people");
    const std::vector<std::pair<AnimationKey, std::string>> keys = PlayedKeys(*story);
    ASSERT_FALSE(keys.empty());
    for (const auto& [key, where] : keys)
        if (key != AnimationKey::Default)
            EXPECT_TRUE(people->FindClip(EnumName(key))) << where << " plays " << EnumName(key);
    // The keys that the characters' own code plays.
    for (const AnimationKey key : {AnimationKey::Idle, AnimationKey::Walk, AnimationKey::Talk, AnimationKey::Turn_left,
                                   AnimationKey::Turn_right})
        EXPECT_TRUE(people->FindClip(EnumName(key))) << EnumName(key);
    for (const auto& [name, clip] : people->clips)
        EXPECT_GT(clip.seconds, 0) << name;
}

} // namespace
} // namespace game
