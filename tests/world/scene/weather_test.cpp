/*
 * Drives a whole game to its home scene and checks that the weather, its particles, lightning and
 * thunder agree. The helpers count what is on screen or heard: `Playing` from the particle
 * controller, `Lightnings` from the camera's children and `Thunders` from the audio system.
 * Weather is set in several ways, by the stored state at the start, an event, the weather system,
 * scenario actions and a played scenario, and the tests tell apart what is only shown from what is
 * stored in the user's world. They move time on with `Step` and `Advance`, then count again.
 */
#include "core/camera_manager.h"
#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/json/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/scenario_steps.h"
#include "model/world/world_model.h"
#include "support/game/game_driver.h"
#include "world/atmosphere/particle_system_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Type = ParticleSystemType;

// Dereferences the scene's controller, so this and `Weather` may be called only once the world
// scene is there, after `StartToHome`.
WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

WeatherController& Weather()
{
    return *World().WeatherController();
}

ParticleSystemController& Particles()
{
    return Hub().Get<ParticleSystemController>();
}

Node& CameraNode()
{
    return Hub().CameraManager().MainCamera().GetNode();
}

/// The lightnings on screen now.
int Lightnings()
{
    int count = 0;
    // A doomed lightning may still be among the camera's children, so it is left out.
    for (const auto& child : CameraNode().Children())
        count += child->Name() == "Lightning" && !child->IsDoomed();
    return count;
}

/// The thunders that can be heard.
int Thunders()
{
    int count = 0;
    // The list is filtered by `IsPlaying`, so a playback that has ended does not count.
    for (const auto& playback : engine::AudioSystem::Current().Playing())
        count += playback->IsPlaying() && playback->Clip().Name() == "thunder";
    return count;
}

/// The kinds of particles that play, each as often as it plays.
std::multiset<Type> Playing()
{
    std::multiset<Type> playing;
    // Walks the enum's values from the light rain to the storm, both included. Kinds outside that
    // range are not seen, so an empty result speaks only for these.
    for (int type = int(Type::Rain_Light_MapFX); type <= int(Type::Storm_MapFX); ++type)
        for (int i = 0; i < Particles().PlayingCount(Type(type)); ++i)
            playing.insert(Type(type));
    return playing;
}

TEST(WorldParticles, MapEffectsPlayFromThePoolAndComeBackToItWhileInterfaceOnesPlayNothing)
{
    support::GameDriver game;
    game.StartToHome();
    ParticleSystemController& particles = Particles();

    bool called = false;
    // An interface effect gives null and must not run its callback. `called` is read at the end,
    // more than 11 s later, so a late call would show too.
    EXPECT_EQ(
        particles.Play(Vec3(0), 1, Type::Life_Trail_IntFX, ParticleMovementType::Move, nullptr, [&] { called = true; }),
        nullptr);

    // A looping rain plays until it is stopped; a second stop finds nothing to stop.
    ASSERT_EQ(particles.IdleCount(Type::Rain_Light_MapFX), 1);
    Node* rain = particles.Play(Vec3(0), 0, Type::Rain_Light_MapFX, ParticleMovementType::Stay, nullptr, {},
                                SpriteForParticleType::Non, true);
    ASSERT_NE(rain, nullptr);
    game.Advance(10);
    EXPECT_TRUE(rain->IsActiveInHierarchy());
    EXPECT_GT(rain->Require<engine::ParticleSystem>().ParticleCount(), 0u);
    // The instance is put away rather than lost: it turns inactive, and the idle count is back at
    // 1, not 2, after the second stop.
    particles.Stop(Type::Rain_Light_MapFX);
    particles.Stop(Type::Rain_Light_MapFX);
    EXPECT_FALSE(rain->IsActiveInHierarchy());
    EXPECT_EQ(particles.IdleCount(Type::Rain_Light_MapFX), 1);

    // Two plays at once take two instances, which both come back, each after its time, with its callback.
    int ended = 0;
    particles.Play(Vec3(0), 0.5f, Type::WaterSplash_Hard_MapFX, ParticleMovementType::Stay, nullptr, [&] { ++ended; });
    particles.Play(Vec3(0), 1, Type::WaterSplash_Hard_MapFX, ParticleMovementType::Stay, nullptr, [&] { ++ended; });
    EXPECT_EQ(particles.PlayingCount(Type::WaterSplash_Hard_MapFX), 2);
    // At 0.7 s the play of 0.5 s has ended and that of 1 s has not; at 1.2 s both have.
    game.Advance(0.7);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(particles.PlayingCount(Type::WaterSplash_Hard_MapFX), 1);
    game.Advance(0.5);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(particles.IdleCount(Type::WaterSplash_Hard_MapFX), 2);
    EXPECT_FALSE(called);
}

