// The edit mode of the map and its choose-object window, played by pointer on the shipped hotel.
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
#include "world/camera/gesture_camera_zoom.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/constructions/visual_upgrade_controller.h"
#include "world/ground/geom_utils.h"
#include "world/scene/default_map_behaviour.h"
#include "world/scene/world_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

namespace game {
namespace {

using testing::ElementsAre;

constexpr std::string_view HotelId = "KO_hotel";
/// A ground building: its stages lay tiles.
constexpr std::string_view PlazaId = "KO_plaza";
constexpr int LastStage = 2;
/// Where a finger finds the hotel's walls, above the tile it stands on.
constexpr Vec2 OnTheWalls{0, 60};

class EditMode : public testing::Test, public support::GameDriver {
protected:
    /// The hotel at its last stage, whose three looks are the first, a locked second and a third that the player has
    /// unlocked: the window must offer the first and the third.
    EditMode()
        : GameDriver({.prepare = [] {
              User().userWorld.AddItem(std::string(HotelId), LastStage, 0);
              const auto hotel = Config().WorldModel->FindKeyObject(HotelId);
              hotel->KeyObjectUpgradeModels[LastStage]->UpgradeVisualModels[1]->Locked = true;
              User().userWorld.UnlockVisual(hotel->KeyObjectUpgradeModels[LastStage]->UpgradeVisualModels[2]->ID, 1);
          }})
    {
        Sandbox().Server().StartRecording();
        StartToHome();
        hotel = World().KeyObjectController().GetBuilding(HotelId);
        World().WorldCameraController().CenterCamera(Vec2(hotel->Position()));
        Step(2);
    }

    WorldController& World() { return *Views().GetSceneController<WorldController>(); }
    MapState State() { return World().MapController().State; }
    int ShownLook() const { return hotel->CurrentUpgradeObject()->CurrentVisual(); }
    Vec2 HotelOnScreen() { return ToScreen(Vec2(hotel->Position()) + OnTheWalls); }

    void HoldOnHotel()
    {
        Press(HotelOnScreen());
        Advance(0.5);
        EXPECT_TRUE(Views().IsShowing(UiPanel::Pointer)) << "the pointer fills while the press is held";
        Advance(0.6);
        Release(HotelOnScreen());
        WaitForWindow(Window::ChooseObject);
    }

    /// The looks on offer, by their place in the stage's list.
    std::vector<int> OfferedLooks()
    {
        std::vector<int> looks;
        for (const std::string_view look : {"Look1", "Look2", "Look3", "Look4"})
            if (Node* node = Find(fmt::format("ChooseObject/{}", look)))
                looks.push_back(node->Require<ChooseObjectPresenter>().Index());
        return looks;
    }

    bool IsChosen(std::string_view look) { return Find(fmt::format("ChooseObject/{}/Bubble", look)) != nullptr; }
    bool IsCameraLocked()
    {
        return World().WorldCameraController().CameraZoom().CameraState() == CameraMoveState::LOCK;
    }
    int SavedLook() { return SavedState()->userWorld.GetItem(HotelId)->UpgradeData->CurrentVisual; }

    Building* hotel = nullptr;
};

TEST_F(EditMode, ATapMakesTheHotelShrinkALittleAndComeBack)
{
    // The scale of every node of the look shown, in the order of the tree.
    const auto scales = [this] {
        std::vector<Vec3> all;
        const auto visit = [&](const auto& self, const Node& node) -> void {
            all.push_back(node.LocalScale());
            for (const auto& child : node.Children())
                self(self, *child);
        };
        visit(visit, hotel->CurrentUpgradeObject()->CurrentUpgradeVisual()->GetNode());
        return all;
    };
    const std::vector<Vec3> before = scales();
    TapAt(HotelOnScreen());
    Advance(0.04);
    const std::vector<Vec3> during = scales();
    ASSERT_EQ(during.size(), before.size());
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(std::size_t(0), before.size()), [&](std::size_t i) {
        return during[i].x < before[i].x;
    })) << "some piece of the hotel shrinks";
    Advance(0.5);
    EXPECT_EQ(scales(), before);
    EXPECT_FALSE(Views().IsShowing(Window::ChooseObject)) << "a tap is no long press";

