/*
 * Builds small buildings from JSON and checks what their upgrade objects do to the renderers and
 * lights beneath them. The roof tests fade a cottage's roof out and in, change its look meanwhile,
 * and lock it, reading the result from the sprite renderers and from the HideChanged signal. The
 * light tests move a paved square from one stage to the next and watch which lantern's node is
 * active. Fades need driver time to pass, while the signal comes with the call itself.
 */
#include "construction_fixture.h"
#include "model/world/world_objects.h"
#include "world/constructions/light_component.h"
#include "world/constructions/roof_upgrade_object.h"

namespace game {
namespace {

/// A cottage whose only stage is a roof over its walls: two roof pieces that reach from x -100 to 60 and from y 0 to
/// 80 about the building, as its 32 x 16 sprites stand.
constexpr std::string_view Cottage = R"({"ID": "cottage", "Position": [640, 320], "KeyObjectUpgradeModels": [
    {"ID": "cottage_0", "Index": 0, "IsRoof": true, "UpgradeVisualModels": [{"ID": "plain", "UpgradeComponentModels": [
        {"ID": "walls", "ObjectType": "SORT", "SpriteName": "ko_cottage_walls", "Scale": [1, 1]},
        {"ID": "eaves", "ObjectType": "SORT", "SpriteName": "ko_cottage_roof", "Scale": [1, 1], "Roof": true,
         "UpgradePosition": [-84, 0, 0]},
        {"ID": "ridge", "ObjectType": "SORT", "SpriteName": "ko_cottage_chimney", "Scale": [1, 1], "Roof": true,
         "UpgradePosition": [44, 64, 0]}]},
        {"ID": "thatch", "UpgradeComponentModels": [
        {"ID": "walls", "ObjectType": "SORT", "SpriteName": "ko_cottage_walls", "Scale": [1, 1]},
        {"ID": "thatch", "ObjectType": "SORT", "SpriteName": "ko_cottage_thatch", "Scale": [1, 1], "Roof": true}]}]}]})";

// Parts are addressed by their order in the JSON. In look 0 they are walls 0, eaves 1 and ridge 2;
// in look 1 they are walls 0 and thatch 1.
struct Roofs : ConstructionFixture {
    Roofs()
    {
        // The sprite names must be known before Build, which asks for the parts' sprites.
        ListSprites({"ko_cottage_walls", "ko_cottage_roof", "ko_cottage_chimney", "ko_cottage_thatch"});
        resources->names = {"ko_cottage_walls", "ko_cottage_roof", "ko_cottage_chimney", "ko_cottage_thatch"};
        building = &Build(KeyObject(Cottage));
        // The cast succeeds when the stage's IsRoof flag has produced a roof object. A constructor
        // cannot use ASSERT macros, so a failure is thrown.
        roof = dynamic_cast<RoofUpgradeObject*>(building->CurrentUpgradeObject());
        if (!roof)
            throw std::logic_error("a roof stage stands as a roof");
        roof->HideChanged.Connect([this](bool hide) { told.push_back(hide); });
    }

    // Looks the part up in the look shown at the moment of the call, so after ChangeVisual the
    // same index means another renderer; an index past the look's parts throws.
    SpriteRenderer& Renderer(int part) const
    {
        return *roof->CurrentUpgradeVisual()->UpgradePartComponents().at(part)->CurrentSpriteRenderer();
    }

    Building* building = nullptr;
    RoofUpgradeObject* roof = nullptr;
    std::vector<bool> told;
};

TEST_F(Roofs, TheViewBoxIsCentredOnTheRoofPiecesAndSmallerThanTheyReach)
{
    // The eaves are centred at x -84 and the ridge at 44, each 32 wide, so they span -100 to 60,
    // with the middle at -20. Upwards they span 0 to 80, with the middle at 40. The box is 100 x
    // 50 inside that 160 x 80 reach.
    const Rect bounds = roof->Bounds();
    const Vec2 at(building->Position());
    EXPECT_EQ(bounds.Center(), at + Vec2(-20, 40)) << "the walls take no part in it";
    EXPECT_EQ(bounds.Size(), Vec2(100, 50));
}

TEST_F(Roofs, TheRoofFadesOutAndBackEndingWhiteWhileTheWallsStay)
{
    // Starting from grey shows that the fade back sets white rather than restoring the colour it
    // found.
    Renderer(1).SetColor({0.5f, 0.5f, 0.5f, 1}); // as a closed zone greys it
    roof->Hide(0.4f);
    EXPECT_TRUE(roof->IsHide());
    driver.Advance(0.5);
    EXPECT_FALSE(Renderer(1).IsEnabled());
    EXPECT_FALSE(Renderer(2).IsEnabled());
    EXPECT_TRUE(Renderer(0).IsEnabled());
    EXPECT_EQ(Renderer(0).GetColor().a, 1);

    roof->Show(0.4f);
    EXPECT_TRUE(Renderer(1).IsEnabled()) << "it draws again as the fade begins";
    driver.Advance(0.5);
    EXPECT_EQ(Renderer(1).GetColor(), (Color{1, 1, 1, 1}));
    roof->Show(0.4f);
    EXPECT_EQ(told, (std::vector{true, false, false})) << "a show of a shown roof is still told";
}

