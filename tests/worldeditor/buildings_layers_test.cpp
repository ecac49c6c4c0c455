/*
 * Checks the editor's layers of buildings, lights, roofs and sounds against a document held in
 * memory. A test fills the document's lists, calls Build once and then asks the layers what they
 * show, by model, by tile or by view. Edits go through a layer's own add and remove calls, which
 * change the document and the views together, while a change made straight to the document needs a
 * Reload. Buildings hand the lights of their shown look to the lights layer through a callback set
 * in the fixture, so those two layers are tested as a pair. Expected errors are registered before
 * the call that raises them.
 */
#include "core/dispatch/event_aggregator.h"
#include "core/hub.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "model/world/key_object_model.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/constructions/building.h"
#include "world/constructions/light_component.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/geom_utils.h"
#include "worldeditor/day_time_controller.h"
#include "worldeditor/editor_layers_fixture.h"
#include "worldeditor/layers/key_object_part.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/light_edit_controller.h"
#include "worldeditor/layers/roof_edit_controller.h"
#include "worldeditor/layers/sound_edit_controller.h"

#include <gtest/gtest.h>

namespace editor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::GeomUtils;

/// A hut: a ruin, then a house with two looks, the second of which lights its window. Its parts stand on the tile of
/// the hut and on the one beside it; the part without a sprite makes nothing.
constexpr std::string_view Hut = R"({"ID": "KO_hut", "Position": [640, 320], "KeyObjectUpgradeModels": [
    {"ID": "KO_hut_0", "UpgradeVisualModels": [{"ID": "KO_hut_0_Visual_0", "UpgradeComponentModels": [
        {"ID": "rubble", "ObjectType": "SORT", "SpriteName": "ko_hut_s0_rubble", "Scale": [1, 1]},
        {"ID": "nothing", "ObjectType": "SORT", "SpriteName": "", "Scale": [1, 1]}]}]},
    {"ID": "KO_hut_1", "Index": 1, "UpgradeVisualModels": [
        {"ID": "KO_hut_1_Visual_0", "UpgradeComponentModels": [
            {"ID": "walls", "ObjectType": "SORT", "SpriteName": "ko_hut_s1_walls", "Scale": [1, 1]}]},
        {"ID": "KO_hut_1_Visual_1", "UpgradeLightModelsIds": ["Light_1"], "UpgradeComponentModels": [
            {"ID": "walls", "ObjectType": "SORT", "SpriteName": "ko_hut_s1_walls", "Scale": [1, 1]},
            {"ID": "porch", "ObjectType": "ABOVE", "SpriteName": "ko_hut_s1_porch", "Scale": [1, 1],
             "UpgradePosition": [64, 0, 0]}]}]}]})";

// Each call parses a model of its own, so two huts from the same text share an id but are
// different objects. The tests on adding and removing rely on that.
std::shared_ptr<game::KeyObjectModel> KeyObject(std::string_view json)
{
    auto model = std::make_shared<game::KeyObjectModel>();
    engine::PopulateJson(*model, json, "keyObjects.json");
    return model;
}

std::shared_ptr<game::LightModel> Light(std::string id, std::string type, std::string name, Vec2 position)
{
    // The class must fit the type, since the lights under a roof have a model class of their own.
    // The type is read here before it is moved into the model below.
    auto light = type.starts_with("underRoof") ? std::make_shared<game::BaseUnderRoofLightModel>()
                                               : std::make_shared<game::LightModel>();
    light->ID = std::move(id);
    light->Type = std::move(type);
    light->Name = std::move(name);
    light->Position = position;
    light->Scale = {1, 1};
    light->Fade = 0.8f;
    light->HEXcolor = "#ffffff";
    return light;
}

std::string SpriteOf(const engine::SpritePtr& sprite)
{
    // A renderer without a sprite gives "", so a test can compare names without first checking for
    // null.
    return sprite ? sprite->name : "";
}

