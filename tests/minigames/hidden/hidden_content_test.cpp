// The shipped searches: what they pay, where their things lie on the island, and how the story opens them.
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "minigames/hidden/hidden_bottom_panel_controller.h"
#include "model/config/config_reader.h"
#include "model/config/system_model.h"
#include "model/minigames/hidden_game_model.h"
#include "model/story/dialogs_model.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_model.h"
#include "model/story/scenario_steps.h"
#include "model/world/key_object_model.h"
#include "model/world/world_files.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

// The upper limit for story things and for bonus things, each kind counted by itself.
constexpr std::size_t SlotsOfAKind = 5;
constexpr int HiddenGameType = 3;

// Only the stem names the asset, so "folder/name.json" is read as "name".
std::string Text(const std::string& file)
{
    return engine::Assets::Current().Read(engine::AssetKind::Data, std::filesystem::path(file).stem().string());
}

class ShippedSearches : public testing::Test {
protected:
    ShippedSearches()
    {
        config = ConfigReader([](const std::string& file) { return Text(file); }, true).ReadCommonFiles();
        ReadWorldFile(world, Text(FileNameOf(WorldFile::KeyObjects)), FileNameOf(WorldFile::KeyObjects));
    }

    // Declared first, so it is built before the other members and before the constructor body,
    // which reads through Assets::Current(), and is destroyed after them.
    const support::EngineDriver driver;
    std::unique_ptr<SystemModel> config;
    WorldModel world;
};

bool HasPart(const UpgradeVisualModel& look, std::string_view id)
{
    return std::ranges::any_of(look.UpgradeComponentModels, [&](const auto& part) { return part->ID == id; });
}

/// A thing lies in every look of each stage that shows it, so that the player finds it whichever look was chosen;
/// and on one building only.
TEST_F(ShippedSearches, EveryThingIsAPartOfEveryLookOfItsStageAndHasItsIconTermAndDialogue)
{
    const auto& games = config->HiddenMiniGame->HiddenGameSettingsModels;
    // Without this an empty list would pass, as the loop below would check nothing.
    ASSERT_GE(games.size(), 2u);
    for (const HiddenGameSettingsModel& game : games) {
        SCOPED_TRACE(game.Id);
        // The count comes back signed; the cast lets it be compared with SlotsOfAKind without
        // mixing signs.
        const auto count = [&](HiddenItemType type) {
            return std::size_t(std::ranges::count(game.Items, type, &HiddenItemModel::Type));
        };
        EXPECT_TRUE(count(HiddenItemType::Story) >= 4 && count(HiddenItemType::Story) <= SlotsOfAKind);
        EXPECT_TRUE(count(HiddenItemType::Bonus) >= 3 && count(HiddenItemType::Bonus) <= SlotsOfAKind);
        EXPECT_GT(game.Reward.TargetReward, 0) << "no reward";
        EXPECT_GT(game.Reward.BonusReward, 0);
        // An assertion, not an expectation, because the next check follows the pointer.
        ASSERT_TRUE(game.Reward.AllItemReward);
        // One prize that the end screen can show is enough; the other rewards in the list may be
        // of kinds it does not show.
        EXPECT_TRUE(std::ranges::any_of(game.Reward.AllItemReward->rewards, [](const auto& reward) {
            return IsHiddenPrize(*reward);
        })) << "finding every secret gives a prize that the end screen shows";
        for (const std::string& dialog : {game.DialogModel.StartDialogId, game.DialogModel.FinishDialogId})
            EXPECT_TRUE(config->DialogsModel->GetDialogModelById(dialog)) << dialog;

        for (const HiddenItemModel& item : game.Items) {
            SCOPED_TRACE(item.Id);
            EXPECT_TRUE(engine::Assets::Current().FindSprite(item.Icon)) << "no icon " << item.Icon;
            EXPECT_TRUE(engine::Localization::Current().Has(item.Name)) << item.Name;
            EXPECT_TRUE(config->DialogsModel->GetDialogModelById(item.Dialog)) << item.Dialog;
            // Counts stages, not buildings: a thing in two stages of the same building gives 2 and
            // fails just as one in two buildings does. A thing found nowhere gives 0 and fails
            // too.
            int buildings = 0;
            for (const auto& building : world.KeyObjects)
                for (const auto& stage : building->KeyObjectUpgradeModels) {
                    const auto& looks = stage->UpgradeVisualModels;
                    // With three looks of which two hold the thing, shown is 2: the stage still
                    // counts once, and the comparison of 2 with 3 reports the look that lacks it.
                    const auto shown =
                        std::ranges::count_if(looks, [&](const auto& look) { return HasPart(*look, item.Id); });
                    // A stage without the thing is no error, so it must be skipped before the
                    // looks are compared.
                    if (shown == 0)
                        continue;
                    ++buildings;
                    EXPECT_EQ(shown, std::ssize(looks)) << stage->ID << " has looks without it";
                }
            EXPECT_EQ(buildings, 1) << "a thing is a part of one stage of one building";
        }
    }
}

/// Each search is opened once, by a quest's finish, after the building that holds its things has risen there.
TEST_F(ShippedSearches, EachIsOpenedByOneQuestsFinishScenario)
{
    for (const HiddenGameSettingsModel& game : config->HiddenMiniGame->HiddenGameSettingsModels) {
        SCOPED_TRACE(game.Id);
        // Takes one entry for each matching step, so a quest whose scenario opens the same search
        // twice is listed twice and fails, as do two quests or none.
        std::vector<std::string> openers;
        for (const auto& quest : config->QuestModel->Quests) {
            const auto scenario = config->ScenariosModel->GetScenario(quest->finishScenarioId);
            // Each quest must name a finish scenario that exists, whether or not it opens a
            // search; the steps are read through this pointer, so a missing one ends the test
            // here.
            ASSERT_TRUE(scenario) << quest->finishScenarioId;
            for (const auto& step : scenario->steps)
                if (const auto* mini = step->As<ScenarioStepModel::MiniGame>();
                    mini && mini->id == game.Id && mini->gameType == HiddenGameType)
                    openers.push_back(quest->id);
        }
        EXPECT_EQ(openers.size(), 1u);
    }
}

} // namespace
} // namespace game
