/*
 * Takes the world through day, dusk and night and checks what follows: the mask's tint, the lamps,
 * the light camera and the type kept in the saved world. All but two tests start a whole game to
 * the home scene, some with the saved world or the config changed beforehand. They request effects
 * by event or straight from the effect system, then let game time pass, since tint and lamps
 * change over seconds. The helpers read the home scene, so they are valid only after StartToHome.
 * The other two tests parse colour texts and render a mask without a game.
 */
#include "core/camera_manager.h"
#include "core/dispatch/event_aggregator.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/key_object_model.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"
#include "support/game/game_driver.h"
#include "world/atmosphere/global_effect_changed.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/light_component.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

/// How many of the world's lights burn brighter than half their opacity.
int LitLights()
{
    // The bar is relative to each light: with a Fade of 0.8 it counts above 0.4, so a lamp that is
    // fading in joins the count halfway. Empty entries and inactive nodes are passed over.
    int lit = 0;
    for (const auto& light : World().LightController().LightComponents())
        if (light && light->GetNode().IsActiveInHierarchy() && light->Opacity() > light->GetModel().Fade / 2)
            ++lit;
    return lit;
}

// Counts the all-day lights at any opacity above 0, with no halfway bar. When the lights are at
// rest, LitLights equal to this count means that no other light burns.
int AllDayLit()
{
    int lit = 0;
    for (const auto& light : World().LightController().LightComponents())
        if (dynamic_cast<const AllDayLightComponent*>(light.Get()) && light->GetNode().IsActiveInHierarchy() &&
            light->Opacity() > 0)
            ++lit;
    return lit;
}

TEST(DayNight, TheResortTurnsToNightAndBackWithItsLampsAndTheInterfaceFollowing)
{
    support::GameDriver game;
    game.StartToHome();
    GlobalEffectSystem& effects = *World().GlobalEffectSystem();
    ASSERT_EQ(effects.EffectShown(), GlobalEffectType::Day);
    EXPECT_TRUE(effects.Mask().IsResting());
    const int allDay = LitLights();
    EXPECT_GT(allDay, 0) << "the beacons burn by day";
    EXPECT_EQ(allDay, AllDayLit());

    std::vector<GlobalEffectType> told;
    auto listener = std::make_shared<Object>();
    EventAggregator::AddListener<GlobalEffectChanged>(
        listener.get(), [&](const GlobalEffectChanged& event) { told.push_back(event.Type); });

    // The day goes up at once, but for its tint, which rests after the 5 s of the first change.
    game.Advance(6);
    // The request is answered before Invoke returns: the saved types and the listener's list are
    // checked with no frame in between.
    EventAggregator::Invoke(GlobalEffectChangeEvent{GlobalEffectType::Night});
    EXPECT_EQ(User().userWorld.globalEffectType, GlobalEffectType::Night);
    EXPECT_EQ(User().userWorld.globalEffectTypeVisual, GlobalEffectType::Night);
    EXPECT_EQ(told, std::vector{GlobalEffectType::Night});

    // The tint comes over 2.5 s; the lamps wait until it is down.
    game.Advance(2);
    // Two seconds into a tint of 2.5 s, the light camera is already enabled but no lamp has come
    // on yet.
    EXPECT_FALSE(effects.Mask().IsResting());
    EXPECT_EQ(LitLights(), allDay);
    EXPECT_TRUE(Hub().CameraManager().LightCamera().IsEnabled());
    game.Advance(5);
    EXPECT_GT(LitLights(), 40) << "the street lamps, torches and windows light at night";
    EXPECT_EQ(effects.StepIndex(), 2) << "the run rests on its date step";

    EventAggregator::Invoke(GlobalEffectChangeEvent{GlobalEffectType::Day});
    game.Advance(8);
    EXPECT_TRUE(effects.Mask().IsResting());
    EXPECT_EQ(LitLights(), allDay);
    EXPECT_FALSE(Hub().CameraManager().LightCamera().IsEnabled()) << "by day the light pass costs nothing";
    EXPECT_EQ(told.back(), GlobalEffectType::Day);
}

