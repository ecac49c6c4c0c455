// A new player from the policy on, who plays only by pointer and answers whatever comes up as a person would.
#include "core/camera_manager.h"
#include "core/game_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/wall_clock.h"
#include "gamefield/rules/model/tutorial_data.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "monkey/touch_targets.h"
#include "support/game/level_driver.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/scene/gesture_camera_zoom.h"
#include "world/scene/world_controller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

using support::LevelDriver;

constexpr int LevelsToWin = 12;
/// Game time in which nothing has moved on: a screen that cannot be left.
constexpr double StuckSeconds = 90;
constexpr double LimitSeconds = 3 * 3600;

/// What a person taps first in a window, by the end of the button's path.
constexpr std::string_view Preferences[] = {"/Play", "/Continue", "/Accept", "/Claim", "/Collect",
                                            "/Ok",   "/Get",      "/Take",   "/Next",  "/Close"};

double GameSeconds()
{
    return double(engine::WallClock::Current().SteadyMilliseconds()) / 1000;
}

class NewPlayer : public LevelDriver {
public:
    NewPlayer() : LevelDriver({.driver = {.seed = 7}, .firstRun = true, .tutorials = true}) {}

    /// Does the one thing that the screen asks for now.
    void Act()
    {
        if (IsAtBoard())
            return PlayBoard();
        if (Views().IsShowing(Window::LevelGoal) || Views().CurrentScene() == Scene::NONE || !Find("MainCanvas"))
            return Advance(0.5);
        if (Game().TutorialController().IsTutorialActive())
            return FollowHomeTutorial();
        if (Views().IsShowingAnyWindow())
            return AnswerWindow();
        if (Views().CurrentScene() == Scene::World)
            return TapPlay();
        Advance(0.5);
    }

    std::string Where() const
    {
        const auto window = Views().TopWindow();
        const int movesLeft = GameFieldComponentController::Find() ? User().LevelData->MovesCount() : 0;
        return fmt::format("scene {}, window {}, level {}, {} moves left", engine::EnumName(Views().CurrentScene()),
                           window ? engine::EnumName(*window) : "none", User().MaxCompletedMatch3Level() + 1,
                           movesLeft);
    }

    std::set<Window> windowsSeen;
    int tutorialSteps = 0;

private:
    bool IsAtBoard()
    {
        return Views().CurrentScene() == Scene::Match3 && GameFieldComponentController::Find() &&
               !Views().IsShowingAnyWindow() && !Logic().Disposed();
    }

    void PlayBoard()
    {
        if (!WaitForRest())
            return Advance(0.5);
        if (const GameFieldTutorialStepData* step = Screen().TutorialStep()) {
            ++tutorialSteps;
            Advance(2);
            return Follow(*step);
        }
        MakeMove();
        Advance(0.3);
    }

    void FollowHomeTutorial()
    {
        Advance(2.5);
        if (engine::Node* hole = Find("Tutorial/GuiHole"); hole && !hole->Children().empty()) {
            ++tutorialSteps;
            return TapAt(ToScreen(hole->Children().front()->WorldRect().Center()));
        }
        if (Views().IsShowingAnyWindow())
            return AnswerWindow();
        TapAside();
    }

    void AnswerWindow()
    {
        const Window window = *Views().TopWindow();
        if (window != _lastWindow)
            windowsSeen.insert(window);
        _lastWindow = window;
        Advance(1);
        std::vector<monkey::TouchTarget> targets = monkey::FindTouchTargets(Root());
        std::erase_if(targets, [](const monkey::TouchTarget& target) { return !target.isWithinReach; });
        for (const std::string_view wanted : Preferences)
            for (const monkey::TouchTarget& target : targets)
                if (target.path.ends_with(wanted))
                    return TapAt(target.pixel);
        // Windows such as the bonus turn's are closed by a tap anywhere.
        TapAside();
    }

    void TapPlay()
    {
        if (CanTap("PlayButton/Play"))
            Tap("PlayButton/Play");
        Advance(0.5);
    }

    void TapAside() { TapAt({640, 700}); }

    std::optional<Window> _lastWindow;
};

TEST(NewPlayerJourney, PlaysTheFirstDozenLevelsByPointerThroughWhateverComesUp)
{
    NewPlayer player;
    player.TapWhenReady("AcceptPolicys/Accept");
    // Two taps close together skip the intro.
    player.TapWhenReady("Cartoon/Player");
    player.Advance(0.2);
    player.Tap("Cartoon/Player");
    player.StartToHome();

    // The world opens on the hotel, halfway between the ends of its zoom, under the HUD.
    {
        auto& world = *Views().GetSceneController<WorldController>();
        const auto& buildings = world.KeyObjectController().Buildings();
        const auto hotel = std::ranges::find(buildings, "KO_hotel", &Building::Name);
        ASSERT_NE(hotel, buildings.end());
        EXPECT_FLOAT_EQ(world.WorldCameraController().CameraZoom().Zoom(), 350);
        EXPECT_EQ(Vec2(Hub().CameraManager().MainCamera().GetNode().Position()), Vec2((*hotel)->Position()));
        for (const UiPanel panel : {UiPanel::CurrencyPanel, UiPanel::LivesPanel, UiPanel::PlayButton})
            EXPECT_TRUE(Views().IsShowing(panel)) << engine::EnumName(panel);
        player.Screenshot("NewPlayerJourney.landing");
    }

    double seconds = 0;
    double stuckSeconds = 0;
    std::string lastPlace;
    int lastCompleted = -1;
    // Home again, the next level's window may be on its way.
    const auto isHomeAfterLastWin = [] {
        return User().MaxCompletedMatch3Level() >= LevelsToWin && Views().CurrentScene() == Scene::World;
    };
    while (!isHomeAfterLastWin()) {
        const double before = GameSeconds();
        player.Act();
        const double spent = GameSeconds() - before;
        seconds += spent;
        ASSERT_LT(seconds, LimitSeconds) << player.Where();

        const std::string place = player.Where();
        const bool movedOn = place != lastPlace || User().MaxCompletedMatch3Level() != lastCompleted;
        stuckSeconds = movedOn ? 0 : stuckSeconds + spent;
        if (stuckSeconds > StuckSeconds) {
            player.Screenshot("NewPlayerJourney.stuck");
            FAIL() << "nothing moves on at " << place;
        }
        lastPlace = place;
        lastCompleted = User().MaxCompletedMatch3Level();
    }
    player.Advance(1);
    player.Screenshots("NewPlayerJourney.home");

    EXPECT_EQ(player.SavedState()->MaxCompletedMatch3Level(), LevelsToWin);
    EXPECT_GT(player.tutorialSteps, LevelsToWin) << "the levels teach what they bring";
    for (const Window window : {Window::StartMatch3Level, Window::CompleteLevelPopUp})
        EXPECT_TRUE(player.windowsSeen.contains(window)) << engine::EnumName(window);
    fmt::print("Windows on the way:");
    for (const Window window : player.windowsSeen)
        fmt::print(" {}", engine::EnumName(window));
    fmt::print("\n{} tutorial steps, {:.0f} minutes of play\n", player.tutorialSteps, seconds / 60);
}

} // namespace
} // namespace game