std::string LabelOf(const engine::Node& node)
{
    // The search starts from a node that is not const, so the cast only lets a const node be
    // asked; nothing is changed. A node without an "Id" child gives "".
    const engine::Node* label = const_cast<engine::Node&>(node).Find("Id");
    return label ? label->Require<engine::TextRenderer>().Text() : "";
}

// Holds the buildings and the lights layers on one document, with helpers that turn what is shown
// into plain ids that a test can compare.
class BuildingsLayers : public EditorLayers {
protected:
    BuildingsLayers()
    {
        resources.names.insert({"ko_hut_s0_rubble", "ko_hut_s1_walls", "ko_hut_s1_porch"});
        // A building does not make the views of its lights itself: it passes each light of its
        // look to this callback. Without it the second view that the lit hut's test counts would
        // not come from the lights layer.
        buildings.SetLightView(
            [this](std::shared_ptr<game::LightModel> light) { lights.ApplyLight(std::move(light)); });
    }

    /// What the building of the model shows: its stage's id and its look's id, "" for none.
    std::pair<std::string, std::string> Shown(const game::KeyObjectModel& model) const
    {
        const game::Building* building = buildings.ViewOf(model);
        // A model with no view gives "no building", which keeps it apart from a building that
        // stands but shows no stage, given as two empty strings.
        if (!building)
            return {"no building", ""};
        const game::UpgradeObject* stage = building->CurrentUpgradeObject();
        const game::UpgradeVisualComponent* look = stage ? stage->CurrentUpgradeVisual() : nullptr;
        return {stage ? stage->UpgradeId() : "", look ? look->UpgradeVisualModel()->ID : ""};
    }

    std::vector<std::string> PartsOn(Vec2 tile) const
    {
        // The ids keep the order in which the layer returns the parts, and the tests compare them
        // in that order.
        std::vector<std::string> ids;
        for (const game::BaseEditorObject* part : buildings.GetObjectsByIndex(tile))
            ids.push_back(part->Id());
        return ids;
    }

    // The point is the hut's Position. Parts without an UpgradePosition stand on this tile; the
    // porch, 64 to the right, is looked for at x = 640 + 64 = 704.
    Vec2 HutTile() const { return GeomUtils::CalcTileIndex({640, 320, 0}); }

    /// The hut at the house's second look, with the light of its window in the document, built.
    std::shared_ptr<game::KeyObjectModel> BuildLitHut()
    {
        // The indexes must be set before Build, which reads them to choose what to show. Both
        // count from 0, so 1 and 1 mean the house and its second look, the one that names Light_1.
        auto hut = KeyObject(Hut);
        hut->CurrentUpgradeID = 1;
        hut->KeyObjectUpgradeModels[1]->CurrentVisual = 1;
        Document().KeyObjects = {hut};
        Document().Lights = {Light("Light_1", "default", "light_window", {640, 340})};
        Build();
        return hut;
    }

    // Both members are ready before the constructor's body runs, which is where the callback from
    // buildings to lights is set.
    LightEditController& lights = Make<LightEditController>();
    KeyObjectsEditController& buildings = Make<KeyObjectsEditController>();
};

