// The hidden-object game on the home view, with a search made of the buildings that it shows: how it ends, what it
// pays, and how it copes with things that are not there.
#include "core/game_controller.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "meta/story/scenario_controller.h"
#include "minigames/hidden/hidden_bottom_panel_controller.h"
#include "minigames/hidden/hidden_items.h"
#include "minigames/hidden/hidden_map_behaviour.h"
#include "minigames/hidden/hidden_mt_controller.h"
#include "minigames/hidden/hidden_tip_controller.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/key_object_model.h"
#include "support/game/game_driver.h"
#include "support/game/hidden_player.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/default_map_behaviour.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr auto TestGame = "hidden_test";
constexpr float ViewZoomPercent = 70;

class HiddenGame : public testing::Test {
protected:
    HiddenGame()
    {
        game.StartToHome();
        // Far enough out for the sun plaza and the buildings round it.
        WorldCameraController& camera = WorldController::Shown()->WorldCameraController();
        camera.CenterCamera({1920, 960});
        camera.ZoomCamera(ViewZoomPercent);
        game.Advance(0.5);
        coins = game.SavedState()->money.GetValue();
    }

    /// The first upright part of each building in view, well clear of the panel and the skip button.
    std::vector<std::string> PartsInView()
    {
        std::vector<std::string> ids;
        for (const Building* building : WorldController::Shown()->KeyObjectController().Buildings()) {
            const UpgradeObject* stage = building->CurrentUpgradeObject();
            const UpgradeVisualComponent* look = stage ? stage->CurrentUpgradeVisual() : nullptr;
            if (!look)
                continue;
            for (const UpgradePartComponent* part : look->UpgradePartComponents()) {
                const Vec2 at = game.ToScreen(part->PositionWithoutPivot());
                const bool underSkip = at.x > 1000 && at.y > 580;
                if (part->UpgradeComponentModel()->NeedCollider && at.x > 40 && at.x < 1240 && at.y > 200 &&
                    at.y < 680 && !underSkip) {
                    ids.push_back(part->UpgradeComponentModel()->ID);
                    break;
                }
            }
        }
        return ids;
    }

    /// Opens a search of `story` and `secrets` things in view, and of more story things by id.
    HiddenWindowController& Open(int story, int secrets, std::vector<std::string> others = {})
    {
        const std::vector<std::string> parts = PartsInView();
        if (std::ssize(parts) < story + secrets)
            throw std::runtime_error(fmt::format("only {} buildings are in view", parts.size()));
        HiddenGameSettingsModel settings{.Id = TestGame,
                                         .HintModel = {.SecondUse = 10, .ThirdUse = 20, .ForthUse = 30}};
        settings.Reward = {.TargetReward = 10, .BonusReward = 5, .AllItemReward = std::make_shared<RewardModel>()};
        settings.Reward.AllItemReward->rewards.push_back(std::make_shared<EndlessLiveRewardItem>(30));
        for (int i = 0; i < story + secrets; ++i)
            settings.Items.push_back({.Id = parts[std::size_t(i)],
                                      .Name = "HiddenItem_coin",
                                      .Icon = "hidden_coin",
                                      .Type = i < story ? HiddenItemType::Story : HiddenItemType::Bonus});
        for (const std::string& id : others)
            settings.Items.push_back({.Id = id, .Name = "HiddenItem_key", .Icon = "hidden_key"});
        Config().HiddenMiniGame->HiddenGameSettingsModels.push_back(settings);
        game.Open(Window::HiddenMiniGame, std::string(TestGame));
        HiddenWindowController& window = player.WaitForPlay();
        items = window.GameSettingsModel()->Items;
        return window;
    }

    void TapQuickly(const HiddenItemModel& item)
    {
        game.TapAt(player.WhereIs(item));
        game.Advance(0.1);
    }

    int Paid() { return game.SavedState()->money.GetValue() - coins; }

    support::GameDriver game;
    support::HiddenPlayer player{game};
    std::vector<HiddenItemModel> items;
    int coins = 0;
};

/// Things found within half a second of each other, and more in flight than the window has sparks for: each flies
/// into its slot, and the end comes once, with its prizes made once.
TEST_F(HiddenGame, TheLastThingsFoundTogetherEndTheGameOnce)
{
    HiddenWindowController& window = Open(3, 1);
    for (const HiddenItemModel& item : items)
        TapQuickly(item);
    game.Advance(1.5);
    for (const auto& view : window.BottomPanel().StoryItems())
        EXPECT_TRUE(view->IsOpen()) << "a fourth spark is made when three are in flight";
    HiddenMTController& screen = window.EndScreen();
    game.WaitUntil([&] { return screen.ShowEnded(); }, 20);
    EXPECT_EQ(screen.Prizes().size(), 1u);
    EXPECT_FALSE(window.BottomPanel().FinishButton().GetNode().IsActiveInHierarchy())
        << "no pass offers the finish once the game has ended";
    player.Collect();
    game.TapAt({640, 360});
    game.Advance(1);
    EXPECT_EQ(Paid(), 3 * 10 + 5);
}

/// The end screen takes a tap anywhere, also over the things it lists: the first ends its show, the second collects.
TEST_F(HiddenGame, TheEndScreenTakesATapOverAThingsIcon)
{
    HiddenWindowController& window = Open(3, 0);
    player.FindAll();
    HiddenMTController& screen = window.EndScreen();
    game.WaitUntil([&] { return screen.GetNode().IsActiveInHierarchy(); });
    game.Advance(1);
    Node& middle = game.Require("EndScreen/Card/Story/Slot#2");
    const Vec2 icon = middle.GetInParents<engine::Canvas>()->WorldToScreen(middle.WorldRect().Center());
    ASSERT_FALSE(screen.ShowEnded());
    game.TapAt(icon);
    game.Step();
    EXPECT_TRUE(screen.ShowEnded());
    game.TapAt(icon);
    game.Advance(0.3);
    EXPECT_TRUE(screen.Collected());
    game.WaitForWindow(Window::Reward);
}

