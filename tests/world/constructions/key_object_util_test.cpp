/*
 * Checks the geometry and the lookups that buildings are put together with. The pivot formulas are
 * pure functions, tried on a small sprite whose results can be worked out by hand. The other tests
 * need the fixture's services: they build a look step by step to see its animation groups, and ask
 * for sprite models and templates before and after these exist, to see which misses are
 * remembered.
 */
#include "construction_fixture.h"
#include "engine/scene/stage.h"
#include "world/constructions/key_object_util.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Compares component by component with a tolerance of 1e-4, since turning a point leaves rounding
// errors.
MATCHER_P(Near, expected, "")
{
    return glm::all(glm::lessThan(glm::abs(arg - expected), Vec3(1e-4f)));
}

TEST(PivotFormulas, PointsOfASpriteAreFoundFromItsPivotScaleAndTurn)
{
    // A 2 x 1 sprite with its pivot at its centre, so its default pivot position is its own
    // position at any scale. The depth of 3 is dropped to 0.
    const SpriteModel sprite{"s", 2, 1, {1, 0.5f}, {1, 0.5f}};
    EXPECT_THAT(KeyObjectUtil::GetDefaultPivotPosition({10, 5, 3}, sprite, {1, 1}), Near(Vec3(10, 5, 0)));
    EXPECT_THAT(KeyObjectUtil::GetDefaultPivotPosition({10, 5, 0}, sprite, {2, 2}), Near(Vec3(10, 5, 0)));
    // With the pivot at the corner, the centre lies half a size away: 10 + 1 and 5 + 0.5.
    EXPECT_THAT(KeyObjectUtil::GetDefaultPivotPosition({10, 5, 0}, {"s", 2, 1, {0, 0}, {}}, {1, 1}),
                Near(Vec3(11, 5.5f, 0)));

    const SpriteData data{sprite.Pivot, sprite.Width, sprite.Height};
    // Given as a fraction of the sprite's size. The bottom centre lies (0, -0.5) from the pivot,
    // hence y 4.5; a turn of 90 degrees makes that offset (0.5, 0), hence x 10.5.
    const Vec2 bottomCentre{0.5f, 0};
    EXPECT_THAT(KeyObjectUtil::CalcAnimationPivotWithRotate({10, 5, 0}, bottomCentre, data, {1, 1}, 0),
                Near(Vec3(10, 4.5f, 0)));
    EXPECT_THAT(KeyObjectUtil::CalcAnimationPivotWithRotate({10, 5, 0}, bottomCentre, data, {1, 1}, 90),
                Near(Vec3(10.5f, 5, 0)));
    EXPECT_THAT(KeyObjectUtil::CalcAnimationPivotWithRotate({10, 5, 0}, {0.5f, 1}, data, {1, 1}, 0),
                Near(Vec3(10, 5.5f, 0)));
}

TEST(PivotFormulas, APartStandsAtTheDepthOfItsLayer)
{
    UpgradeComponentModel component;
    // The depth of 7 survives under SORT alone. The other layers put a depth of their own in its
    // place, and NONE drops the whole position.
    component.UpgradePosition = {3, 4, 7};
    const struct {
        OBJECT_TYPE type;
        Vec3 expected;
    } cases[] = {
        {OBJECT_TYPE::ABOVE, {3, 4, -9000}},       {OBJECT_TYPE::SORT, {3, 4, 7}}, {OBJECT_TYPE::UNDER, {3, 4, 8000}},
        {OBJECT_TYPE::UNDER_WATER, {3, 4, 11000}}, {OBJECT_TYPE::NONE, {0, 0, 0}},
    };
    for (const auto& [type, expected] : cases) {
        component.ObjectType = type;
        EXPECT_EQ(KeyObjectUtil::GetNeededPosition(component), expected) << EnumName(type);
    }
}

struct KeyObjectUtilities : ConstructionFixture {};

TEST_F(KeyObjectUtilities, GroupsComeZeroFirstThenAsThePartsNameThem)
{
    auto object = KeyObject(R"({"ID": "x", "KeyObjectUpgradeModels": [{"ID": "x0", "UpgradeVisualModels": [
        {"ID": "v", "UpgradeComponentModels": [{"GroupIndex": 2}, {"GroupIndex": 0}, {"GroupIndex": 2},
                                                {"GroupIndex": 5}]}]}]})");
    KeyObjectUtil util(worldObjects, *expansionAssets, *Config().AnimationPresetModel);
    Building& building = util.GetBuilding(layer);
    UpgradeObject& upgrade = util.GetStaticUpgradeObject(building.GetNode());
    // The look created next takes its model from this stage object, so the stage has to be
    // initialised first.
    upgrade.Init(object->KeyObjectUpgradeModels[0]);
    UpgradeVisualComponent& visual = util.CreateVisualComponent(upgrade);
    visual.Init(upgrade, upgrade.UpgradeVisualModels()[0]);

    std::vector<int> indexes;
    for (const auto& [index, group] : util.CreateAnimationGroups(visual))
        indexes.push_back(index);
    // The parts name 2, 0, 2 and 5: the repeated 2 makes one group.
    EXPECT_THAT(indexes, ElementsAre(0, 2, 5));
}

TEST_F(KeyObjectUtilities, AMissingSpriteModelIsAskedForAgainAndAMissingTemplateIsNot)
{
    KeyObjectUtil util(worldObjects, *expansionAssets, *Config().AnimationPresetModel);
    EXPECT_FALSE(util.LoadSpriteModel("ko_new_s0_hut"));
    ListSprites({"ko_new_s0_hut"});
    // ListSprites has replaced the ExpansionAssetController, so sprite models are asked for
    // through a second util made over the new one. The first is used from here on for templates
    // alone.
    KeyObjectUtil listed(worldObjects, *expansionAssets, *Config().AnimationPresetModel);
    EXPECT_FALSE(listed.LoadSpriteModel("ko_late"));
    EXPECT_EQ(listed.LoadSpriteModel("ko_new_s0_hut")->Width, 32);

    EXPECT_FALSE(util.LoadPrefab("ko_model_boat"));
    // Defining the template after the miss does not help: the miss is remembered until Clear.
    engine::Stage::Current().Templates().Define("ko_model_boat", "{}");
    EXPECT_FALSE(util.LoadPrefab("ko_model_boat"));
    util.Clear();
    EXPECT_TRUE(util.LoadPrefab("ko_model_boat"));
}

} // namespace
} // namespace game