TEST_F(BuildingsLayers, EachBuildingShowsTheStageAndLookItsFileNamesAndABadIndexShowsNoneAndIsKept)
{
    // An index of -1 is a valid choice of nothing and brings no error, while an index past the end
    // of the list shows nothing too but is reported. A bad look still leaves its stage shown, as
    // in the last case.
    const struct {
        const char* name;
        int stage, look;
        std::pair<std::string, std::string> shown;
        const char* error;
    } cases[] = {
        {"the ruin", 0, 0, {"KO_hut_0", "KO_hut_0_Visual_0"}, nullptr},
        {"the house's second look", 1, 1, {"KO_hut_1", "KO_hut_1_Visual_1"}, nullptr},
        {"no stage", -1, 0, {"", ""}, nullptr},
        {"a stage without a look", 1, -1, {"KO_hut_1", ""}, nullptr},
        {"a stage past the list", 5, 0, {"", ""}, "KO_hut has no stage 5"},
        {"a look past the list", 1, 7, {"KO_hut_1", ""}, "KO_hut has no look 7 at its stage KO_hut_1"},
    };
    for (const auto& each : cases)
        if (each.error)
            driver.Errors().Expect(each.error);
    // The layers are built once on the document as it stands, and each case then goes in by a
    // Reload. This also shows that nothing of the case before remains.
    Build();
    for (const auto& [name, stage, look, shown, error] : cases) {
        SCOPED_TRACE(name);
        // A new hut for each case keeps the look set in one from reaching the next.
        auto hut = KeyObject(Hut);
        hut->CurrentUpgradeID = stage;
        Document().Lights = {Light("Light_1", "default", "light_window", {640, 340})};
        // The hut has two stages, 0 and 1. For -1 and 5 there is no stage to hold a look, and
        // indexing the list with them would read outside it.
        if (stage >= 0 && stage < 2)
            hut->KeyObjectUpgradeModels[std::size_t(stage)]->CurrentVisual = look;
        Document().KeyObjects = {hut};
        Reload();
        EXPECT_EQ(Shown(*hut), shown);
        // The index is compared with what the case put in, so a bad 5 must still be 5 after the
        // build and not be pulled back to a stage that exists.
        EXPECT_EQ(hut->CurrentUpgradeID, stage) << "the document keeps what it read";
    }
}

TEST_F(BuildingsLayers, AStageWithoutLooksIsSaidOnceAndStandsEmpty)
{
    // The stage has no list of looks at all, unlike the cases above where the index is wrong. The
    // error names the stage, not the building, and the stage still counts as shown.
    auto bare = KeyObject(R"({"ID": "KO_bare", "KeyObjectUpgradeModels": [{"ID": "KO_bare_0"}]})");
    Document().KeyObjects = {bare};
    driver.Errors().Expect("KO_bare_0 doesn't have visuals");
    Build();
    EXPECT_EQ(Shown(*bare), std::make_pair(std::string("KO_bare_0"), std::string()));
}

TEST_F(BuildingsLayers, TheShownLooksPartsAreFiledByTileAndItsLightsGetAViewOfTheirOwn)
{
    auto hut = BuildLitHut();

    EXPECT_EQ(PartsOn(HutTile()), std::vector<std::string>{"walls"});
    EXPECT_EQ(PartsOn(GeomUtils::CalcTileIndex({704, 320, 0})), std::vector<std::string>{"porch"});
    // A tile with no part gives an empty list, not an error.
    EXPECT_TRUE(PartsOn({0, 0}).empty());
    // One light in the document gives two views: the first made by the lights layer for the list,
    // the second through the callback for the hut's look. Both point at the same model, as the
    // next check shows.
    ASSERT_EQ(lights.Views().size(), 2u) << "the light's own view and the look's";
    EXPECT_EQ(&lights.Views()[1]->LightModel(), Document().Lights[0].get());

    // The ruin's part without a sprite makes nothing, and only the shown look is filed.
    buildings.ResetAll();
    // ResetAll sets the index in the model back to 0, and the reload builds the ruin from it. The
    // walls and the porch must be gone from the tiles, and the part named "nothing" must not
    // appear.
    Reload();
    EXPECT_EQ(PartsOn(HutTile()), std::vector<std::string>{"rubble"});
}

