// The edit mode of the map and its choose-object window, on a building put into the running world.
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "gui/windows/choose_object_window_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/key_object_model.h"
#include "model/world/world_model.h"
#include "sandbox/local_server.h"
#include "support/game/game_driver.h"
#include "support/game/reported_statistics.h"
#include "world/constructions/building.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/scene/default_map_behaviour.h"
#include "world/scene/gesture_camera_zoom.h"
#include "world/scene/world_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using testing::ElementsAre;

constexpr std::string_view PedestalId = "garden_pedestal_1";

/// A pedestal whose statue has four looks: the second is locked, the fourth locked but bought by the player.
std::shared_ptr<KeyObjectModel> Pedestal()
{
    auto upgrade = std::make_shared<KeyObjectUpgradeModel>();
    upgrade->ID = "statue";
    upgrade->IsTap = true;
    for (const auto& [id, locked] : {std::pair{"statue_turtle", false}, std::pair{"statue_dolphin", true},
                                     std::pair{"statue_seahorse", false}, std::pair{"statue_whale", true}}) {
        auto visual = std::make_shared<UpgradeVisualModel>();
        visual->ID = id;
        visual->SpriteIcon = id;
        visual->Locked = locked;
        upgrade->UpgradeVisualModels.push_back(visual);
    }
    auto pedestal = std::make_shared<KeyObjectModel>();
    pedestal->ID = PedestalId;
    pedestal->Position = {1200, 700};
    pedestal->KeyObjectUpgradeModels.push_back(upgrade);
    return pedestal;
}

class EditMode : public testing::Test, public support::GameDriver {
protected:
    EditMode()
        : GameDriver({.prepare = [] {
              Config().WorldModel->KeyObjects.push_back(Pedestal());
              User().userWorld.UnlockVisual("statue_whale", 1);
          }})
    {
        Sandbox().Server().StartRecording();
        StartToHome();
        Node& node = Root().AddChild("Pedestal");
        node.SetPosition({1200, 700, 0});
        node.AddChild("Statue").Add<SpriteRenderer>();
        building = &node.Add<Building>();
        building->Init(Config().WorldModel->FindKeyObject(PedestalId));
    }

    WorldController& World() { return *Views().GetSceneController<WorldController>(); }
    DefaultMapBehaviour& Behaviour() { return World().MapController().GetDefaultBehaviour(); }
    MapState State() const { return Config().WorldModel->State; }
    int ShownLook() const { return building->CurrentUpgradeObject().CurrentVisual; }

    /// A press held for the whole hold interval on the building, as the world input reports it.
    void HoldOnPedestal()
    {
        Behaviour().LongTap(building, 0.5f, 1);
        EXPECT_TRUE(Views().IsShowing(UiPanel::Pointer)) << "the pointer fills while the press is held";
        Behaviour().LongTap(building, 1, 1);
        WaitForWindow(Window::ChooseObject);
    }

    /// The looks on offer, by their place in the stage's list, and which of them is chosen.
    std::vector<int> OfferedLooks()
    {
        std::vector<int> looks;
        for (const std::string_view path : {"Look1", "Look2", "Look3", "Look4"})
            if (Node* look = Find(fmt::format("ChooseObject/{}", path)))
                looks.push_back(look->Require<ChooseObjectPresenter>().Index());
        return looks;
    }

    bool IsChosen(std::string_view look) { return Find(fmt::format("ChooseObject/{}/Bubble", look)) != nullptr; }

    bool IsCameraLocked()
    {
        return World().WorldCameraController().CameraZoom().CameraState() == CameraMoveState::LOCK;
    }

    Building* building = nullptr;
};

TEST_F(EditMode, DoneKeepsTheChosenLookInTheSavedStateAndOffersOnlyUnlockedLooks)
{
    HoldOnPedestal();
    EXPECT_EQ(State(), MapState::EDITMODE);
    EXPECT_TRUE(IsCameraLocked());
    EXPECT_THAT(OfferedLooks(), ElementsAre(0, 2, 3)) << "the locked dolphin is not offered";
    EXPECT_TRUE(IsChosen("Look1"));
    Screenshots("ChooseObject");

    Tap("ChooseObject/Look2");
    EXPECT_EQ(ShownLook(), 2) << "a tap previews the look on the building";
    EXPECT_TRUE(IsChosen("Look2"));
    EXPECT_FALSE(IsChosen("Look1"));
    EXPECT_FALSE(SavedState()->userWorld.GetItem(PedestalId)) << "a preview saves nothing";

    Tap("ChooseObject/Done");
    WaitForNoWindow();
    EXPECT_EQ(State(), MapState::DEFAULT);
    EXPECT_FALSE(IsCameraLocked());
    const auto saved = SavedState();
    ASSERT_TRUE(saved->userWorld.GetItem(PedestalId));
    EXPECT_EQ(saved->userWorld.GetItem(PedestalId)->UpgradeData.CurrentVisual, 2);
    EXPECT_THAT(support::Reported(*this, "decor", "&action=(\\w+)"), ElementsAre("open", "chose"));
}

TEST_F(EditMode, CancelOrAnyOtherCloseRestoresTheOldLookAndUnlocksTheCamera)
{
    HoldOnPedestal();
    Tap("ChooseObject/Look3");
    EXPECT_EQ(ShownLook(), 3);
    Tap("ChooseObject/Cancel");
    WaitForNoWindow();
    EXPECT_EQ(ShownLook(), 0);
    EXPECT_EQ(State(), MapState::DEFAULT);
    EXPECT_FALSE(IsCameraLocked());

    // Closed from elsewhere, as a scenario or the back key may close it, it still ends the edit.
    HoldOnPedestal();
    Tap("ChooseObject/Look2");
    Views().Hide(Window::ChooseObject);
    WaitForNoWindow();
    EXPECT_EQ(ShownLook(), 0);
    EXPECT_EQ(State(), MapState::DEFAULT);
    EXPECT_FALSE(IsCameraLocked());
    EXPECT_FALSE(SavedState()->userWorld.GetItem(PedestalId));
    EXPECT_THAT(support::Reported(*this, "decor", "&action=(\\w+)"), ElementsAre("open", "quit", "open", "quit"));
}

TEST_F(EditMode, AHoldOnABuildingWithOneLookToChooseShowsNothing)
{
    Config().WorldModel->FindKeyObject(PedestalId)->KeyObjectUpgradeModels[0]->UpgradeVisualModels[2]->Locked = true;
    User().userWorld = {};
    Behaviour().LongTap(building, 1, 1);
    Step(2);
    EXPECT_FALSE(Views().IsShowing(UiPanel::Pointer));
    EXPECT_FALSE(Views().IsShowing(Window::ChooseObject));
    EXPECT_EQ(State(), MapState::DEFAULT);
}

TEST_F(EditMode, ATapShrinksTheBuildingAndABusyBounceTakesNoSecond)
{
    WorldObjectAnimationController& animation = World().MapController().AnimationController();
    Node& statue = Require("Pedestal/Statue");
    animation.Animate(*building, WorldObjectAnimateType::ScaleDown);
    Advance(0.04);
    EXPECT_LT(statue.LocalScale().x, 1);
    EXPECT_GT(statue.LocalScale().x, 0.97f - 0.001f);
    EXPECT_TRUE(animation.IsBusy());
    animation.Animate(*building, WorldObjectAnimateType::ScaleDown);
    Advance(0.5);
    EXPECT_EQ(statue.LocalScale(), Vec3(1));
    EXPECT_FALSE(animation.IsBusy());
}

} // namespace
} // namespace game
