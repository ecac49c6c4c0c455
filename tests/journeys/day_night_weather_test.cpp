// The resort's sky: a player watches the day turn to night and back, and a thunderstorm pass, panning the view.
#include "core/camera_manager.h"
#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "gui/view_manager.h"
#include "gui/widgets/ui_day_night_switcher.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "support/game/game_driver.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/light_component.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Where on the screen a drag leaves the HUD alone.
constexpr Vec2 OpenWater{640, 400};

// The controller is dereferenced at once, so this may be called only after StartToHome has brought
// up the scene.
WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

// Lightning and rain hang under this node as children, which is why they move with the view and
// why the thunderstorm test searches here.
Node& CameraNode()
{
    return Hub().CameraManager().MainCamera().GetNode();
}

// A light counts once its opacity passes half of its model's Fade: with a Fade of 0.8, anything
// above 0.4 is lit. Lamps still early in their fade are therefore left out.
int LitLights()
{
    int lit = 0;
    for (const auto& light : World().LightController().LightComponents())
        if (light && light->GetNode().IsActiveInHierarchy() && light->Opacity() > light->GetModel().Fade / 2)
            ++lit;
    return lit;
}

/// The clips that can be heard now, once each time they play.
std::multiset<std::string> Audible()
{
    const engine::AudioSystem& audio = engine::AudioSystem::Current();
    // A multiset keeps one entry per playback, so two thunders sounding together count as two; a
    // set would hide the overlap.
    std::multiset<std::string> clips;
    for (const auto& playback : audio.Playing())
        if (playback->IsPlaying() && audio.GainOf(*playback) > 0)
            clips.insert(playback->Clip().Name());
    return clips;
}

/// The colours of the HUD's plates that follow the time of day.
std::vector<Color> HudPlates(support::GameDriver& game)
{
    std::vector<Color> colors;
    for (const UIDayNightSwitcher* switcher : game.Root().GetAllInChildren<UIDayNightSwitcher>())
        if (const auto* plate = switcher->GetNode().Get<engine::Image>();
            plate && switcher->GetNode().IsActiveInHierarchy())
            colors.push_back(plate->GetColor());
    return colors;
}

// An empty list is refused explicitly, because all_of holds for no elements and a HUD without
// visible plates would otherwise pass for any colour.
bool AllAre(const std::vector<Color>& colors, Color color)
{
    return !colors.empty() && std::ranges::all_of(colors, [&](Color each) { return each == color; });
}

constexpr Color White{1, 1, 1, 1};
constexpr Color Moonlit = Color::FromHex(0xc8d0f2);

TEST(SkyJourney, DayTurnsToNightWithItsLampsAmbienceAndHudAndBackToDay)
{
    support::GameDriver game;
    game.StartToHome();
    game.Advance(6);
    // Some lights may burn by day, so the number is kept as a baseline for the evening and for the
    // return to day, instead of expecting zero.
    const int byDay = LitLights();
    EXPECT_TRUE(AllAre(HudPlates(game), White));
    EXPECT_TRUE(Audible().contains("day_meta_ambient"));
    game.Drag(OpenWater, OpenWater + Vec2(-200, 60));
    game.Advance(0.5);

    // Evening falls, as the story or the world's day-time panel asks: first the tint, then the lamps and windows.
    EventAggregator::Invoke(GlobalEffectChangeEvent{GlobalEffectType::Night});
    // No time passes between the event and this check, so the plates have to change inside the
    // event's handler and not through a fade.
    EXPECT_TRUE(AllAre(HudPlates(game), Moonlit)) << "the HUD follows at once";
    game.Advance(1.2);
    game.Screenshot("journey_night_falling");
    EXPECT_FALSE(World().GlobalEffectSystem()->Mask().IsResting());
    EXPECT_EQ(LitLights(), byDay) << "the lamps wait for the dark";
    game.Advance(2.6);
    game.Screenshot("journey_night_lamps");
    game.Advance(4);
    game.Screenshot("journey_night");
    EXPECT_GT(LitLights(), 40);
    const auto night = Audible();
    EXPECT_TRUE(night.contains("night_meta_ambient"));
    EXPECT_FALSE(night.contains("day_meta_ambient")) << "the crickets have taken over from the birds";

    EventAggregator::Invoke(GlobalEffectChangeEvent{GlobalEffectType::Day});
    EXPECT_TRUE(AllAre(HudPlates(game), White));
    game.Advance(8);
    EXPECT_TRUE(World().GlobalEffectSystem()->Mask().IsResting());
    EXPECT_EQ(LitLights(), byDay);
    EXPECT_TRUE(Audible().contains("day_meta_ambient"));
    EXPECT_FALSE(Audible().contains("night_meta_ambient"));
    game.Screenshot("journey_day_again");
}

