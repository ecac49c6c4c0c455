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
#include "model/world/key_object_model.h"
#include "model/world/world_files.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"
#include "world/ground/geom_utils.h"

#include <gtest/gtest.h>

#include <map>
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

/// The story as shipped: its quests, scenarios, dialogues and the clips they name.
std::unique_ptr<SystemModel> ShippedStory()
{
    auto story = std::make_unique<SystemModel>();
    const auto folder = engine::Assets::InstalledFolder() / "../../../content/config";
    for (const char* file : {"quests.json", "scenarios.json", "dialogs.json", "charactersAnimationEmotion.json"})
        engine::PopulateJson(*story,
                             engine::Json::Parse(engine::FileSystem::Current().Read(folder / file, 16 << 20), file),
                             {.file = file, .strict = true});
    return story;
}

TEST(CharacterContent, EveryKeyTheStoryPlaysHasAClipOrAnotherName)
{
    support::EngineDriver driver;
    const auto story = ShippedStory();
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

/// A point where the story puts a character, and who and what puts it there.
struct Spot {
    Vec2 point;
    std::string where;
};

/// Every point the story sends a character to: where it appears, where it walks to, where a quest keeps it and every
/// point of the paths it walks, with the ground between the corners of a path sampled a step apart.
std::vector<Spot> CharacterSpots(const SystemModel& story, const WorldModel& world)
{
    constexpr float SampleStep = 8; // in world units, a quarter of a tile's height
    std::vector<Spot> spots;
    const auto walkPath = [&](const std::string& id, const std::string& where) {
        const auto path = std::ranges::find_if(world.Path, [&](const auto& p) { return p->ID == id; });
        if (path == world.Path.end()) {
            ADD_FAILURE() << where << " walks the missing path " << id;
            return;
        }
        const auto& corners = (*path)->WayPoints;
        for (std::size_t c = 0; c < corners.size(); ++c) {
            spots.push_back({corners[c], fmt::format("{} on {} at corner {}", where, id, c)});
            if (c + 1 == corners.size())
                break;
            const Vec2 leg = corners[c + 1] - corners[c];
            const int steps = int(std::ceil(glm::length(leg) / SampleStep));
            for (int s = 1; s < steps; ++s)
                spots.push_back({corners[c] + leg * (float(s) / float(steps)),
                                 fmt::format("{} on {} past corner {}", where, id, c)});
        }
    };
    for (const auto& quest : story.QuestModel->Quests)
        for (const auto& state : quest->persProps) {
            const std::string where = fmt::format("{} keeps {}", quest->id, state->personageId);
            spots.push_back({Vec2(state->position), where});
            if (const auto* walk = dynamic_cast<const QuestMoveThrowPathState*>(state.get()))
                walkPath(walk->pathId, where);
        }
    for (const auto& scenario : story.ScenariosModel->Scenarios)
        for (const auto& step : scenario->steps) {
            const std::string where = fmt::format("{} at {} s", scenario->id, step->delay);
            if (const auto* create = dynamic_cast<const Step::CreatePersonageScenarioStep*>(step.get()))
                spots.push_back({Vec2(create->coordinatesForSpawn), where + " brings " + create->personageId});
            if (const auto* walk = dynamic_cast<const Step::FreeMovePersonageScenarioStep*>(step.get()))
                spots.push_back({Vec2(walk->target), where + " sends " + walk->personageId});
            if (const auto* path = dynamic_cast<const Step::MovePersonageThrowPathScenarioStep*>(step.get()))
                walkPath(path->pathId, where + " walks " + path->personageId);
        }
    return spots;
}

// The host must not start her first day standing in the sea, nor anyone after her: every point where the story puts
// a character lies on a ground tile that is land, or on the paving or boardwalk of a stage of a tile building, which
// a quest may lay out over the shallows.
TEST(CharacterContent, EverySpotAndPathOfACharacterLiesOnLandOrBoardwalk)
{
    support::EngineDriver driver;
    const auto story = ShippedStory();
    WorldModel world;
    for (const WorldFile file : {WorldFile::Tiles, WorldFile::Path, WorldFile::KeyObjects})
        ReadWorldFile(world,
                      engine::Assets::Current().Read(engine::AssetKind::Data,
                                                     FileNameOf(file).substr(0, FileNameOf(file).rfind('.'))),
                      FileNameOf(file));
    // The ground of each tile, by its index; a tile building's stages lay theirs over it.
    std::map<std::pair<float, float>, std::string> ground;
    const auto lay = [&](const TileModel& tile) { ground[{tile.IndexSource.x, tile.IndexSource.y}] = tile.Name; };
    for (const auto& tile : world.Tiles)
        lay(*tile);
    for (const auto& building : world.KeyObjects)
        for (const auto& stage : building->KeyObjectUpgradeModels)
            for (const auto& look : stage->UpgradeVisualModels)
                if (look->UpgradeTileModels)
                    for (const auto& tile : *look->UpgradeTileModels)
                        lay(*tile);
    ASSERT_FALSE(ground.empty());
    static constexpr std::string_view Water[] = {"tile_shallows", "tile_reef"};

    const std::vector<Spot> spots = CharacterSpots(*story, world);
    ASSERT_FALSE(spots.empty());
    for (const auto& [point, where] : spots) {
        const Vec2 index = GeomUtils::CalcTileIndex(Vec3(point, 0));
        const auto tile = ground.find({index.x, index.y});
        const bool wet = tile == ground.end() || std::ranges::any_of(Water, [&](std::string_view water) {
                             return tile->second.starts_with(water);
                         });
        EXPECT_FALSE(wet) << where << " stands at (" << point.x << ", " << point.y << ") on "
                          << (tile == ground.end() ? std::string("the open sea") : tile->second);
    }
}

} // namespace
} // namespace game