TEST_F(BuildingsLayers, APartsAriseIsPlayedFromAListNotYetSavedAndAnUnknownPartOrPresetPlaysNothing)
{
    engine::PopulateJson(document.AnimationPresetModel(), R"({"AnimationPresets": [{"Id": "Rise", "steps": [
        {"Type": "Translate", "Start": [0, -20], "End": [0, 0], "Time": 0.5, "Delay": 0.25},
        {"Type": "Fade", "Start": 0, "End": 1, "Time": 0.5, "Delay": 0.25}]}]})",
                         "animationsPreset.json");
    auto hut = BuildLitHut();
    // The porch is looked up again at each call. The part found by tile sits on a child node, and
    // it is the parent that the animation moves. A failed lookup throws, because a lambda that
    // returns a reference has nothing else to give back.
    const auto porch = [&]() -> engine::Node& {
        for (game::BaseEditorObject* part : buildings.GetObjectsByIndex(GeomUtils::CalcTileIndex({704, 320, 0})))
            return *part->GetNode().Parent();
        throw std::logic_error("no porch");
    };
    // Taken before the animation starts, as the place that the preset's offsets of -20 and 0 are
    // measured from.
    const engine::Vec3 standing = porch().LocalPosition();
    auto rise = std::make_shared<game::AnimationUpgradeModel>();
    rise->AnimationId = "Rise";
    rise->Delay = 0.5;

    int ended = 0;
    // The list is passed in directly, so it can be played before it is stored in the part's model,
    // which the last check of this half finds still empty.
    buildings.PlayKOAnimation("KO_hut", "porch", {rise}, true, [&ended] { ++ended; });
    // The part's delay of 0.5 and the step's own delay of 0.25 add up, so the move starts at 0.75
    // s. At 0.5 s the porch already stands at the step's start, 20 below its place.
    driver.Advance(0.5);
    EXPECT_EQ(porch().LocalPosition(), standing + engine::Vec3(0, -20, 0)) << "held below until the delays pass";
    // This brings the clock to 1.5 s. The move ends at 0.5 + 0.25 + 0.5 = 1.25 s, so it is over
    // and the callback has run once.
    driver.Advance(1);
    EXPECT_EQ(porch().LocalPosition(), standing) << "ends where its steps end";
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(hut->KeyObjectUpgradeModels[1]
                    ->UpgradeVisualModels[1]
                    ->UpgradeComponentModels[1]
                    ->AnimationUpgradeModels.empty())
        << "the list played is not the part's";

    rise->AnimationId = "NoSuchPreset";
    driver.Errors().Expect("there is no animation preset NoSuchPreset");
    driver.Errors().Expect("KO_hut shows no part chimney to play");
    // The first call fails on the preset and the second on the part, as the hut shows no chimney.
    // Both still run the callback, taking the count from 1 to 3, so a caller waiting for the end
    // is not left hanging.
    buildings.PlayKOAnimation("KO_hut", "porch", {rise}, true, [&ended] { ++ended; });
    buildings.PlayKOAnimation("KO_hut", "chimney", {rise}, true, [&ended] { ++ended; });
    driver.Advance(1);
    EXPECT_EQ(porch().LocalPosition(), standing);
    EXPECT_EQ(ended, 3) << "each told once that nothing plays";
}

TEST_F(BuildingsLayers, FirstAndLastStagesSetEveryIndexAndABuildingWithoutStagesKeepsNone)
{
    auto hut = KeyObject(Hut);
    auto bare = KeyObject(R"({"ID": "KO_bare", "CurrentUpgradeID": -1})");
    Document().KeyObjects = {hut, bare};

    // No Build comes before this: both calls work on the models in the document and need no views.
    // The hut has two stages, so its last index is 1.
    buildings.UpgradeAll();
    EXPECT_EQ(hut->CurrentUpgradeID, 1);
    EXPECT_EQ(bare->CurrentUpgradeID, -1);
    buildings.ResetAll();
    EXPECT_EQ(hut->CurrentUpgradeID, 0);
    EXPECT_EQ(bare->CurrentUpgradeID, -1) << "0 would name a stage it does not have";
}