TEST(DayNight, SingleLightsSwitchAndTheirSwitchesAreStored)
{
    support::GameDriver game;
    game.StartToHome();
    GlobalEffectSystem& effects = *World().GlobalEffectSystem();
    const auto& lights = World().LightController().LightComponents();
    ASSERT_FALSE(lights.empty());
    BaseLightComponent* lamp = nullptr;
    for (const auto& light : lights)
        if (!light->GetModel().IsKoLight && light->GetModel().Type == "default")
            lamp = light.Get();
    ASSERT_NE(lamp, nullptr);
    const std::string id = lamp->GetModel().ID;

    effects.SaveGlobalEffectComponent(id, false);
    // The second save of the same id must replace the first entry, not add another; the count of 1
    // below shows it.
    effects.SaveGlobalEffectComponent(id, false);
    const auto& stored = User().userWorld.GlobalEffects();
    EXPECT_EQ(std::ranges::count(stored, id, &GlobalEffectItemData::Id), 1);
    EXPECT_FALSE(User().userWorld.GetLightItem(id)->On);

    effects.ChangeDayTime(GlobalEffectType::Night);
    game.Advance(8);
    EXPECT_EQ(lamp->Opacity(), 0) << "a lamp switched off stays dark at night";
    // This goes past the stored switch, which is still off; the advance of 0.5 s leaves room for
    // the 0.2 s fade.
    effects.TurnById(0.2f, id, true);
    game.Advance(0.5);
    EXPECT_FLOAT_EQ(lamp->Opacity(), lamp->GetModel().Fade) << "a scenario lights it regardless of its switch";
    // It is still night, so the other lamps burn until this call. With a duration of 0, two frames
    // are enough to see them out.
    effects.TurnById(0, "no such light", false);
    game.Step(2);
    EXPECT_EQ(LitLights(), AllDayLit()) << "an id that names no light switches them all, but for the all-day ones";
}