TEST(Weather, EachWeatherStopsTheLastOnesEffectsBeforeItsOwnStartAndTheStormFollowsTheCamera)
{
    // A state that has never held a weather shows none, and keeps its 0.
    support::GameDriver game({.prepare = [] { User().userWorld.WeatherType = WeatherType(0); }});
    game.StartToHome();
    game.Advance(6);
    EXPECT_EQ(int(User().userWorld.WeatherType), 0);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Lightnings(), 0);
    EXPECT_EQ(Weather().WeatherSystem().CurrentWeather(), WeatherType::Sunny);

    std::vector<WeatherType> told;
    auto listener = std::make_shared<Object>();
    // Registered once the game has started, so `told` holds just the three changes made below.
    EventAggregator::AddListener<WeatherChanged>(
        listener.get(), [&](const WeatherChanged& event) { told.push_back(event.WeatherType); });

    EventAggregator::Invoke(WeatherEvent{WeatherType::Storm});
    EXPECT_EQ(User().userWorld.WeatherType, WeatherType::Storm);
    EXPECT_EQ(Playing(), (std::multiset{Type::WaterSplash_Hard_MapFX, Type::Storm_MapFX}));
    // Kept past the change of weather, when the same node must be found inactive.
    Node* storm = nullptr;
    for (const auto& child : CameraNode().Children())
        if (child->Name() == "Storm_MapFX")
            storm = child.get();
    ASSERT_NE(storm, nullptr) << "the storm's clouds and rain go with the camera";
    // Longer than the longest pause of 9 s between lightnings, so one would have come by now.
    game.Advance(12);
    EXPECT_EQ(Lightnings(), 0) << "a storm has no lightning";

    Weather().WeatherSystem().WeatherVisual(WeatherType::Rain_Light);
    EXPECT_EQ(Playing(), (std::multiset{Type::Rain_Light_MapFX, Type::WaterSplash_Light_MapFX}));
    EXPECT_FALSE(storm->IsActiveInHierarchy());
    EXPECT_EQ(User().userWorld.WeatherType, WeatherType::Storm) << "shown, not stored";

    Weather().WeatherSystem().WeatherChange(WeatherType::Sunny);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(told, (std::vector{WeatherType::Storm, WeatherType::Rain_Light, WeatherType::Sunny}));
}

