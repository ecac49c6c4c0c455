#include "construction_fixture.h"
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
         "UpgradePosition": [44, 64, 0]}]}]}]})";

struct Roofs : ConstructionFixture {
    Roofs()
    {
        ListSprites({"ko_cottage_walls", "ko_cottage_roof", "ko_cottage_chimney"});
        resources->names = {"ko_cottage_walls", "ko_cottage_roof", "ko_cottage_chimney"};
        building = &Build(KeyObject(Cottage));
        roof = dynamic_cast<RoofUpgradeObject*>(building->CurrentUpgradeObject());
        if (!roof)
            throw std::logic_error("a roof stage stands as a roof");
        roof->HideChanged.Connect([this](bool hide) { told.push_back(hide); });
    }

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
    const Rect bounds = roof->Bounds();
    const Vec2 at(building->Position());
    EXPECT_EQ(bounds.Center(), at + Vec2(-20, 40)) << "the walls take no part in it";
    EXPECT_EQ(bounds.Size(), Vec2(100, 50));
}

TEST_F(Roofs, TheRoofFadesOutAndBackEndingWhiteWhileTheWallsStay)
{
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

TEST_F(Roofs, ALockedRoofIgnoresFadesAndTellsNothing)
{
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