TEST(Lights, ColourTextsParseAsHtmlDoesAndAnythingElseLeavesTheTemplatesColour)
{
    // In the short forms each digit is doubled: the last 8 of #0f08 becomes 0x88, 136 of 255,
    // which is 8/15. The long #ff000080 has 0x80, 128 of 255. Five digits, letters beyond f, a
    // sign or an unknown name give no colour.
    const std::pair<const char*, std::optional<Color>> cases[] = {
        {"#ffe7a6", Color::FromHex(0xffe7a6)},
        {"#f00", Color{1, 0, 0, 1}},
        {"#ff000080", Color{1, 0, 0, 128.f / 255}},
        {"#0f08", Color{0, 1, 0, 8.f / 15}},
        {"white", Color{1, 1, 1, 1}},
        {"", std::nullopt},
        {"#12345", std::nullopt},
        {"#ggg", std::nullopt},
        {"#+ff", std::nullopt},
        {"amber", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseHtmlColor(text), expected) << text;
}

TEST(Lights, ARoomUnderARoofLightsOnlyAtNightWhileItsRoofIsOpenAndAnAllDayOneBurnsByDayUnlessSwitchedOff)
{
    support::GameDriver game({.prepare = [] {
        // Stages count from 0, so a building with three models is stored at stage 2. One with no
        // models is skipped, as its stage would come out as -1.
        for (const auto& building : Config().WorldModel->KeyObjects)
            if (!building->KeyObjectUpgradeModels.empty())
                User().userWorld.AddItem(building->ID, int(building->KeyObjectUpgradeModels.size()) - 1, 0);
    }});
    game.StartToHome();
    game.Advance(6);
    GlobalEffectSystem& effects = *World().GlobalEffectSystem();
    BaseUnderRoofLightComponent* room = nullptr;
    for (const auto& light : World().LightController().UnderRoofLight())
        if (light->GetNode().IsActiveInHierarchy())
            room = light.Get();
    ASSERT_NE(room, nullptr) << "the last stage of a building has a lit room";

    // Opening the roof alone must not light the room: night and an open roof are both needed. The
    // steps try day with the roof open, night with it closed, then night with it open.
    room->RoofAction(true);
    game.Advance(0.2);
    EXPECT_EQ(room->Opacity(), 0) << "by day the room stays dark";

    effects.ChangeDayTime(GlobalEffectType::Night);
    room->RoofAction(false);
    game.Advance(8);
    EXPECT_EQ(room->Opacity(), 0) << "under a closed roof the room stays dark at night";
    room->RoofAction(true);
    game.Advance(0.15);
    EXPECT_FLOAT_EQ(room->Opacity(), room->GetModel().Fade);
    room->RoofAction(false);
    game.Advance(0.15);
    EXPECT_EQ(room->Opacity(), 0);

    // A sign of a building that burns all day.
    BaseLightComponent* sign = nullptr;
    for (const auto& light : World().LightController().LightComponents())
        if (light->GetModel().IsKoLight && dynamic_cast<AllDayLightComponent*>(light.Get()) &&
            light->GetNode().IsActiveInHierarchy())
            sign = light.Get();
    ASSERT_NE(sign, nullptr);
    effects.ChangeDayTime(GlobalEffectType::Day);
    game.Advance(8);
    EXPECT_FLOAT_EQ(sign->Opacity(), sign->GetModel().Fade) << "switched on, it burns through the day";
    // The day's turn-off spares an all-day light while its switch is on. The switch is stored
    // first, so the turn-off that follows finds it off and puts the sign out.
    effects.SaveGlobalEffectComponent(sign->GetModel().ID, false);
    effects.TurnOffLight(0, nullptr);
    game.Step();
    EXPECT_EQ(sign->Opacity(), 0) << "switched off, the day puts it out";
}

// A light may shape its glow's fade; it does so on a copy of the glow's material, leaving the one the others share.
TEST(Lights, ALightWithAFadeOfItsOwnShapesItOnItsOwnCopyOfTheMaterial)
{
    std::string shaped;
    support::GameDriver game({.prepare = [&] {
        for (const auto& light : Config().WorldModel->Lights)
            if (!light->IsKoLight) {
                light->UseCustomParams = true;
                // Both values differ from the 0 and 1 that the other lights are checked for, so a
                // mix-up of the materials would show.
                light->CustomThreshold = 0.25f;
                light->CustomSoftness = 0.5f;
                shaped = light->ID;
                break;
            }
    }});
    game.StartToHome();
    const engine::Material* own = nullptr;
    std::set<const engine::Material*> others;
    for (const auto& light : World().LightController().LightComponents()) {
        const engine::Material* material = light->GetNode().Require<engine::SpriteRenderer>().GetMaterial().get();
        ASSERT_NE(material, nullptr);
        if (light->GetModel().ID == shaped) {
            own = material;
            EXPECT_FLOAT_EQ(material->GetFloat(BaseLightComponent::Threshold), 0.25f);
            EXPECT_FLOAT_EQ(material->GetFloat(BaseLightComponent::Softness), 0.5f);
        } else if (!light->GetModel().UseCustomParams) {
            others.insert(material);
            EXPECT_FLOAT_EQ(material->GetFloat(BaseLightComponent::Threshold), 0);
            EXPECT_FLOAT_EQ(material->GetFloat(BaseLightComponent::Softness), 1);
        }
    }
    ASSERT_NE(own, nullptr) << shaped;
    EXPECT_FALSE(others.contains(own));
}

TEST(DayNight, EveryEffectTypeRunsAndNoneFreezesTheScene)
{
    support::GameDriver game;
    game.StartToHome();
    GlobalEffectSystem& effects = *World().GlobalEffectSystem();
    // The game starts by day, so Day comes last: placed first, it would already be shown and its
    // check would prove nothing.
    for (const GlobalEffectType type :
         {GlobalEffectType::Duskfall, GlobalEffectType::FogLight, GlobalEffectType::FogHard, GlobalEffectType::Day}) {
        effects.DayTimeVisual(type, 1);
        game.Advance(3);
        EXPECT_EQ(effects.EffectShown(), type);
    }
    // None's list is empty: it runs no steps, and nothing later is shown in this scene.
    effects.DayTimeVisual(GlobalEffectType::None, 1);
    game.Advance(2);
    EXPECT_EQ(effects.StepIndex(), 0);
    // After None the request for night is ignored and None stays shown. Keep this part last, as no
    // other effect can be checked in this game afterwards.
    effects.DayTimeVisual(GlobalEffectType::Night, 1);
    EXPECT_EQ(effects.EffectShown(), GlobalEffectType::None);
}

TEST(DayNight, AStoredNoneStartsAsDay)
{
    support::GameDriver game({.prepare = [] { User().userWorld.globalEffectType = GlobalEffectType::None; }});
    game.StartToHome();
    EXPECT_EQ(World().GlobalEffectSystem()->EffectShown(), GlobalEffectType::Day);
    EXPECT_EQ(User().userWorld.globalEffectType, GlobalEffectType::Day);
    EXPECT_EQ(User().userWorld.globalEffectTypeVisual, GlobalEffectType::Day);
}

TEST(DayNight, AStoredNightGoesUpAtOnceAndItsLightPictureFollowsTheScreenAtHalfItsSize)
{
    support::GameDriver game({.prepare = [] { User().userWorld.globalEffectType = GlobalEffectType::Night; }});
    game.StartToHome();
    // A stored night has no 2.5 s wait like a change during play: three frames carry the run to
    // step 2, with the lamps lit and the tint full.
    game.Step(3);
    GlobalEffectSystem& effects = *World().GlobalEffectSystem();
    EXPECT_EQ(effects.StepIndex(), 2) << "one step a frame, resting on the date step";
    EXPECT_GT(LitLights(), 40);
    EXPECT_EQ(effects.Mask().Tint(), (Color{0x46 / 255.f, 0x54 / 255.f, 0xa8 / 255.f, 1}));

    const auto texture = effects.Mask().RenderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), engine::Screen::Current().Size() / 2);
    game.Step();
    EXPECT_EQ(effects.Mask().RenderTexture(), texture) << "an unchanged screen keeps its texture";
    game.Resize({1000, 700});
    EXPECT_EQ(effects.Mask().RenderTexture()->Size(), glm::ivec2(500, 350));
    // After a resize the light camera must draw into the texture that the mask now holds; a target
    // left at an old one would keep new light out of the mask.
    EXPECT_EQ(Hub().CameraManager().LightCamera().Target(), effects.Mask().RenderTexture());
}