TEST_F(BuildingsLayers, ABuildingAddedRemovedAndRebuiltShowsAtOnceAndTakesThatVeryModel)
{
    // Two models with the same id, set apart by position, show whether a call goes by the model or
    // by its id.
    auto first = KeyObject(Hut);
    auto second = KeyObject(Hut);
    second->Position = {0, 0};
    Document().KeyObjects = {first, second};
    Build();
    EXPECT_EQ(buildings.GetKoByIndex(HutTile()), std::vector{first});

    // Adding is awaited, since the building is made over time. The new model is a different
    // object, so it is its id that has it refused.
    EXPECT_FALSE(driver.Await(buildings.AddKeyObject(KeyObject(Hut)))) << "its id is listed";
    auto tower = KeyObject(R"({"ID": "KO_tower", "Position": [100, 100], "KeyObjectUpgradeModels": [{"ID": "t0"}],
                               "CurrentUpgradeID": 0})");
    // The tower's stage has no looks, and -1 asks for none, so no error about missing looks is
    // expected here.
    tower->KeyObjectUpgradeModels[0]->CurrentVisual = -1;
    EXPECT_TRUE(driver.Await(buildings.AddKeyObject(tower)));
    EXPECT_EQ(Shown(*tower).first, "t0") << "built at once";

    EXPECT_TRUE(buildings.RemoveKeyObject(*second));
    // The second removal finds the model no longer listed and answers false, with the document
    // left as it was.
    EXPECT_FALSE(buildings.RemoveKeyObject(*second));
    // The two left are the first hut and the tower.
    ASSERT_EQ(Document().KeyObjects.size(), 2u);
    EXPECT_EQ(Document().KeyObjects[0], first) << "the other of the same id stays";
    EXPECT_TRUE(buildings.ViewOf(*first));
    EXPECT_FALSE(buildings.ViewOf(*second));

    first->CurrentUpgradeID = 1;
    // Rebuild replaces the view of one building from its model's present index, without a reload
    // of the others.
    driver.Await(buildings.Rebuild(*first));
    EXPECT_EQ(Shown(*first).first, "KO_hut_1");
    EXPECT_EQ(PartsOn(HutTile()), std::vector<std::string>{"walls"}) << "the old stage's parts are forgotten";
    // One node for the hut and one for the tower: the rebuilt hut must not leave its old node
    // behind.
    EXPECT_EQ(LiveChildren(Container("Key Objects")), 2);
}

TEST_F(BuildingsLayers, LightsFollowTheirTypeShowTheirIdsAndStartHidden)
{
    Document().Lights = {
        Light("Light_1", "allDay", "light_lamp", {10, 10}), Light("Light_2", "underRoofAllDay", "light_lamp", {10, 10}),
        Light("Light_3", "default", "no_such_glow", {30, 10}), Light("Light_4", "sunbeam", "light_lamp", {40, 10})};
    // The [3] is the light's place in the list counted from 0, so it points at the fourth,
    // Light_4.
    driver.Errors().Expect("light.json: [3] Light_4");
    Build();

    const std::vector<LightObject*> views = lights.Views();
    ASSERT_EQ(views.size(), 3u) << "the light of no known kind is skipped";
    EXPECT_TRUE(views[0]->GetNode().Get<game::AllDayLightComponent>());
    EXPECT_TRUE(views[1]->GetNode().Get<game::UnderRoofAllDayLightComponent>());
    EXPECT_EQ(LabelOf(views[0]->GetNode()), "Light_1");
    // With Light_4 skipped, the views keep the order of the list, so the third belongs to Light_3.
    EXPECT_EQ(SpriteOf(views[2]->GetNode().Require<engine::SpriteRenderer>().GetSprite()),
              EditorResourceManager::MissingTextureName);
    EXPECT_EQ(Document().Lights[2]->Name, "no_such_glow") << "the name is kept";
    // Light_1 and Light_2 stand on the same point, and the tile gives both of them.
    EXPECT_EQ(lights.GetObjectsByIndex(GeomUtils::CalcTileIndex({10, 10, 0})).size(), 2u);
    EXPECT_TRUE(lights.GetObjectsByIndex({99, 99}).empty());

    EXPECT_FALSE(Container("Light").IsActiveSelf()) << "hidden until Ctrl+F7";
    data.ToggleHidden(HideType::Lights);
    EXPECT_TRUE(Container("Light").IsActiveSelf());
}