TEST(SkyJourney, AThunderstormFlashesOverThePanningPlayerThenAStormBlowsThrough)
{
    // The weather is put into the state before the game starts, so the thunderstorm comes from
    // loading and not from an event.
    support::GameDriver game({.prepare = [] { User().userWorld.WeatherType = WeatherType::Thunder; }});
    game.StartToHome();

    int flashes = 0;
    int mostThunders = 0;
    bool wasLit = false;
    bool shot = false;
    double struck = 0;
    // Watches frame by frame, since a flash could begin and end unseen within one long Advance.
    // The counters live outside, so several calls add up.
    const auto watch = [&](double seconds) {
        for (const double end = engine::Now() + seconds; engine::Now() < end;) {
            game.Step();
            int lightnings = 0;
            // Nodes already doomed are left out, or a spent flash would seem to last until its
            // removal.
            for (const auto& child : CameraNode().Children())
                lightnings += child->Name() == "Lightning" && !child->IsDoomed();
            // Only the change from dark to lit counts: frames with 0, 1, 2, 0, 1 lightnings make
            // two flashes.
            if (lightnings > 0 && !wasLit) {
                ++flashes;
                struck = engine::Now();
            }
            wasLit = lightnings > 0;
            mostThunders = std::max(mostThunders, int(Audible().count("thunder")));
            // Near the height of the first flash.
            if (wasLit && !shot && engine::Now() - struck >= 0.08) {
                game.Screenshot("journey_thunder_flash");
                shot = true;
            }
        }
    };
    watch(12);
    // The player pans while it pours; the rain goes with the view.
    for (const Vec2 drag : {Vec2(-300, 0), Vec2(0, 200), Vec2(300, -200)}) {
        game.Drag(OpenWater, OpenWater + drag);
        watch(6);
    }
    // The rain is looked up after the panning, so finding it active under the camera shows that it
    // outlasted the moves. The storm must then switch it off within the event itself, before
    // another step runs.
    Node* rain = nullptr;
    for (const auto& child : CameraNode().Children())
        if (child->Name() == "Rain_Hard_MapFX")
            rain = child.get();
    ASSERT_NE(rain, nullptr);
    EXPECT_TRUE(rain->IsActiveInHierarchy());
    EXPECT_GE(flashes, 3);
    EXPECT_EQ(mostThunders, 1) << "one thunder at a time";

    EventAggregator::Invoke(WeatherEvent{WeatherType::Storm});
    EXPECT_FALSE(rain->IsActiveInHierarchy());
    game.Advance(3);
    game.Screenshot("journey_storm");
    // Flashes of the thunderstorm are forgotten here, after three seconds for it to clear, so the
    // next watch counts the storm alone.
    flashes = 0;
    watch(15);
    EXPECT_EQ(flashes, 0) << "a storm blows without lightning";
    EXPECT_EQ(User().userWorld.WeatherType, WeatherType::Storm);

    EventAggregator::Invoke(WeatherEvent{WeatherType::Sunny});
    game.Advance(1);
    EXPECT_EQ(World().WeatherController()->WeatherSystem().CurrentWeather(), WeatherType::Sunny);
    // The save is made by hand so that the state read back from disk holds the weather just set.
    Game().UserController().SaveUserData();
    EXPECT_EQ(game.SavedState()->userWorld.WeatherType, WeatherType::Sunny);
}

} // namespace
} // namespace game