TEST(DayNightScreens, TheSameViewAtDayDuskAndNight)
{
    // Every building at its last stage, so that its windows and signs light too.
    support::GameDriver game({.prepare = [] {
        for (const auto& building : Config().WorldModel->KeyObjects)
            if (!building->KeyObjectUpgradeModels.empty())
                User().userWorld.AddItem(building->ID, int(building->KeyObjectUpgradeModels.size()) - 1, 0);
    }});
    game.StartToHome();
    WorldController& world = World();
    world.WorldCameraController().ZoomCamera(40);
    game.Step();
    game.Screenshot("world_day");
    for (const auto& [name, type] :
         {std::pair("world_dusk", GlobalEffectType::Duskfall), {"world_night", GlobalEffectType::Night}}) {
        world.GlobalEffectSystem()->ChangeDayTime(type);
        game.Advance(8);
        game.Screenshot(name);
    }
}

TEST(DayNight, AnEffectWithoutStepsTintsTheWorldAndRunsNothing)
{
    support::GameDriver game;
    game.StartToHome();
    // Night and dusk have a tint here but no steps: a list that is empty, or none at all.
    GlobalEffectConfig config;
    config.DayTimeConditions = {{GlobalEffectType::Night, {}}};
    // Only night has an entry here; dusk is in neither list, which covers the case of no steps at
    // all.
    config.DayTimeMaskConditions = {{GlobalEffectType::Night, Color{0.3f, 0.3f, 0.6f, 1}, 1}};
    // The scene's own weather controller is disposed first, as the system built next works on the
    // same lights, cameras and saved world.
    World().WeatherController()->Dispose();
    const CameraManager& cameras = Hub().CameraManager();
    GlobalEffectSystem effects(config, World().LightController(), cameras.MainCamera(), cameras.LightCamera(),
                               World().BuildWorldController().Container("Global Effects"), User().userWorld);
    for (const GlobalEffectType type : {GlobalEffectType::Night, GlobalEffectType::Duskfall}) {
        effects.DayTimeVisual(type, 1);
        for (int frame = 0; frame < 5; ++frame) {
            effects.LocalUpdate();
            game.Step();
        }
        // An empty list does not stop the system as None does: dusk is still shown after night.
        EXPECT_EQ(effects.StepIndex(), 0);
        EXPECT_EQ(effects.EffectShown(), type);
    }
}

