#include "construction_fixture.h"

namespace game {
namespace {

/// Stages with one, three and two looks, and no parts.
constexpr std::string_view Tower = R"({"ID": "tower", "KeyObjectUpgradeModels": [
    {"ID": "site", "Index": 0, "UpgradeVisualModels": [{"ID": "site"}]},
    {"ID": "tower", "Index": 1, "UpgradeVisualModels": [{"ID": "a"}, {"ID": "b"}, {"ID": "c"}]},
    {"ID": "spire", "Index": 2, "UpgradeVisualModels": [{"ID": "d"}, {"ID": "e"}]}]})";

struct Buildings : ConstructionFixture {
    /// The building shown at that stage, by a stage object of its own.
    void ShowStage(Building& building, int stage)
    {
        const Ref<UpgradeObject> upgrade = driver.Await(keyObjects->KeyObjectUpgradeController().StaticKeyObjectUpgrade(
            tower->KeyObjectUpgradeModels[stage], 0, building.GetNode()));
        building.SetUpgradeObject(*upgrade);
    }

    static std::vector<std::string> Ids(const Elements<UpgradeVisualModel>& looks)
    {
        std::vector<std::string> ids;
        for (const auto& look : looks)
            ids.push_back(look->ID);
        return ids;
    }

    std::shared_ptr<KeyObjectModel> tower = KeyObject(Tower);
};

TEST_F(Buildings, TheNextStageFollowsTheShownOneAndStaysAtTheLast)
{
    Building& building = Build(tower);
    EXPECT_EQ(building.NextUpgrade()->ID, "tower");
    ShowStage(building, 1);
    EXPECT_EQ(building.NextUpgrade()->ID, "spire");
    ShowStage(building, 2);
    EXPECT_EQ(building.NextUpgrade()->ID, "spire");
    EXPECT_EQ(building.GetKeyObjectUpgradeByName("tower")->Index, 1);
    EXPECT_EQ(building.GetKeyObjectUpgradeByName("hall"), nullptr);
}

TEST_F(Buildings, TheLooksOfferedAreThoseOfTheStageWithARealChoice)
{
    Building& building = Build(tower);
    // The site has one look: the tower's three are offered, to players and scenarios alike.
    EXPECT_THAT(Ids(building.GetVisual(false)), testing::ElementsAre("a", "b", "c"));
    EXPECT_THAT(Ids(building.GetVisual(true)), testing::ElementsAre("a", "b", "c"));
    ShowStage(building, 1);
    // The spire has only two: a scenario keeps to the tower's.
    EXPECT_THAT(Ids(building.GetVisual(false)), testing::ElementsAre("a", "b", "c"));
    EXPECT_THAT(Ids(building.GetVisual(true)), testing::ElementsAre("a", "b", "c"));
}

} // namespace
} // namespace game