    // A state that the map does not step is reported and left as it is.
    World().MapController().State = MapState::EXITEDITMODE;
    Errors().Expect("нет такого стейта у мап контроллера EXITEDITMODE");
    World().MapController().GetDefaultBehaviour().HoldClick();
    EXPECT_EQ(State(), MapState::EXITEDITMODE);
    World().MapController().State = MapState::DEFAULT;
}

TEST_F(EditMode, DoneKeepsTheChosenLookInTheSavedStateAndOffersOnlyUnlockedLooks)
{
    HoldOnHotel();
    EXPECT_EQ(State(), MapState::EDITMODE);
    EXPECT_TRUE(IsCameraLocked());
    EXPECT_THAT(OfferedLooks(), ElementsAre(0, 2)) << "the locked second look is not offered";
    EXPECT_TRUE(IsChosen("Look1"));
    Advance(1);
    ScreenshotsInEveryShape("ChooseObject");

    Tap("ChooseObject/Look2");
    EXPECT_EQ(ShownLook(), 2) << "a tap shows the look on the building";
    EXPECT_TRUE(IsChosen("Look2"));
    EXPECT_FALSE(IsChosen("Look1"));
    EXPECT_EQ(SavedLook(), 0) << "a preview saves nothing";

    Tap("ChooseObject/Done");
    WaitForNoWindow();
    EXPECT_EQ(State(), MapState::DEFAULT);
    EXPECT_FALSE(IsCameraLocked());
    EXPECT_EQ(SavedLook(), 2);
    EXPECT_THAT(support::Reported(*this, "decor", "&action=(\\w+)"), ElementsAre("open", "chose"));
}

TEST_F(EditMode, CancelOrAnyOtherCloseRestoresTheOldLookAndUnlocksTheCamera)
{
    HoldOnHotel();
    Tap("ChooseObject/Look2");
    Tap("ChooseObject/Cancel");
    WaitForNoWindow();
    EXPECT_EQ(ShownLook(), 0);
    EXPECT_EQ(State(), MapState::DEFAULT);
    EXPECT_FALSE(IsCameraLocked());

    // Closed from elsewhere, as a scenario may close it, it still ends the edit.
    World().WorldCameraController().CenterCamera(Vec2(hotel->Position()));
    Step(2);
    HoldOnHotel();
    Tap("ChooseObject/Look2");
    Views().Hide(Window::ChooseObject);
    WaitForNoWindow();
    EXPECT_EQ(ShownLook(), 0);
    EXPECT_EQ(State(), MapState::DEFAULT);
    EXPECT_FALSE(IsCameraLocked());
    EXPECT_EQ(SavedLook(), 0);
    EXPECT_THAT(support::Reported(*this, "decor", "&action=(\\w+)"), ElementsAre("open", "quit", "open", "quit"));
}

TEST(GroundBuildingEdit, AHoldOnATileThatAGroundBuildingLaidEditsIt)
{
    support::GameDriver game({.prepare = [] {
        User().userWorld.AddItem(std::string(PlazaId), 1, 0);
        Config().WorldModel->FindKeyObject(PlazaId)->KeyObjectUpgradeModels[1]->IsTap = true;
    }});
    game.StartToHome();
    auto& world = *Views().GetSceneController<WorldController>();
    const auto& laid = world.KeyObjectController().VisualUpgradeController().keyObjectTiles();
    const auto plaza = std::ranges::find(laid, PlazaId, [](const auto& entry) { return entry.first->ID; });
    ASSERT_NE(plaza, laid.end());
    ASSERT_FALSE(plaza->second.empty());

    const Vec2 tile = Vec2(GeomUtils::GetTargetPosition(plaza->second.front()));
    world.WorldCameraController().CenterCamera(tile);
    game.Step(2);
    game.Press(game.ToScreen(tile));
    game.Advance(1.1);
    game.Release(game.ToScreen(tile));
    game.WaitForWindow(Window::ChooseObject);
    EXPECT_EQ(world.MapController().CurrentConstruction(), world.KeyObjectController().GetBuilding(PlazaId));
}

} // namespace
} // namespace game