TEST_F(BuildingsLayers, ALightAddedAndRemovedTakesItsViewsAndAReloadLeavesNoDeadOnes)
{
    // Both are in the document from the start with the same id. The refusal of a listed id is
    // tested on AddLight, not on what a file already holds.
    auto lamp = Light("Light_1", "default", "light_lamp", {10, 10});
    auto twin = Light("Light_1", "default", "light_lamp", {90, 10});
    Document().Lights = {lamp, twin};
    Build();

    EXPECT_FALSE(lights.AddLight(Light("Light_1", "allDay", "light_lamp", {0, 0})));
    auto fresh = Light("Light_5", "allDay", "light_lamp", {0, 0});
    // The depth is set before the light is added, because its view is made within that call.
    fresh->ZPos = -5;
    EXPECT_TRUE(lights.AddLight(fresh));
    ASSERT_EQ(lights.Views().size(), 3u) << "shown at once";
    EXPECT_TRUE(lights.Views()[2]->GetNode().Get<game::AllDayLightComponent>()) << "by its type";
    EXPECT_EQ(lights.Views()[2]->GetNode().Position(), Vec3(0, 0, -5)) << "at its own depth";
    EXPECT_EQ(lights.Views()[0]->GetNode().Position().z, 0) << "a light of another kind stands at 0";

    // The model given decides which of the two goes, not the id they share. What remains is the
    // lamp and then the added light, in the order of the list.
    EXPECT_TRUE(lights.RemoveLight(*twin));
    EXPECT_EQ(Document().Lights, (game::Elements<game::LightModel>{lamp, fresh}));
    ASSERT_EQ(lights.Views().size(), 2u);
    EXPECT_EQ(&lights.Views()[0]->LightModel(), lamp.get()) << "the first of the id stays";

    // The reload replaces the views, and the count of live nodes shows that the old ones went and
    // that the removed twin did not come back.
    Reload();
    EXPECT_EQ(lights.Views().size(), 2u);
    EXPECT_EQ(LiveChildren(Container("Light")), 2);
}