TEST_F(Roofs, ALookChosenWhileTheRoofIsOpenFollowsItAndTheFirstComesBackWhole)
{
    roof->Hide(0.4f);
    driver.Advance(0.5);
    // The thatch was not on show during the fade, so it must take over the hidden state when its
    // look is chosen.
    roof->ChangeVisual(1);
    EXPECT_FALSE(Renderer(1).IsEnabled()) << "the thatch stays out with the roof";
    roof->Show(0.4f);
    driver.Advance(0.5);
    EXPECT_EQ(Renderer(1).GetColor(), (Color{1, 1, 1, 1}));

    roof->ChangeVisual(0);
    EXPECT_TRUE(Renderer(1).IsEnabled()) << "the eaves faded with the first look, and are back with it";
    EXPECT_EQ(Renderer(1).GetColor(), (Color{1, 1, 1, 1}));
}

TEST_F(Roofs, ALockedRoofIgnoresFadesAndTellsNothing)
{
    // A fade asked for under the lock is dropped, not postponed: after Unlock the list holds just
    // the one entry from the new Hide.
    roof->Lock();
    roof->Hide(0.4f);
    driver.Advance(0.5);
    EXPECT_FALSE(roof->IsHide());
    EXPECT_TRUE(Renderer(1).IsEnabled());
    EXPECT_EQ(Renderer(1).GetColor().a, 1);
    EXPECT_TRUE(told.empty());

    roof->Unlock();
    roof->Hide(0.4f);
    EXPECT_EQ(told, std::vector{true});
}

} // namespace
} // namespace game

namespace game {
namespace {

/// A square of paving whose two stages each light a lantern of their own.
constexpr std::string_view Square = R"({"ID": "square", "KeyObjectType": "Tile", "KeyObjectUpgradeModels": [
    {"ID": "square_0", "Index": 0, "UpgradeVisualModels": [{"ID": "sand", "UpgradeLightModelsIds": ["lantern_0"],
        "UpgradeTileModels": [{"Name": "tile_sand_0", "IndexSource": [4, 4]}]}]},
    {"ID": "square_1", "Index": 1, "UpgradeVisualModels": [{"ID": "stone", "UpgradeLightModelsIds": ["lantern_1"],
        "UpgradeTileModels": [{"Name": "tile_stone_0", "IndexSource": [4, 4]}]}]}]})";

// Two lanterns stand outside the building, and the visual controller reaches them by id through
// the finder. The finder must be set before the square is built, since its first stage already
// lights lantern_0.
struct StageLights : ConstructionFixture {
    StageLights()
    {
        for (const char* id : {"lantern_0", "lantern_1"}) {
            Node& node = layer.AddChild(id);
            node.Add<SpriteRenderer>();
            auto& light = node.Add<LightComponent>();
            auto model = std::make_shared<LightModel>();
            model->ID = id;
            model->IsKoLight = true;
            light.Init(model, nullptr);
            lights.emplace_back(light);
        }
        keyObjects->VisualUpgradeController().SetLightFinder([this](std::string_view id) -> BaseLightComponent* {
            for (const Ref<BaseLightComponent>& light : lights)
                if (light->GetModel().ID == id)
                    return light.Get();
            return nullptr;
        });
    }

    bool Burns(int lantern) const { return lights.at(lantern)->GetNode().IsActiveInHierarchy(); }

    std::vector<Ref<BaseLightComponent>> lights;
};

TEST_F(StageLights, AStageThatMovesOnPutsOutTheLightsThatTheNextDoesNotTake)
{
    Building& square = Build(KeyObject(Square));
    ASSERT_TRUE(Burns(0));
    ASSERT_FALSE(Burns(1));

    // Applies stage 1, look 0 to the upgrade object the square already has, so the old stage's
    // lantern must be put out without that object being destroyed.
    keyObjects->KeyObjectUpgradeController().ApplyTileKeyObjectUpgrade(
        square.KeyObjectModel().KeyObjectUpgradeModels.at(1), 0, *square.CurrentUpgradeObject(), false);
    driver.Step();
    EXPECT_FALSE(Burns(0)) << "the sand's lantern went with it";
    EXPECT_TRUE(Burns(1));
}

} // namespace
} // namespace game
