// A new player from the policy on, who plays only by pointer and answers whatever comes up as a person would.
#include "core/camera_manager.h"
#include "core/game_controller.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/time/wall_clock.h"
#include "gamefield/rules/model/tutorial_data.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "monkey/touch_targets.h"
#include "sandbox/local_server.h"
#include "support/game/level_driver.h"
#include "support/game/reported_statistics.h"
#include "world/camera/gesture_camera_zoom.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/scene/world_controller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

namespace game {
namespace {

using support::LevelDriver;

constexpr int LevelsToWin = 12;
/// Game time in which nothing has moved on: a screen that cannot be left.
constexpr double StuckSeconds = 90;
constexpr double LimitSeconds = 3 * 3600;
/// Long enough for the welcome's bubble and arrow to be there.
constexpr double TutorialWaitSeconds = 3;

/// What a person taps first in a window, by the end of the button's path.
constexpr std::string_view Preferences[] = {"/Play", "/Continue", "/Accept", "/Claim",   "/Collect", "/Ok",
                                            "/Get",  "/Take",     "/Next",   "/Answer0", "/Close"};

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

    /// Reads the scenarios' dialogues to their ends, a tap a phrase, and answers how many phrases there were.
    int WatchScenarios()
    {
        int phrases = 0;
        while (Game().ScenarioController().IsScenarioInProgress()) {
            if (Views().IsShowing(Window::CharactersDialog)) {
                Advance(3);
                TapDialogue();
                ++phrases;
            }
            Advance(0.5);
        }
        return phrases;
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
        if (window == Window::CharactersDialog)
            return TapDialogue();
        TapAside();
    }

    void TapPlay()
    {
        if (CanTap("PlayButton/Play"))
            Tap("PlayButton/Play");
        Advance(0.5);
    }

    void TapAside() { TapAt({640, 700}); }
    /// On the phrase's bubble, above the film's bars.
    void TapDialogue() { TapAt({640, 540}); }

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
    player.ScreenshotsInEveryShape("NewPlayerJourney.home");