TEST_F(BuildingsLayers, NightTintsTheIslandAndLightsItsLampsInTheEditorsOwnWorldWithNoPlayer)
{
    // The editor's hub holds the event bus alone: any reach for a player's state would throw.
    game::ISystemController hub;
    hub.Create<game::EventAggregator>();
    game::GlobalEffectConfig config;
    using Step = game::GlobalEffectStep;
    // Night tints first and then lights the lamps; day puts the lamps out first and then lifts the
    // tint. The checks at 1 s and 2 s below depend on this order.
    config.DayTimeConditions = {
        {game::GlobalEffectType::Night, {{Step::ShowMask}, {Step::TurnOnLight}, {Step::DateTime}}},
        {game::GlobalEffectType::Day, {{Step::TurnOffLight}, {Step::HideMask}, {Step::DateTime}}}};
    config.DayTimeMaskConditions = {{game::GlobalEffectType::Night, engine::Color{0.2f, 0.2f, 0.5f, 1}, 1}};
    auto lamp = Light("Light_1", "default", "light_lamp", {10, 10});
    // The light's own switch is on, so it is one that the night's step can light.
    lamp->Turn = true;
    Document().Lights = {lamp};
    Build();
    engine::Camera& main = driver.Root().AddChild("Main").Add<engine::Camera>();
    engine::Camera& lightCamera = driver.Root().AddChild("LightCamera").Add<engine::Camera>();
    auto& dayTime = driver.Root().AddChild("DayTime").Add<DayTimeController>(config, layers->LightController(), main,
                                                                             lightCamera, data);
    // The controller is told which node holds the lights. The reload further down makes new
    // lights, so the same call is repeated after it.
    dayTime.Follow(Container("Light"));
    const int builtLayer = Container("Light").Layer();
    EXPECT_FALSE(dayTime.System()) << "the editor opens at day, each light as its layer shows it";

    // Both helpers ask for the first view at each call, as the reload replaces the views and a
    // stored pointer would then be dead.
    const auto glow = [&] { return lights.Views()[0]->GetNode().Require<game::LightComponent>().Opacity(); };
    const auto idShown = [&] { return lights.Views()[0]->IdLabel().IsActiveSelf(); };
    game::EventAggregator::Invoke(game::GlobalEffectChangeEvent{game::GlobalEffectType::Night});
    // A tint going evenly from 1 to 0.2 over 5 s would be at 1 - 0.8 / 5 = 0.84 after one second.
    // The bounds below take that in without fixing the exact curve.
    driver.Advance(1);
    ASSERT_TRUE(dayTime.System());
    EXPECT_FALSE(dayTime.System()->Mask().IsResting()) << "the tint comes first, over the change's 5 s";
    EXPECT_LT(dayTime.System()->Mask().Tint().r, 0.9f);
    EXPECT_GT(dayTime.System()->Mask().Tint().r, 0.3f);
    EXPECT_EQ(glow(), 0) << "the lamps wait for the tint, as the game's";
    // Six seconds in all, past the end of the 5 s tint, so the lamps have had their turn.
    driver.Advance(5);
    EXPECT_EQ(dayTime.Shown(), game::GlobalEffectType::Night);
    EXPECT_GT(glow(), 0.5f);
    EXPECT_TRUE(Container("Light").IsActiveSelf()) << "the lamps are what the night is for";
    EXPECT_FALSE(idShown()) << "the ids wait for Ctrl+F7, as by day";
    // At night the switch reaches only the ids, as the lamps share their container and must stay
    // lit. Switching twice leaves the ids hidden, which the checks after the reload count on.
    data.ToggleHidden(HideType::Lights);
    EXPECT_TRUE(idShown());
    data.ToggleHidden(HideType::Lights);
    EXPECT_FALSE(idShown());
    EXPECT_TRUE(Container("Light").IsActiveSelf()) << "hiding the layer leaves the lamps lit";

    // A reload hands the system the new lights, at night still.
    Reload();
    dayTime.Follow(Container("Light"));
    driver.Advance(1);
    EXPECT_EQ(dayTime.System()->EffectShown(), game::GlobalEffectType::Night);
    EXPECT_FALSE(idShown()) << "nor after a reload";

    game::EventAggregator::Invoke(game::GlobalEffectChangeEvent{game::GlobalEffectType::Day});
    // Two seconds in, the change to day is still running, so the container must not be hidden yet
    // although the layer is set to hidden. Five more seconds take it past the end.
    driver.Advance(2);
    EXPECT_TRUE(Container("Light").IsActiveSelf()) << "the lamps go out in the day's own steps";
    driver.Advance(5);
    EXPECT_EQ(dayTime.Shown(), game::GlobalEffectType::Day);
    EXPECT_FALSE(dayTime.System()) << "the day come back whole is the day the editor opened at";
    EXPECT_FALSE(Container("Light").IsActiveSelf());
    // By day the switch again shows and hides the whole container, so one change brings back both
    // the lights and their ids.
    data.ToggleHidden(HideType::Lights);
    EXPECT_TRUE(idShown());
    EXPECT_FLOAT_EQ(glow(), lights.Views()[0]->LightModel().Fade) << "each glow lit again, as its layer shows it";
    EXPECT_EQ(Container("Light").Layer(), builtLayer) << "drawn with the world again";
    // The node hangs under the driver's root, which outlives this test, while the hub and the
    // config are its locals. It is destroyed here, while they still exist.
    dayTime.GetNode().Destroy();
    driver.Step();
}

// Holds the layers of things that belong to no building, roofs and sounds, each read from a list
// of its own in the document.
class LooseLayers : public EditorLayers {
protected:
    LooseLayers() { resources.names.insert("roof_blue"); }

    static std::shared_ptr<game::DisappearanceObjectModel> Roof(std::string id, std::string name, Vec2 position)
    {
        auto roof = std::make_shared<game::DisappearanceObjectModel>();
        roof->ID = std::move(id);
        roof->Name = std::move(name);
        roof->Position = position;
        roof->Scale = {1, 1};
        return roof;
    }

    static std::shared_ptr<game::SoundModel> Sound(std::string id, std::string clip, Vec2 position)
    {
        auto sound = std::make_shared<game::SoundModel>();
        sound->ID = std::move(id);
        sound->AudioClip = std::move(clip);
        sound->Position = position;
        sound->MinMaxDistance = {250, 900};
        // The model asks to play at once and to repeat, the settings most likely to make a sound
        // start, so silence in the editor is a real result.
        sound->PlayOnAwake = true;
        sound->Loop = true;
        return sound;
    }

