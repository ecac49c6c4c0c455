#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/json/fields.h"
#include "engine/puppet/puppet_set.h"
#include "engine/storage/file_system.h"
#include "model/config/system_model.h"
#include "model/story/dialogs_model.h"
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

struct PlayedKey {
    AnimationKey key;
    std::string personageId;
    std::string where;
};

/// Every key that the story asks a character to play, with whom and where it asks.
std::vector<PlayedKey> PlayedKeys(const SystemModel& story)
{
    std::vector<PlayedKey> keys;
    for (const auto& quest : story.QuestModel->Quests)
        for (const auto& state : quest->persProps)
            keys.push_back({state->animationKey, state->personageId, quest->id});
    for (const auto& scenario : story.ScenariosModel->Scenarios)
        for (const auto& step : scenario->steps) {
            const std::string where = fmt::format("{} at {} s", scenario->id, step->delay);
            if (const auto* animate = dynamic_cast<const Step::PersonageAnimationScenarioStep*>(step.get()))
                keys.push_back({animate->AnimationKey, animate->personageId, where});
            if (const auto* walk = dynamic_cast<const Step::FreeMovePersonageScenarioStep*>(step.get()))
                keys.push_back({walk->animationKey, walk->personageId, where});
            if (const auto* path = dynamic_cast<const Step::MovePersonageThrowPathScenarioStep*>(step.get()))
                keys.push_back({path->AnimationKey, path->personageId, where});
            if (const auto* create = dynamic_cast<const Step::CreatePersonageScenarioStep*>(step.get()))
                keys.push_back({create->AnimationKey, create->personageId, where});
        }
    for (const auto& branch : story.DialogsModel->Dialogs)
        for (const auto& phrase : branch->Phrases)
            for (const auto& animation : phrase.WorldAnimations)
                keys.push_back({animation.AnimationKey, animation.personageId, phrase.TextId});
    for (const auto& model : story.CharacterAnimationEmotions)
        for (const auto& link : model.Links)
            keys.push_back({link.AnimationKey, model.CharacterId, link.DialogEmotionId});
    return keys;
}

/// Whether the character's template makes a flat figure, which plays no keys: it stands idle and glides.
bool IsFlat(const std::string& personageId)
{
    const auto file = engine::Assets::InstalledFolder() / "../../../content/templates/default_keyObjects/characters" /
                      ("Character_" + personageId + ".json");
    return engine::FileSystem::Current().Read(file, 1 << 20).find("\"is2dChar\": true") != std::string::npos;
}

TEST(CharacterContent, EveryKeyTheStoryPlaysHasAClipOrAnotherName)
{
    support::EngineDriver driver;
    auto story = std::make_unique<SystemModel>();
    const auto folder = engine::Assets::InstalledFolder() / "../../../content/config";
    for (const char* file : {"quests.json", "scenarios.json", "dialogs.json", "charactersAnimationEmotion.json"})
        engine::PopulateJson(*story,
                             engine::Json::Parse(engine::FileSystem::Current().Read(folder / file, 16 << 20), file),
                             {.file = file, .strict = true});
    const auto people = engine::PuppetSet::Load("people");
    const std::vector<PlayedKey> keys = PlayedKeys(*story);
    ASSERT_FALSE(keys.empty());
    for (const auto& [key, personageId, where] : keys) {
        if (key == AnimationKey::Default)
            continue;
        if (IsFlat(personageId))
            EXPECT_TRUE(key == AnimationKey::Idle || key == AnimationKey::Walk)
                << where << " asks the flat " << personageId << " for " << EnumName(key);
        else
            EXPECT_TRUE(people->FindClip(EnumName(key))) << where << " plays " << EnumName(key);
    }
    // The keys that the characters' own code plays.
    for (const AnimationKey key : {AnimationKey::Idle, AnimationKey::Walk, AnimationKey::Talk, AnimationKey::Turn_left,
                                   AnimationKey::Turn_right})
        EXPECT_TRUE(people->FindClip(EnumName(key))) << EnumName(key);
    for (const auto& [name, clip] : people->clips)
        EXPECT_GT(clip.seconds, 0) << name;
}

} // namespace
} // namespace game
