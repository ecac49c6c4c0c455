/*
 * Checks the feedback that a building gives to a tap (a short shrink) and to being picked out (a
 * flash), on a kiosk with two parts in two animation groups. The fixture builds the kiosk and
 * holds one animation controller with an entry for each of the two. The tests start an animation,
 * move the driver's clock on, and read scales or materials back from the building. The controller
 * keeps the busy state, so a shrink has to run out before it takes the next tap.
 */
#include "construction_fixture.h"
#include "engine/render/material.h"
#include "world/constructions/world_object_animation_controller.h"

namespace game {
namespace {

constexpr std::string_view Kiosk = R"({"ID": "kiosk", "KeyObjectUpgradeModels": [
    {"ID": "kiosk_1", "Index": 0, "IsTap": true, "UpgradeVisualModels": [{"ID": "plain", "UpgradeComponentModels": [
        {"ID": "counter", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s1_counter", "Scale": [1, 1]},
        {"ID": "awning", "ObjectType": "SORT", "SpriteName": "ko_kiosk_s1_awning", "Scale": [1, 1],
         "GroupIndex": 1}]}]}]})";

struct TapFeedback : ConstructionFixture {
    TapFeedback()
    {
        // Both lists are filled before Build, so that the parts find their sprites as they are
        // made.
        ListSprites({"ko_kiosk_s1_counter", "ko_kiosk_s1_awning"});
        resources->names = {"ko_kiosk_s1_counter", "ko_kiosk_s1_awning"};
        building = &Build(KeyObject(Kiosk));
    }

    /// The scale x of the counter's animation object and of the awning's group.
    std::pair<float, float> Scales() const
    {
        const auto groups = building->CurrentUpgradeObject()->CurrentUpgradeVisual()->AnimationGroupComponents();
        return {groups[0]->AnimationObjects()[0]->GetNode().LocalScale().x, groups[1]->GetNode().LocalScale().x};
    }

    Building* building = nullptr;
    // There is no ScaleUp entry, and the test of a missing feedback relies on that.
    WorldObjectAnimationController animations{{{{WorldObjectAnimateType::ScaleDown, {}, {}, 0.1f, 0.1f},
                                                {WorldObjectAnimateType::Flash, {0, 0}, {1, 0}, 0.4f, 0.4f}}}};
};

TEST_F(TapFeedback, ATappedBuildingShrinksAndComesBackAndTapsMeanwhileArePassedOver)
{
    animations.Animate(*building, WorldObjectAnimateType::ScaleDown);
    EXPECT_TRUE(animations.IsBusy());
    driver.Advance(0.1);
    const auto [part, group] = Scales();
    EXPECT_NEAR(part, 0.97f, 0.005f);
    EXPECT_NEAR(group, 0.97f, 0.005f);

    animations.Animate(*building, WorldObjectAnimateType::ScaleDown);
    // The way down and the way back take 0.1 s each, so the shrink ends at 0.2 s and the clock now
    // stands at 0.25 s.
    driver.Advance(0.15);
    EXPECT_FALSE(animations.IsBusy());
    EXPECT_EQ(Scales(), std::pair(1.f, 1.f)) << "a tap while it shrank would have left it smaller";
}

TEST_F(TapFeedback, APickedOutBuildingFlashesUntilStoppedThenLooksAsItWasMade)
{
    const auto renderers = [&] {
        std::vector<SpriteRenderer*> shown;
        for (const auto* part : building->CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents())
            shown.push_back(part->CurrentSpriteRenderer());
        return shown;
    };
    // Compared by identity at the end, so an equal copy of the material would not pass.
    const auto made = renderers().front()->GetMaterial();
    animations.Animate(*building, WorldObjectAnimateType::ScaleDown);
    animations.Animate(*building, WorldObjectAnimateType::Flash);
    EXPECT_TRUE(animations.IsBusy()) << "a flash comes even while a tap's feedback plays";
    const auto flash = renderers().front()->GetMaterial();
    ASSERT_TRUE(flash && flash->HasProperty("_FlashPower"));
    for (const SpriteRenderer* renderer : renderers())
        EXPECT_EQ(renderer->GetMaterial(), flash) << "the group's part flashes too";

    // The power swings between its ends: 1 at 0.4 s, 0 at 0.8 s and 1 again at 1.2 s.
    driver.Advance(0.4);
    EXPECT_NEAR(flash->GetFloat("_FlashPower"), 1, 0.05);
    driver.Advance(0.4);
    EXPECT_NEAR(flash->GetFloat("_FlashPower"), 0, 0.05);
    driver.Advance(0.4);
    EXPECT_NEAR(flash->GetFloat("_FlashPower"), 1, 0.05) << "it flashes for as long as the building is picked out";

    animations.StopAnimation();
    // Had the flash gone on, its power would be near 0 again at 1.6 s.
    driver.Advance(0.4);
    EXPECT_NEAR(flash->GetFloat("_FlashPower"), 1, 0.05) << "a stopped flash stands where it was";
    building->CurrentUpgradeObject()->CurrentUpgradeVisual()->SetDefaultMaterials();
    for (const SpriteRenderer* renderer : renderers())
        EXPECT_EQ(renderer->GetMaterial(), made);
}

TEST_F(TapFeedback, AFeedbackThatTheConfigurationLacksPlaysNothing)
{
    animations.Animate(*building, WorldObjectAnimateType::ScaleUp);
    EXPECT_FALSE(animations.IsBusy());
}

TEST_F(TapFeedback, ABuildingThatGoesWhileItShrinksDoesNotHoldUpTheNextTap)
{
    animations.Animate(*building, WorldObjectAnimateType::ScaleDown);
    building->DestroyNode();
    // Longer than the whole 0.2 s shrink, so a controller that still waited for the destroyed
    // building would show as busy.
    driver.Advance(0.25);
    EXPECT_FALSE(animations.IsBusy());
}

} // namespace
} // namespace game