    /// Builds the layers on a document whose list holds `models`, and answers the views that `layer` then shows.
    template <class Layer, class Model>
    auto BuildViews(const Layer& layer, game::Elements<Model>& list, game::Elements<Model> models)
    {
        // The list is part of the document and must be filled before Build reads it. The views
        // returned are a copy taken at that moment, so a test asks the layer again after it adds
        // or removes something.
        list = std::move(models);
        Build();
        return layer.Views();
    }

    RoofEditController& roofs = Make<RoofEditController>();
    SoundEditController& sounds = Make<SoundEditController>();
};

TEST_F(LooseLayers, RoofsShowTheirSpritesAndOneWithoutANameIsFoundByNoTile)
{
    // Both roofs stand on one tile, so the nameless one can be seen to have a view and yet be
    // missing from the search by tile.
    auto blue = Roof("1", "roof_blue", {64, 32});
    auto bare = Roof("2", "", {64, 32});
    const std::vector<RoofObject*> views = BuildViews(roofs, Document().DisappearanceObjectModels, {blue, bare});
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->GetNode().Name(), "Roof_1");
    const Vec2 tile = GeomUtils::CalcTileIndex({64, 32, 0});
    ASSERT_EQ(roofs.GetObjectsByIndex(tile).size(), 1u);
    EXPECT_EQ(roofs.GetObjectsByIndex(tile)[0], views[0]);

    EXPECT_FALSE(roofs.AddRoof(Roof("1", "roof_blue", {0, 0})));
    EXPECT_TRUE(roofs.RemoveRoof(*blue));
    EXPECT_FALSE(roofs.RemoveRoof(*blue));
    // The nameless roof still stands on this tile, and the search still does not find it. It is
    // also the one view left after the reload below.
    EXPECT_TRUE(roofs.GetObjectsByIndex(tile).empty()) << "its view went with it";
    Reload();
    EXPECT_EQ(roofs.Views().size(), 1u);
}

TEST_F(LooseLayers, SoundsStandAsSilentSpeakersWithTheirIdsEvenWithoutAClip)
{
    auto surf = Sound("Sound_1", "waves", {100, 50});
    auto mute = Sound("Sound_2", "", {300, 50});
    const std::vector<SoundObject*> views = BuildViews(sounds, Document().Sounds, {surf, mute});
    ASSERT_EQ(views.size(), 2u) << "a sound without a clip is shown too";
    EXPECT_EQ(LabelOf(views[0]->GetNode()), "Sound_1");
    EXPECT_EQ(views[0]->GetNode().Position(), engine::Vec3(100, 50, 0));
    // One step gives the speakers the chance to start by themselves before they are checked.
    driver.Step();
    for (SoundObject* view : views)
        EXPECT_FALSE(view->AudioSource().IsPlaying()) << "never by itself";
    // Sounds are not filed by tile: even the point where the first one stands gives nothing.
    EXPECT_TRUE(sounds.GetObjectsByIndex(GeomUtils::CalcTileIndex({100, 50, 0})).empty());

    EXPECT_FALSE(sounds.AddSound(Sound("Sound_1", "", {0, 0})));
    EXPECT_TRUE(sounds.AddSound(Sound("Sound_3", "", {0, 0})));
    EXPECT_EQ(sounds.Views().size(), 3u) << "shown at once";
    // Removing the sound without a clip leaves Sound_1 and Sound_3, the two that the reload must
    // bring back.
    EXPECT_TRUE(sounds.RemoveSound(*mute));
    EXPECT_FALSE(sounds.RemoveSound(*mute));
    EXPECT_EQ(sounds.Views().size(), 2u);

    Reload();
    EXPECT_EQ(LiveChildren(Container("Sounds")), 2) << "one view each after a reload";
    data.ToggleHidden(HideType::Sounds);
    EXPECT_FALSE(Container("Sounds").IsActiveSelf());
}

} // namespace
} // namespace editor::testing