TEST(NightMask, DarkensTheSceneByItsColourAndTheLightsLightWhatTheyFallOn)
{
    // A grey scene of 2 by 1 pixels under the mask, whose lights' picture is dark on the left and a warm lamp on the
    // right.
    support::EngineDriver driver({.screenSize = {2, 1}});
    auto& camera = driver.Root().AddChild("Camera").Add<engine::Camera>();
    // Half a unit up and down gives a view of 2 by 1 units around (1, 0.5), so one unit covers one
    // pixel.
    camera.SetSize(0.5f);
    camera.GetNode().SetLocalPosition({1, 0.5f, -10});
    const auto white =
        engine::Sprite::Of(std::make_shared<engine::Texture>(engine::Bitmap({1, 1}, engine::Pixel(255))));
    Node& scene = driver.Root().AddChild("Scene");
    scene.SetPosition({1, 0.5f, 0});
    scene.SetLocalScale({2, 1, 1});
    auto& grey = scene.Add<engine::SpriteRenderer>();
    grey.SetSprite(white);
    grey.SetColor({0.4f, 0.4f, 0.4f, 1});

    engine::Bitmap lights({2, 1}, engine::Pixel(0, 0, 0, 0));
    lights.Set(1, 0, engine::Pixel(255, 230, 150, 0));
    Node& maskNode = driver.Root().AddChild("Mask");
    maskNode.SetPosition({1, 0.5f, 0});
    auto& mask = maskNode.Add<engine::MeshRenderer>();
    mask.SetMaterial(engine::Assets::Current().GetMaterial("mask"));
    // A smaller mipmap would average the two texels and blur the dark side into the lit one.
    mask.SetTexture(std::make_shared<engine::Texture>(lights, engine::Sampling{.mipmaps = false}));
    mask.SetSortingOrder(1);
    const Color night{0.27f, 0.33f, 0.66f, 1};
    mask.SetColor(night);
    engine::Mesh quad;
    // The corners are relative to the node at (1, 0.5), so the quad spans 0 to 2 by 0 to 1, the
    // whole view.
    quad.AddQuad({-1, -0.5f}, {1, 0.5f});
    mask.SetMesh(std::move(quad));

    const engine::Bitmap frame = driver.Capture();
    const engine::Pixel dark = frame.At(0, 0), lit = frame.At(1, 0);
    // Where no light falls, the grey is multiplied by the night colour: red is 0.4 * 0.27 * 255,
    // about 27.5, and blue 0.4 * 0.66 * 255, about 67. The 3 leaves room for rounding.
    EXPECT_NEAR(dark.r, 0.4 * night.r * 255, 3);
    EXPECT_NEAR(dark.b, 0.4 * night.b * 255, 3);
    EXPECT_GT(lit.r, 2 * dark.r) << "the lamp lights the grey beneath it";
    // Red to blue in the dark is about 0.27 / 0.66 = 0.41, so the lit pixel must exceed about
    // 0.61. This compares hue apart from brightness, which a merely brighter pixel would not pass.
    EXPECT_GT(float(lit.r) / float(lit.b), 1.5f * float(dark.r) / float(dark.b)) << "in its own warm colour";
}

} // namespace
} // namespace game
