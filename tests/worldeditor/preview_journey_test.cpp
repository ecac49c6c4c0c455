/*
 * Plays the arrival of two parts of one building in a running editor and watches what shows on the
 * map. The first half checks that a dust effect appears some time after the start; the second
 * follows the gleam that the next part has while it is previewed. Both halves share the editor,
 * the building and one counter of ended previews, so their order matters: the count awaited at the
 * end includes the preview of the first half.
 */
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/world/key_object_model.h"
#include "model/world/world_model.h"
#include "world/constructions/building.h"
#include "world/constructions/flare_animation.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/world_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace editor::testing {
namespace {

TEST(PreviewJourney, APartOfTheHotelsSecondStageArisesOnTheMapWithItsDust)
{
    EditorDriver editor;
    editor.Open();
    auto& buildings = editor.LayerOf<KeyObjectsEditController>(EditableType::KeyObject);
    const auto& keyObjects = editor.Editor().EditorModel().WorldModel().KeyObjects;
    // Dereferenced without a look at the end of the list, so the world opened here has to hold
    // this ID.
    const auto hotel = *std::ranges::find(keyObjects, std::string("KO_hotel"), &game::KeyObjectModel::ID);
    hotel->CurrentUpgradeID = 2;
    // The stage is set on the model first; the references below are taken after the rebuild, so
    // that they point into the view of the new stage.
    editor.Await(buildings.Rebuild(*hotel));

    const game::Building& building = *buildings.ViewOf(*hotel);
    const game::UpgradeVisualComponent& look = *building.CurrentUpgradeObject()->CurrentUpgradeVisual();
    const game::UpgradePartComponent& part = *look.UpgradePartComponents().front();
    const game::UpgradeComponentModel& model = *part.UpgradeComponentModel();
    ASSERT_TRUE(model.AriseVFX) << "the part raises dust as it arrives";

    WorldViewController& view = editor.Editor().WorldController().WorldViewController();
    editor.Await(view.MoveCameraToPoint(Vec3(hotel->Position, 0), 0));
    view.Zoom(8, Vec2(view.MainCamera().PixelSize()) / 2.f);
    editor.Step();

    engine::Node& effects = *editor.Application().Scene()->Find("Map Effects");
    // Effects hang two levels down, in pools. Each active one adds 1 and a pooled one at rest adds
    // 0, so the sum is what stands on the map now.
    const auto shownEffects = [&] {
        int shown = 0;
        for (const auto& pool : effects.Children())
            for (const auto& effect : pool->Children())
                shown += effect->IsActiveInHierarchy();
        return shown;
    };
    int ended = 0;
    buildings.PlayKOAnimation(hotel->ID, model.ID, model.AnimationUpgradeModels, true, [&ended] { ++ended; });
    editor.Step();
    editor.Screenshot("editor_arise_0s");
    // Zero here also shows that no other effect was on the map, so a later count above zero comes
    // from this preview.
    EXPECT_EQ(shownEffects(), 0);
    editor.Advance(0.3);
    editor.Screenshot("editor_arise_0.3s");
    editor.Advance(0.5);
    editor.Screenshot("editor_arise_0.8s");
    EXPECT_GT(shownEffects(), 0) << "its dust stands on the map from " << model.AriseVFX->Delay << " s";
    editor.WaitUntil([&] { return ended == 1; }, 10);

    // The next part gleams as it arrives: its sweep shows, and the part is seen again once it has crossed.
    const game::UpgradePartComponent& gleaming = *look.UpgradePartComponents()[1];
    EXPECT_EQ(gleaming.Flare(), nullptr) << "a finished stage is built without its gleam";
    // Takes together what a preview may alter on the part, so that one comparison at the end
    // covers children, place, scale, colour and visibility.
    const auto seen = [&gleaming] {
        const engine::SpriteRenderer& sprite = *gleaming.CurrentSpriteRenderer();
        return std::tuple(gleaming.GetNode().Children().size(), gleaming.GetNode().LocalPosition(),
                          gleaming.GetNode().LocalScale(), sprite.GetColor(), sprite.IsEnabled());
    };
    const auto before = seen();
    const game::UpgradeComponentModel& gleams = *gleaming.UpgradeComponentModel();
    buildings.PlayKOAnimation(hotel->ID, gleams.ID, gleams.AnimationUpgradeModels, true, [&ended] { ++ended; });
    ASSERT_NE(gleaming.Flare(), nullptr) << "the preview gives it one";
    editor.WaitUntil([&] { return gleaming.Flare()->GetNode().IsActiveInHierarchy(); }, 5);
    editor.Screenshot("editor_arise_flare");
    // Played again before the first has ended, the two share the gleam, and each ends once.
    buildings.PlayKOAnimation(hotel->ID, gleams.ID, gleams.AnimationUpgradeModels, true, [&ended] { ++ended; });
    // One end from the dust preview and one from each of the two gleam previews make 3.
    editor.WaitUntil([&] { return ended == 3; }, 10);
    // A further second gives a callback that fires twice the time to push the count past 3.
    editor.Advance(1);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(gleaming.Flare(), nullptr) << "the gleam was the previews', and went with the last";
    EXPECT_EQ(seen(), before) << "the part looks as before the preview";
}

} // namespace
} // namespace editor::testing