TEST(Weather, AThunderstormFlashesAtRandomPausesWithOneThunderAtATime)
{
    support::GameDriver game({.prepare = [] { User().userWorld.WeatherType = WeatherType::Thunder; }});
    game.StartToHome();
    EXPECT_EQ(Playing(), (std::multiset{Type::Rain_Hard_MapFX, Type::WaterSplash_Hard_MapFX}));

    // The countdown starts with the weather: the first lightning comes 4 to 9 s later, and so does each next one.
    std::vector<double> strikes;
    int mostThunders = 0;
    bool wasOn = false;
    const double start = engine::Now();
    while (engine::Now() - start < 40) {
        game.Step();
        const bool on = Lightnings() > 0;
        // A lightning stays on for several steps, so only the step in which it appears is counted
        // as a strike.
        if (on && !wasOn)
            strikes.push_back(engine::Now() - start);
        wasOn = on;
        mostThunders = std::max(mostThunders, Thunders());
    }
    // With the first strike within 9 s and pauses of at most 9.2 s, three strikes fit well within
    // the 40 s: 9 + 2 * 9.2 = 27.4.
    ASSERT_GE(strikes.size(), 3u);
    EXPECT_GE(strikes.front(), 3.9);
    for (std::size_t i = 1; i < strikes.size(); ++i) {
        EXPECT_GE(strikes[i] - strikes[i - 1], 3.9);
        EXPECT_LE(strikes[i] - strikes[i - 1], 9.2);
    }
    // Exactly 1 says both that thunder was heard and that two never sounded together.
    EXPECT_EQ(mostThunders, 1);

    // Two lightnings close together flash both, but the second thunder waits for the first to end.
    Weather().WeatherScenarioVisual("Sunny", 0);
    // Under a sunny sky no new lightning is due, and 10 s let the last flash and thunder run out,
    // so the counts below start from 0.
    game.Advance(10);
    ASSERT_EQ(Lightnings(), 0);
    ASSERT_EQ(Thunders(), 0);
    Weather().WeatherScenarioVisual("Lightning", 0);
    Weather().WeatherScenarioVisual("Lightning", 0);
    EXPECT_EQ(Lightnings(), 2);
    EXPECT_EQ(Thunders(), 1);

    // A flash of two short pairs after its long one: 2*0.05 + 2*0.1 + 2*(0.05 + 0.1) s.
    game.Advance(0.55);
    // The sum is 0.1 + 0.2 + 0.3 = 0.6 s: both flashes are still there at 0.55 s and gone at 0.65
    // s.
    EXPECT_EQ(Lightnings(), 2);
    game.Advance(0.1);
    EXPECT_EQ(Lightnings(), 0);
}

TEST(Weather, ScenarioActionsNameAWeatherATimeOfDayOrALightning)
{
    support::GameDriver game;
    game.StartToHome();
    WeatherController& weather = Weather();

    const WeatherType stored = User().userWorld.WeatherType;
    weather.WeatherScenarioVisual("Rain_Hard", 7);
    EXPECT_EQ(Weather().WeatherSystem().CurrentWeather(), WeatherType::Rain_Hard) << "at once, whatever the duration";
    EXPECT_EQ(User().userWorld.WeatherType, stored);

    weather.WeatherScenarioVisual("Night", 3);
    EXPECT_EQ(weather.GlobalEffectSystem().EffectShown(), GlobalEffectType::Night);
    // Half of the 3 s is 1.5 s, so after 1 s the tint is still on its way.
    game.Advance(1);
    EXPECT_FALSE(weather.GlobalEffectSystem().Mask().IsResting()) << "the tint comes over half the change";

    weather.WeatherScenarioVisual("Lightning", 0);
    EXPECT_EQ(Lightnings(), 1);

    // A number is accepted as well as a name: 4 gives Thunder.
    weather.WeatherScenarioSave("4");
    EXPECT_EQ(User().userWorld.WeatherType, WeatherType::Thunder);
    weather.WeatherScenarioSave("Duskfall");
    EXPECT_EQ(User().userWorld.globalEffectType, GlobalEffectType::Duskfall);
    // A lightning is a moment and not a state, so saving it leaves the stored weather as it was.
    weather.WeatherScenarioSave("Lightning");
    EXPECT_EQ(User().userWorld.WeatherType, WeatherType::Thunder);

    // Announced before the calls that raise it. Names are matched by case, so rain_light is
    // refused like the unknown Drizzle, and the weather shown is still the one from the first
    // action, which the saves did not touch either.
    game.Errors().Expect("Action Error");
    weather.WeatherScenarioVisual("rain_light", 1);
    weather.WeatherScenarioSave("Drizzle");
    EXPECT_EQ(Weather().WeatherSystem().CurrentWeather(), WeatherType::Rain_Hard);
}

