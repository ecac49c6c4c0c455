// The map's answers to requests for a building's stage and animations that come over the event bus or from scenarios.
#include "core/dispatch/event_aggregator.h"
#include "engine/render/components/sprite_renderer.h"
#include "model/state/user_data.h"
#include "support/game/game_driver.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/building_events.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The fixture stores it at stage 0 with look 0 before the world is built, so each of its tests
// begins with a stage shown that a request can change.
constexpr std::string_view Spa = "KO_spa";
/// It stands in a locked zone, which greys what stands there.
constexpr std::string_view Lighthouse = "KO_lighthouse";
/// A stage that the spa lacks: a state from a later version of the world.
constexpr int MissingStage = 9;

/// How many parts of the building's shown look can be seen.
int SeenParts(const Building& building)
{
    // Neither the stage nor its look is checked for null, so pass only a building that shows a
    // stage.
    const UpgradeObject* upgrade = building.CurrentUpgradeObject();
    int seen = 0;
    // A part counts while its alpha is above 0.5: one that has faded from 1 to 0.4 no longer does,
    // so a fade shows in the count before it ends.
    for (const UpgradePartComponent* part : upgrade->CurrentUpgradeVisual()->UpgradePartComponents())
        if (const SpriteRenderer* renderer = part->CurrentSpriteRenderer(); renderer && renderer->GetColor().a > 0.5f)
            ++seen;
    return seen;
}

class BuildingEvents : public testing::Test, public support::GameDriver {
protected:
    BuildingEvents() : GameDriver({.prepare = [] { User().userWorld.AddItem(std::string(Spa), 0, 0); }})
    {
        StartToHome();
        spa = World().MapController().GetConstructionById(Spa);
        World().WorldCameraController().CenterCamera(Vec2(spa->Position()));
        Step(2);
    }

    WorldController& World() { return *Views().GetSceneController<WorldController>(); }

    Building* spa = nullptr;
};

TEST(BuildingWithoutStage, IsPassedOverByItsZoneAndItsAnimationsAndAnUpgradeEventRaisesItAtOnce)
{
    // Stage 9 is stored for a building that has no such stage, so it is in the world but has
    // nothing to show.
    support::GameDriver game({.prepare = [] { User().userWorld.AddItem(std::string(Lighthouse), MissingStage, 0); }});
    game.StartToHome();
    MapController& map = Views().GetSceneController<WorldController>()->MapController();
    Building& lighthouse = *map.GetConstructionById(Lighthouse);
    ASSERT_EQ(lighthouse.CurrentUpgradeObject(), nullptr);
    // This one expected error has to cover both queries for its looks, the animation request and
    // the frames after it.
    game.Errors().Expect("KO_lighthouse shows no stage, and takes no taps");
    EXPECT_TRUE(map.CurrentVisualModels(lighthouse).empty());
    EXPECT_TRUE(map.CurrentVisualModels(lighthouse).empty()) << "and is logged once";
    map.BuildingAnimation({.BuildingId = std::string(Lighthouse), .AnimationId = "Arise"});
    game.Advance(1);

    EventAggregator::Invoke(
        BuildingUpgradeEvent{.BuildingId = std::string(Lighthouse), .UpgradeId = "KO_lighthouse_1"});
    game.Step();
    // A single frame is enough here, while the spa in the next test still shows its old stage half
    // a second after the same kind of event.
    ASSERT_NE(lighthouse.CurrentUpgradeObject(), nullptr) << "nothing had to disappear first";
    EXPECT_EQ(lighthouse.CurrentUpgradeObject()->Index(), 1);
    game.Advance(4);
    EXPECT_GT(SeenParts(lighthouse), 0);
    // The saved stage goes from 9 to 1 as well, so the saved world again names a stage that the
    // building has.
    EXPECT_EQ(User().userWorld.GetItem(Lighthouse)->UpgradeData->UpgradeId, 1);
}

TEST_F(BuildingEvents, AnUpgradeEventForAnotherStageLetsTheShownOneDisappearFirst)
{
    const UpgradeObject* ruin = spa->CurrentUpgradeObject();
    const int standing = SeenParts(*spa);
    ASSERT_GT(standing, 0);

    EventAggregator::Invoke(BuildingUpgradeEvent{.BuildingId = std::string(Spa), .UpgradeId = "KO_spa_1"});
    Advance(0.5);
    // Pointers are compared: 0.5 s after the event the stage object is still the old one, though
    // some of its parts have already dropped out of the count.
    EXPECT_EQ(spa->CurrentUpgradeObject(), ruin) << "the ruin is still going";
    EXPECT_LT(SeenParts(*spa), standing);

    Advance(5);
    EXPECT_EQ(spa->CurrentUpgradeObject()->Index(), 1);
    EXPECT_GT(SeenParts(*spa), 0);
}

TEST_F(BuildingEvents, RequestsByUnknownIdsAreLoggedAndChangeNothing)
{
    Errors().Expect("Construction null: KO_nowhere");
    Errors().Expect("No ko KO_nowhere");
    Errors().Expect("No upgrade KO_spa_7 for ko KO_spa");
    // Three of the four requests below name KO_nowhere, so the same message may come more than
    // once; this lets the repeats pass.
    Errors().Allow("Construction null: KO_nowhere");
    MapController& map = World().MapController();
    map.BuildingUpgrade("KO_nowhere", "", BuildingTypeUpgrade::All, 0);
    map.BuildingUpgrade(std::string(Spa), "KO_spa_7", BuildingTypeUpgrade::All, 0);
    EventAggregator::Invoke(BuildingUpgradeEvent{.BuildingId = "KO_nowhere"});
    map.BuildingAnimation({.BuildingId = "KO_nowhere", .AnimationId = "Arise"});
    Advance(2);
    // Two seconds pass before this check, so a change that starts late would show too.
    EXPECT_EQ(spa->CurrentUpgradeObject()->Index(), 0);
}

TEST_F(BuildingEvents, AnAriseAnimationLetsTheShownStageGoAndAStateUpgradeOnlyRecordsTheStage)
{
    MapController& map = World().MapController();
    const int standing = SeenParts(*spa);
    map.BuildingAnimation({.BuildingId = std::string(Spa), .AnimationId = "Arise"});
    Advance(3);
    EXPECT_LT(SeenParts(*spa), standing);

    // With the State type the request writes stage 1 to the saved world and leaves the map at
    // stage 0, so from here on the saved and the shown stage differ.
    map.BuildingUpgrade(std::string(Spa), "KO_spa_1", BuildingTypeUpgrade::State, 0);
    Advance(1);
    EXPECT_EQ(spa->CurrentUpgradeObject()->Index(), 0) << "the map does not change";
    EXPECT_EQ(User().userWorld.GetItem(Spa)->UpgradeData->UpgradeId, 1);
}

} // namespace
} // namespace game