/// A search without secrets ends as its story does, with no finish button; its empty row shows no progress.
TEST_F(HiddenGame, ASearchWithoutSecretsEndsWithItsStory)
{
    HiddenWindowController& window = Open(2, 0);
    EXPECT_FLOAT_EQ(window.BottomPanel().BonusSlider().Value(), 0);
    player.FindAll();
    game.WaitUntil([&] { return window.EndScreen().GetNode().IsActiveInHierarchy(); });
    game.Advance(1);
    EXPECT_FALSE(window.BottomPanel().FinishButton().GetNode().IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(window.BottomPanel().BonusSlider().Value(), 0);
    EXPECT_TRUE(window.EndScreen().AllItems()) << "no secret is missed";
}

/// Once the end screen is up, a confirmed skip or a dialogue's hiding changes nothing: only the reward window's closing
/// leads on, and the reward just earned is paid.
TEST_F(HiddenGame, AfterTheEndScreenOnlyTheRewardWindowLeadsOn)
{
    HiddenWindowController& window = Open(2, 1);
    player.FindAll(false);
    player.PressFinish();
    game.WaitUntil([&] { return window.EndScreen().GetNode().IsActiveInHierarchy(); });
    window.OnWindowClosed(Window::SkipMiniGame, true);
    window.OnWindowClosed(Window::CharactersDialog, true);
    game.Advance(1);
    EXPECT_TRUE(window.MapBehaviour()) << "the map is still the game's";
    EXPECT_TRUE(window.EndScreen().GetNode().IsActiveInHierarchy());
    player.Collect();
    for (int tap = 0; tap < 6 && Views().IsShowing(Window::Reward); ++tap) {
        game.TapAt({640, 360});
        game.Advance(1);
    }
    game.WaitUntil([] { return !Views().IsShowing(Window::HiddenMiniGame); }, 10);
    EXPECT_EQ(Paid(), 2 * 10);
}

/// The first hint is free and goes to a story thing; one found while the hint's spark is on its way is not flashed,
/// and the button comes back, for a price, after its countdown.
TEST_F(HiddenGame, AThingFoundWhileItsHintFliesIsNotFlashed)
{
    HiddenWindowController& window = Open(2, 1);
    HiddenTipController& hint = window.BottomPanel().TipController();
    game.Tap(hint.GetNode());
    ASSERT_TRUE(hint.CurrentItem());
    const HiddenItemModel hinted = *hint.CurrentItem();
    EXPECT_EQ(hinted.Type, HiddenItemType::Story);
    auto* part = window.MapBehaviour()->GetUpgradePart(hinted);
    const auto material = part->CurrentSpriteRenderer()->GetMaterial();
    TapQuickly(hinted);
    game.Advance(2);
    EXPECT_EQ(part->CurrentSpriteRenderer()->GetMaterial(), material) << "no flash on a thing already found";
    EXPECT_FALSE(hint.Active()) << "counting down";
    game.Advance(HiddenTipController::CountdownSeconds);
    EXPECT_TRUE(hint.Active());
    EXPECT_EQ(hint.NextPrice(), 10);
}

/// A thing whose part is not on the map is logged and left out: of the panel, the hints and the end screen, so
/// that the game can still be finished; more things than slots are dropped the same way.
TEST_F(HiddenGame, ThingsNotOnTheMapOrBeyondTheSlotsAreLeftOut)
{
    game.Errors().Expect("the part KO_nowhere is not on the map");
    HiddenWindowController& window = Open(2, 0, {"KO_nowhere"});
    EXPECT_EQ(window.BottomPanel().StoryItems().size(), 2u);
    player.FindAll();
    HiddenMTController& screen = window.EndScreen();
    game.WaitUntil([&] { return screen.ShowEnded(); }, 20);
    EXPECT_EQ(screen.Count(), 2 * 10);
}

TEST_F(HiddenGame, MoreThingsThanSlotsAreDroppedWithALog)
{
    game.Errors().Expect("no slot is left for");
    const std::string id = PartsInView().front();
    HiddenWindowController& window = Open(0, 0, std::vector<std::string>(6, id));
    EXPECT_EQ(window.BottomPanel().StoryItems().size(), 5u);
}

/// Four taps in a second pass; the fifth starts two seconds in which every tap is refused.
TEST_F(HiddenGame, ABurstOfTapsIsRefusedForTwoSeconds)
{
    HiddenMapBehaviour& map = *WorldController::Shown()->MapController().SwitchBehaviour<HiddenMapBehaviour>();
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_TRUE(map.CanClick()) << tap;
        game.Advance(0.1);
    }
    EXPECT_FALSE(map.CanClick());
    game.Advance(1.5);
    EXPECT_FALSE(map.CanClick()) << "still within the block";
    game.Advance(0.6);
    EXPECT_TRUE(map.CanClick());
    WorldController::Shown()->MapController().SwitchBehaviour<DefaultMapBehaviour>();
}

TEST_F(HiddenGame, AnUnknownGameIsLoggedPaysNothingAndLeaves)
{
    game.Errors().Expect("There is no hidden-object game no_such_game");
    game.Open(Window::HiddenMiniGame, std::string("no_such_game"));
    game.WaitUntil([] { return !Views().IsShowing(Window::HiddenMiniGame); }, 10);
    EXPECT_EQ(Paid(), 0);
}

} // namespace
} // namespace game