TEST(Weather, AScenarioChangesTheWeatherOnScreenWhenItsStepPlays)
{
    support::GameDriver game;
    game.StartToHome();
    // Delays count from the scene's start, not from the step before: the rain comes at 0.5 s, the
    // lightning at 1 s and the sun at 2 s, and the checks are made at 0.6, 1.1 and 2.1 s.
    Config().ScenariosModel->Scenarios.push_back(engine::ReadJson<std::shared_ptr<ScenarioItemModel>>(
        R"({"id": "shower", "steps": [{"type": "weather", "delay": 0.5, "duration": 1, "action": "Rain_Hard"},
                                      {"type": "weather", "delay": 1, "duration": 0, "action": "Lightning"},
                                      {"type": "weather", "delay": 2, "duration": 0, "action": "Sunny"}]})",
        "scenario"));
    ASSERT_TRUE(Game().ScenarioController().StartScenario("shower"));
    EXPECT_EQ(User().userWorld.WeatherType, WeatherType::Sunny) << "the scene's end state is stored first";
    EXPECT_NE(Weather().WeatherSystem().CurrentWeather(), WeatherType::Rain_Hard);

    game.Advance(0.6);
    EXPECT_EQ(Weather().WeatherSystem().CurrentWeather(), WeatherType::Rain_Hard);
    EXPECT_FALSE(Playing().empty()) << "the rain falls while the scene plays";
    game.Advance(0.5);
    // The flash is about 0.1 s old here and lasts 0.6 s, so the screenshot below catches it.
    EXPECT_EQ(Lightnings(), 1);
    game.Screenshot("weather_scene_shower");
    game.Advance(1);
    EXPECT_EQ(Weather().WeatherSystem().CurrentWeather(), WeatherType::Sunny);
    EXPECT_TRUE(Playing().empty());
}

TEST(WeatherScreens, TheSameViewInEachWeather)
{
    // The view of the day and night screens: every building at its last stage.
    support::GameDriver game({.prepare = [] {
        // Stages count from 0, so the last is the size less 1: three upgrades give stage 2. A
        // building without upgrades is skipped, as it would get -1.
        for (const auto& building : Config().WorldModel->KeyObjects)
            if (!building->KeyObjectUpgradeModels.empty())
                User().userWorld.AddItem(building->ID, int(building->KeyObjectUpgradeModels.size()) - 1, 0);
    }});
    game.StartToHome();
    World().WorldCameraController().ZoomCamera(40);
    game.Advance(6);
    const std::pair<const char*, WeatherType> weathers[] = {
        {"world_sunny", WeatherType::Sunny},
        {"world_rain_light", WeatherType::Rain_Light},
        {"world_rain_middle", WeatherType::Rain_Middle},
        {"world_rain_hard", WeatherType::Rain_Hard},
        {"world_storm", WeatherType::Storm},
        {"world_thunder", WeatherType::Thunder},
    };
    for (const auto& [name, type] : weathers) {
        Weather().WeatherSystem().WeatherVisual(type);
        game.Advance(3);
        // Left to itself the first lightning comes no sooner than 4 s, and only 3 have passed, so
        // one is struck by hand and caught 0.09 s into its flash.
        if (type == WeatherType::Thunder) {
            Weather().WeatherSystem().LightningFlash();
            game.Advance(0.09);
        }
        game.Screenshot(name);
    }
    Weather().GlobalEffectSystem().ChangeDayTime(GlobalEffectType::Night);
    Weather().WeatherSystem().WeatherVisual(WeatherType::Rain_Middle);
    game.Advance(8);
    game.Screenshot("world_night_rain");
}

} // namespace
} // namespace game
