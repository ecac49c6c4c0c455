// The edit mode of the map and its choose-object window, played by pointer on the shipped hotel.
#include "engine/physics/box_collider_2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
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
#include "world/scene/roof_sight.h"
#include "world/scene/world_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

namespace game {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view HotelId = "KO_hotel";
/// Its first stage has two looks that anyone may use.
constexpr std::string_view MarketId = "KO_market";
/// A ground building: its stages lay tiles.
constexpr std::string_view PlazaId = "KO_plaza";
constexpr int LastStage = 2;
/// Where a finger finds the hotel's walls, above the tile it stands on.
constexpr Vec2 OnTheWalls{0, 60};

class EditMode : public ::testing::Test, public support::GameDriver {
protected:
    /// The hotel at its last stage, whose three looks are the first, a locked second and a third that the player has
    /// unlocked: the window must offer the first and the third.
    EditMode()
        : GameDriver({.prepare = [] {
              User().userWorld.AddItem(std::string(HotelId), LastStage, 0);
              const auto hotel = Config().WorldModel->FindKeyObject(HotelId);
              hotel->KeyObjectUpgradeModels[LastStage]->UpgradeVisualModels[1]->Locked = true;
              User().userWorld.UnlockVisual(hotel->KeyObjectUpgradeModels[LastStage]->UpgradeVisualModels[2]->ID, 1);
              User().userWorld.AddItem(std::string(MarketId), 1, 1);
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

// The window takes the lower part of the screen, its ribbon above its frame: the hotel is framed whole above them,
// large enough to see each look on it, on a screen of any shape.
TEST_F(EditMode, TheHotelIsFramedWholeAndLargeAboveTheWindow)
{
    for (const auto& [screen, suffix] :
         {std::pair(glm::ivec2(1280, 720), ""), {glm::ivec2(1024, 768), ".4x3"}, {glm::ivec2(1680, 720), ".21x9"}}) {
        SCOPED_TRACE(suffix);
        Resize(screen);
        World().WorldCameraController().CenterCamera(Vec2(hotel->Position()));
        Step(2);
        HoldOnHotel();
        Advance(1.5);

        Rect walls = hotel->PartColliders().front()->WorldBounds();
        for (const engine::BoxCollider2D* part : hotel->PartColliders())
            walls = walls.Joined(part->WorldBounds());
        const Rect shown{ToScreen(walls.min), ToScreen(walls.max)};
        float windowTop = 0;
        for (const std::string_view part : {"ChooseObject/Frame", "ChooseObject/Frame/Ribbon"}) {
            const Node& node = Require(part);
            windowTop = std::max(windowTop, node.GetInParents<Canvas>()->WorldToScreen(node.WorldRect().max).y);
        }
        EXPECT_GT(windowTop, screen.y * 0.3f) << "the window takes the lower part";
        EXPECT_GE(shown.min.y, windowTop) << "the hotel stands above the window";
        EXPECT_LE(shown.max.y, float(screen.y));
        EXPECT_GE(shown.min.x, 0);
        EXPECT_LE(shown.max.x, float(screen.x));
        const float freeHeight = float(screen.y) - windowTop;
        EXPECT_GT(std::max(shown.Size().y / freeHeight, shown.Size().x / float(screen.x)), 0.5f)
            << "it fills a good part of what the window leaves free";
        EXPECT_EQ(testing::RoofSeen(*hotel), 1) << "so close, a roof would open; the look chosen may be the roof";
        Screenshots(fmt::format("ChooseObject{}", suffix));

        Tap("ChooseObject/Cancel");
        WaitForNoWindow();
    }
}

// A tap on a second building while the window is open ends the first edit as Cancel would and opens one on the
// second, each building keeping its own old look.
TEST_F(EditMode, ATapOnAnotherBuildingMovesTheEditThere)
{
    Building* market = World().KeyObjectController().GetBuilding(MarketId);
    const auto marketLook = [market] { return market->CurrentUpgradeObject()->CurrentVisual(); };
    ASSERT_EQ(marketLook(), 1);
    HoldOnHotel();
    Tap("ChooseObject/Look2");
    ASSERT_EQ(ShownLook(), 2);

    // The camera rests on the hotel; bring the market into the part of the screen that the window leaves free.
    const Vec2 marketWalls = Vec2(market->Position()) + OnTheWalls;
    const float viewHeight = World().WorldCameraController().CameraExtends().y * 2;
    World().WorldCameraController().CenterCamera(marketWalls - Vec2(0, viewHeight / 4));
    Step(2);
    TapAt(ToScreen(marketWalls));
    Advance(0.5);
    WaitForWindow(Window::ChooseObject);
    Advance(1);

    EXPECT_EQ(World().MapController().CurrentConstruction(), market);
    EXPECT_EQ(ShownLook(), 0) << "the hotel's old look is back";
    EXPECT_EQ(marketLook(), 1);
    EXPECT_EQ(State(), MapState::EDITMODE);
    EXPECT_TRUE(IsCameraLocked());
    EXPECT_THAT(OfferedLooks(), ElementsAre(0, 1)) << "the market's looks";

    Tap("ChooseObject/Look1");
    EXPECT_EQ(marketLook(), 0);
    Tap("ChooseObject/Cancel");
    WaitForNoWindow();
    EXPECT_EQ(marketLook(), 1);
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

    // Framed by the tiles it laid, as it has no parts: their middle stands in the free part, above the window.
    game.Advance(1.5);
    const auto tileAt = [](Vec2 index) {
        return Rect::Around(Vec2(GeomUtils::GetTargetPosition(index)), {GeomUtils::TileWidth, GeomUtils::TileHeight});
    };
    Rect tiles = tileAt(plaza->second.front());
    for (const Vec2 index : plaza->second)
        tiles = tiles.Joined(tileAt(index));
    const Rect shown{game.ToScreen(tiles.min), game.ToScreen(tiles.max)};
    const Node& ribbon = game.Require("ChooseObject/Frame/Ribbon");
    const float windowTop = ribbon.GetInParents<Canvas>()->WorldToScreen(ribbon.WorldRect().max).y;
    EXPECT_GT(shown.min.y, windowTop);
    EXPECT_GT(shown.Size().y / (720 - windowTop), 0.5f) << "it is not seen from afar";
    game.Screenshot("ChooseObject_ground.en");
}

} // namespace
} // namespace game