    EXPECT_EQ(player.SavedState()->MaxCompletedMatch3Level(), LevelsToWin);
    EXPECT_GT(player.tutorialSteps, LevelsToWin) << "the levels teach what they bring";
    for (const Window window : {Window::StartMatch3Level, Window::CompleteLevelPopUp})
        EXPECT_TRUE(player.windowsSeen.contains(window)) << engine::EnumName(window);
    fmt::print("Windows on the way:");
    for (const Window window : player.windowsSeen)
        fmt::print(" {}", engine::EnumName(window));
    fmt::print("\n{} tutorial steps, {:.0f} minutes of play\n", player.tutorialSteps, seconds / 60);
}

/// The host greets a new player in a short scene before anything else: the film's bars, the camera's glide over the
/// island, a dialogue of three phrases; only then the welcome.
TEST(NewPlayerJourney, MeetsTheHostInAShortSceneAndThenTheWelcome)
{
    NewPlayer player;
    player.Sandbox().Server().StartRecording();
    player.TapWhenReady("AcceptPolicys/Accept");
    player.TapWhenReady("Cartoon/Player");
    player.Advance(0.2);
    player.Tap("Cartoon/Player");
    player.StartToHome();
    ASSERT_TRUE(Game().ScenarioController().IsScenarioInProgress());
    EXPECT_FALSE(Views().IsActive()) << "the interface waits for the scene";
    const std::string firstQuest = Config().QuestModel->Quests.front()->id;
    EXPECT_EQ(player.SavedState()->quests.activeQuests.front()->Id, firstQuest);

    const Vec2 landing = Vec2(Hub().CameraManager().MainCamera().GetNode().Position());
    player.WaitForWindow(Window::CharactersDialog);
    EXPECT_NE(Vec2(Hub().CameraManager().MainCamera().GetNode().Position()), landing) << "the camera glides";
    EXPECT_FALSE(Game().TutorialController().IsTutorialActive()) << "the welcome waits for the scene";
    player.Advance(3);
    player.ScreenshotsInEveryShape("NewPlayerJourney.first_dialogue");
    EXPECT_EQ(player.WatchScenarios(), 3);

    player.Advance(TutorialWaitSeconds);
    EXPECT_TRUE(Game().TutorialController().IsTutorialActive());
    EXPECT_TRUE(Views().IsActive());
    const auto scenario = support::ActionsOf(player, "scenario");
    EXPECT_EQ(std::ranges::count(scenario, "show"), 1);
    EXPECT_EQ(std::ranges::count(scenario, "hide"), 1);
    EXPECT_EQ(std::ranges::count(support::ActionsOf(player, "dialog"), "dialog_key"), 3);
}

/// The arrow's tip comes closer to the button than a screen's height divided by this.
constexpr float CloseGapsPerScreen = 24;

/// How far above a node's top the welcome arrow's tip stops over one whole poke, in pixels, and how far its middle
/// is then to the side of the node's.
struct Poke {
    float gap = std::numeric_limits<float>::max();
    float aside = 0;
};

Poke FollowArrow(NewPlayer& player, const engine::Node& target)
{
    const engine::Node& arrow = player.Require("Tutorial/Pointers/ArrowContainer/Arrow");
    Poke closest;
    for (int frame = 0; frame < 60; ++frame) {
        player.Advance(1.0 / 30);
        const Rect sprite = arrow.LocalToWorld().Bounds(arrow.Require<engine::SpriteRenderer>().LocalBounds());
        const Rect button = target.WorldRect();
        // The arrow points down at the button from above.
        const float gap = player.ToScreen({0, sprite.min.y}).y - player.ToScreen({0, button.max.y}).y;
        if (gap < closest.gap)
            closest = {gap, player.ToScreen(sprite.Center()).x - player.ToScreen(button.Center()).x};
    }
    return closest;
}

TEST(NewPlayerJourney, TheWelcomeArrowPokesPlayAtEveryZoomAndAfterAPan)
{
    NewPlayer player;
    player.TapWhenReady("AcceptPolicys/Accept");
    player.TapWhenReady("Cartoon/Player");
    player.Advance(0.2);
    player.Tap("Cartoon/Player");
    player.StartToHome();
    player.WatchScenarios();
    player.Advance(TutorialWaitSeconds);
    ASSERT_TRUE(Game().TutorialController().IsTutorialActive());
    const engine::Node& play = player.Require("PlayButton/Play");
    auto& camera = Views().GetSceneController<WorldController>()->WorldCameraController();

    // The first scene leaves the camera at its own zoom, and the welcome does not change it.
    const float sceneZoom = camera.CameraZoom().Zoom();
    const Poke landing = FollowArrow(player, play);
    player.Screenshot("NewPlayerJourney.welcome_arrow");
    EXPECT_FLOAT_EQ(camera.CameraZoom().Zoom(), sceneZoom);
    EXPECT_GT(landing.gap, 0) << "the arrow stops short of the button";
    // Any farther, and it would point at the lawn above the button rather than at the button.
    EXPECT_LT(landing.gap, Hub().CameraManager().MainCamera().PixelSize().y / CloseGapsPerScreen)
        << "and pokes it from close by";
    EXPECT_NEAR(landing.aside, 0, 1);

    const auto zoomTo = [&](float percent) { return [&camera, percent] { camera.ZoomCamera(percent); }; };
    const std::pair<std::string_view, std::function<void()>> moves[] = {
        {"closest", zoomTo(0)},
        {"widest", zoomTo(100)},
        {"panned", [&camera] { camera.CenterCamera(camera.Center() + Vec2{-400, 300}); }},
    };
    for (const auto& [name, move] : moves) {
        const Vec2 before = Vec2(Hub().CameraManager().MainCamera().GetNode().Position());
        const float size = Hub().CameraManager().MainCamera().Size();
        move();
        player.Advance(1);
        ASSERT_TRUE(Vec2(Hub().CameraManager().MainCamera().GetNode().Position()) != before ||
                    Hub().CameraManager().MainCamera().Size() != size)
            << name << ": the camera did not move";
        const Poke poke = FollowArrow(player, play);
        EXPECT_NEAR(poke.gap, landing.gap, 1) << name;
        EXPECT_NEAR(poke.aside, 0, 1) << name;
    }
    for (const glm::ivec2 screen : {glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}}) {
        player.Resize(screen);
        player.Advance(1);
        const Poke poke = FollowArrow(player, play);
        EXPECT_GT(poke.gap, 0) << screen.x << "x" << screen.y;
        EXPECT_LT(poke.gap, float(screen.y) / CloseGapsPerScreen) << screen.x << "x" << screen.y;
        EXPECT_NEAR(poke.aside, 0, 1) << screen.x << "x" << screen.y;
        player.Screenshot(fmt::format("NewPlayerJourney.welcome_arrow.{}x{}", screen.x, screen.y));
    }
}

} // namespace
} // namespace game
