// The cheat window of a test build, by pointer: each field and button, checked on the saved state or on what it
// visibly does (the clipboard, the log, a file).
#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "core/time_utility.h"
#include "engine/input/input_event.h"
#include "engine/platform/engine.h"
#include "engine/storage/data_folders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_set.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gui/controls/hold_button.h"
#include "journeys/level/level_player.h"
#include "model/config/system_model.h"
#include "model/counters.h"
#include "model/minigames/hidden_game_model.h"
#include "model/state/user_data.h"
#include "model/world/key_object_model.h"
#include "services/clock/server_controller.h"
#include "services/updates/expansion_controller.h"
#include "support/core/temporary_folder.h"
#include "support/game/hidden_player.h"
#include "support/game/minigame_play.h"
#include "tools/cheat_canvas.h"
#include "tools/cheat_window_controller.h"
#include "world/camera/map_pick_events.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

using support::GameDriver;
using support::GameOptions;

/// How many buildings stand beyond their first stage.
int Built(const UserData& user)
{
    return int(std::ranges::count_if(user.userWorld.ItemsData(), [](const UserWorldItemData& item) {
        return item.UpgradeData && item.UpgradeData->UpgradeId > 0;
    }));
}

/// A tester at home in a test build.
class CheatWindow : public testing::Test {
protected:
    // The flag is set inside the initializer because the driver takes its options when it is
    // constructed; a line in the constructor's body would come too late.
    explicit CheatWindow(GameOptions options = {})
        : game([&] {
              options.testBuild = true;
              return options;
          }())
    {
        game.StartToHome();
    }

    // Enter and Press call this only when the frame is missing, because many commands close the
    // window once they are accepted.
    void Open()
    {
        game.Tap("CheatButton");
        game.WaitFor("CheatWindow/Frame");
        game.Advance(0.4);
    }

    bool IsOpen() { return game.Find("CheatWindow/Frame") != nullptr; }

    /// Types into a field of the window and ends the editing, as Enter does.
    void Enter(std::string_view field, const std::string& text)
    {
        if (!IsOpen())
            Open();
        // A tester deletes what the field still holds.
        const std::string path = fmt::format("CheatWindow/{}/Field", field);
        game.Require(path).Require<engine::InputField>().SetText("");
        game.TypeInto(path, text);
        game.PressKey(engine::Key::Enter);
        // The entry gets one frame to take effect before the caller checks the result.
        game.Step();
    }

    // Unlike Enter, this does not open the window. It needs the window still open, as it is after
    // a refused entry.
    std::string TextOf(std::string_view field)
    {
        return game.Require(fmt::format("CheatWindow/{}/Field", field)).Require<engine::InputField>().Text();
    }

    void Press(std::string_view button)
    {
        if (!IsOpen())
            Open();
        game.Tap(fmt::format("CheatWindow/{}", button));
    }

    std::string Clipboard() { return game.GetDesktop().Clipboard(); }

    GameDriver game;
};

TEST(CheatBuild, ANormalBuildHasNoCheatButton)
{
    // A plain driver is used here because the CheatWindow fixture forces a test build.
    GameDriver game;
    game.StartToHome();
    EXPECT_EQ(game.Find("CheatButton"), nullptr);
    EXPECT_FALSE(CoreApplication::IsTestBuild());
}

TEST_F(CheatWindow, CountersReachTheSavedStateWithinTheirRanges)
{
    EXPECT_TRUE(CoreApplication::IsTestBuild());
    // Amounts are compared with this earlier save, so the test does not depend on what a new
    // player starts with.
    const auto before = game.SavedState();
    Open();
    game.ScreenshotsInEveryShape("CheatWindow");

    Enter("Stars", "5");
    // An accepted entry closes the window, and the next Enter opens it again.
    EXPECT_FALSE(IsOpen());
    // This is the largest signed 32-bit number, so a plain sum with any coins already held would
    // overflow. The counter has to stop at MaxCount instead.
    Enter("Hard", "2147483647");
    Enter("Level", "7");
    Enter("EndlessLives", "30");
    Enter("EndlessBoosters", "10");

    // What does not read as a number, and a level below 0, only clear the field.
    for (const auto& [field, text] : {std::pair{"Stars", "lots"}, {"Level", "-1"}, {"Lives", "99999999999"}}) {
        Enter(field, text);
        EXPECT_TRUE(IsOpen()) << field;
        EXPECT_EQ(TextOf(field), "") << field;
    }

    const auto saved = game.SavedState();
    EXPECT_EQ(saved->stars.GetValue(), before->stars.GetValue() + 5);
    EXPECT_EQ(saved->money.GetValue(), MaxCount);
    EXPECT_EQ(saved->MaxCompletedMatch3Level(), 7);
    EXPECT_TRUE(saved->life.IsEndless());
    for (const auto& booster : saved->start_boosters)
        EXPECT_GT(booster.EndlessTimer, 0);
}

/// Stars and coins added by the tester show on the HUD's counters at once, as those of a prize do once it has landed.
TEST_F(CheatWindow, StarsAndCoinsAddedShowOnTheHudAtOnce)
{
    // Looks the label up anew at each call and reads the text the player sees, not the model
    // behind it.
    const auto shown = [&](std::string_view panel) {
        return game.Require(fmt::format("{}/Plate/Value", panel)).Require<engine::Label>().Text();
    };
    const int stars = User().stars.GetValue();
    const int coins = User().money.GetValue();
    // Only the frames that Enter itself runs pass before the labels are read, so a counter that
    // rolled up slowly to its new value would fail here.
    Enter("Stars", "7");
    Enter("Hard", "120");
    EXPECT_EQ(shown("ResortLevelPanel"), std::to_string(stars + 7));
    EXPECT_EQ(shown("CurrencyPanel"), std::to_string(coins + 120));
}

TEST_F(CheatWindow, LivesToppedUpToTheMostStopTheirTimer)
{
    const int most = Config().Balance.MaxLives;
    // Starting two below the limit, 2 lands exactly on it and 10 would overshoot by 8. With a
    // limit of 5 that is 3 + 2 = 5 and 3 + 10 = 13, and both must end at 5.
    for (const int added : {2, 10}) {
        User().life.Value = most - 2;
        // The timer needs a value other than zero beforehand, or the check that it was cleared
        // would prove nothing.
        User().life.LastSpentLifeTimer = 1'736'942'000'000;
        Enter("Lives", std::to_string(added));
        const auto saved = game.SavedState();
        EXPECT_EQ(saved->life.Value, most) << added;
        EXPECT_EQ(saved->life.LastSpentLifeTimer, 0) << added;
    }
}

TEST_F(CheatWindow, AGroupInTheUserIdIsSavedAndTheGameQuitsASecondLater)
{
    const std::string id = User().statisticData.userId;
    // The group is written as two hexadecimal digits, so 255 is the highest that fits and 256 is
    // refused: the field is cleared and the id stays.
    Enter("UserId", "256");
    EXPECT_EQ(TextOf("UserId"), "");
    EXPECT_EQ(User().statisticData.userId, id);

    // 171 is ab in hexadecimal, and it replaces the last two characters of the id.
    Enter("UserId", "171");
    // The checks at 0.8 and 1.2 seconds lie on either side of the quit. The new id must already be
    // saved at the first of them.
    game.Advance(0.8);
    EXPECT_FALSE(game.GetEngine().IsQuitRequested());
    EXPECT_EQ(game.SavedState()->statisticData.userId, id.substr(0, id.size() - 2) + "ab");
    game.Advance(0.4);
    EXPECT_TRUE(game.GetEngine().IsQuitRequested());
}

TEST_F(CheatWindow, ANewPlayerIsWrittenAndTheQuitDoesNotSaveOverIt)
{
    const std::string id = User().statisticData.userId;
    // The old player gets at least 500 stars, so a save that was written back over the new one
    // would show in the last check.
    Enter("Stars", "500");
    Press("DropState");
    game.Advance(1.1);
    EXPECT_TRUE(game.GetEngine().IsQuitRequested());
    // Quitting is run to its end here, since a save made on the way out is what could overwrite
    // the new player.
    game.GetEngine().Quit();

    const auto saved = game.SavedState();
    EXPECT_NE(saved->statisticData.userId, id);
    EXPECT_EQ(saved->version, CoreApplication::GetIntAppVersion());
    EXPECT_EQ(saved->statisticData.installVersion, CoreApplication::GetIntAppVersion());
    EXPECT_LT(saved->stars.GetValue(), 500);
}

TEST_F(CheatWindow, TheSaveGoesOnTheClipboardAndDownloadedFilesCanBeDropped)
{
    Press("GetState");
    // Parsing the clipboard shows that it holds a whole save that can be read back, not just some
    // text.
    EXPECT_EQ(UserData::Parse(Clipboard(), "clipboard")->statisticData.userId, User().statisticData.userId);

    const auto& folders = engine::DataFolders::Current();
    // Both folders are made by hand so that the drop buttons have something to delete.
    std::filesystem::create_directories(folders.Root() / "updates/configs");
    std::filesystem::create_directories(ExpansionController::Folder() / "expansion_1");
    // The messages are announced before the presses that log them.
    game.Errors().Expect("Soft update deleted");
    game.Errors().Expect("Expansions deleted");
    Press("DropSoft");
    Press("DropExpansion");
    EXPECT_FALSE(std::filesystem::exists(folders.Root() / "updates"));
    EXPECT_FALSE(std::filesystem::exists(ExpansionController::Folder()));
    EXPECT_FALSE(game.SavedState()->expansionsData);

    // With no pack data left, downloading makes it anew.
    Press("DownloadExpansion");
    game.Advance(0.5);
    // An assertion, not an expectation, because the lines below dereference the pack data.
    ASSERT_TRUE(User().expansionsData);
    EXPECT_TRUE(User().expansionsData->LoadedCheck("expansion_1"));
    EXPECT_TRUE(User().expansionsData->LoadedCheck("expansion_2"));
}

TEST_F(CheatWindow, ClockProxyPackAndEditor)
{
    const std::int64_t now = ServerController::GetServerTimeInMilliseconds().ServerTime;
    // The field takes minutes: 1440 × 60 × 1000 = 86,400,000 milliseconds, one day.
    Enter("ServerTime", "1440");
    EXPECT_EQ(game.Require("ShownOffset").Require<Label>().Text(),
              TimeUtility::FormatMillisecondsToDaysOrHours(86'400'000));
    // The clock may also have moved on between the two readings, so the difference is at least a
    // day and not exactly one.
    EXPECT_GE(ServerController::GetServerTimeInMilliseconds().ServerTime - now, 86'400'000);
    // This entry leaves the window up for about a second, unlike the counters, which close it at
    // once.
    EXPECT_TRUE(IsOpen());
    game.Advance(1.1);
    EXPECT_FALSE(IsOpen());
    // The offset is set through a static function and not through this driver, so the test puts it
    // back itself.
    ServerController::SetCheatOffset(0);

    Enter("Proxy", "10.0.0.2");
    EXPECT_EQ(CheatWindowController::ProxyAddress(), "10.0.0.2");
    // The button is a toggle: the first press stores "no" and blocks the field, the second clears
    // the stored address.
    Press("NoProxy");
    EXPECT_EQ(CheatWindowController::ProxyAddress(), "no");
    EXPECT_FALSE(game.CanTap("CheatWindow/Proxy/Field"));
    Press("NoProxy");
    EXPECT_EQ(CheatWindowController::ProxyAddress(), "");

    Enter("Pack", "");
    Enter("Pack", "hard");
    EXPECT_EQ(Game().StartLevelController().pack, "hard");

    Press("StartEditor");
    game.Step();
    EXPECT_EQ(Views().CurrentScene(), Scene::World);
}

/// Where a node of the interface lies on the screen, in pixels.
Rect OnScreen(const Node& node)
{
    // Two opposite corners are converted, then sorted for each axis, because the conversion may
    // turn an axis over. Corners (10, 700) and (90, 650) give a rectangle from (10, 650) to (90,
    // 700).
    const Rect world = node.WorldRect();
    const engine::Canvas& canvas = *node.GetInParents<engine::Canvas>();
    const Vec2 corner = canvas.WorldToScreen(world.min), other = canvas.WorldToScreen(world.max);
    return {glm::min(corner, other), glm::max(corner, other)};
}

/// The buttons and hold rings that show on every canvas but `excluded`.
std::vector<const Node*> ButtonsShownOutside(const engine::Canvas& excluded)
{
    // The pointers belong to the interface, so the list is good only until nodes are removed.
    // Callers gather it anew after each resize.
    std::vector<const Node*> buttons;
    // Taking the base component lets the same function serve both the controls and the hold rings.
    const auto add = [&](const engine::Component* button) {
        if (button->GetNode().IsActiveInHierarchy())
            buttons.push_back(&button->GetNode());
    };
    for (const engine::Canvas* canvas : engine::CanvasSet::Current().BackToFront()) {
        // Only root canvases are searched. Their children include what nested canvases hold, so
        // visiting those as well would list buttons twice.
        if (&canvas->Root() != canvas || canvas == &excluded)
            continue;
        std::ranges::for_each(canvas->GetNode().GetAllInChildren<engine::Control>(), add);
        std::ranges::for_each(canvas->GetNode().GetAllInChildren<HoldButton>(), add);
    }
    return buttons;
}

/// The wrench stands over the whole game. It must leave every button in reach: those of the home screen, of a level,
/// and of each mini-game and its dialogue, whose skip buttons sit in the top corners, on screens of every shape.
/// Surfaces that take a tap anywhere do not count.
TEST(CheatButton, CoversNoButtonAtHomeInAMiniGameOrInALevel)
{
    support::LevelDriver game({.testBuild = true});
    game.StartToHome();
    // Checks the screen as it stands in three shapes, 16:9, 4:3 and 21:9, and names the place, the
    // size and the covered button on failure.
    const auto expectClear = [&](std::string_view where) {
        for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
            game.Resize(size);
            const Node& button = game.Require("CheatButton");
            const Rect wrench = OnScreen(button);
            // The wrench's own root canvas is left out, or the wrench would be found to overlap
            // itself.
            const engine::Canvas& wrenchCanvas = button.GetInParents<engine::Canvas>()->Root();
            const Vec2 screen(size);
            for (const Node* other : ButtonsShownOutside(wrenchCanvas)) {
                const Rect rect = OnScreen(*other);
                // Both sides must exceed half the screen. At 1280 by 720, a surface of 700 by 400
                // is let off, but a bar of 1200 by 80 still counts as a button.
                const bool tapAnywhere = rect.Size().x > screen.x / 2 && rect.Size().y > screen.y / 2;
                EXPECT_TRUE(tapAnywhere || !rect.Overlaps(wrench))
                    << where << " on " << size.x << "x" << size.y << ": the wrench covers " << other->Path();
            }
        }
        // The size goes back to 1280 by 720 so that the next steps of the test do not run in the
        // last shape tried.
        game.Resize({1280, 720});
    };
    expectClear("home");

    // A search of the first building that can be found, since those of the story need buildings that come later.
    std::string part;
    // The first part that needs a collider is kept; the empty check stops later ones from
    // replacing it. Buildings without a current stage or visual are passed over.
    for (const Building* building : WorldController::Shown()->KeyObjectController().Buildings())
        if (const UpgradeObject* stage = building->CurrentUpgradeObject(); stage && stage->CurrentUpgradeVisual())
            for (const UpgradePartComponent* each : stage->CurrentUpgradeVisual()->UpgradePartComponents())
                if (part.empty() && each->UpgradeComponentModel()->NeedCollider)
                    part = each->UpgradeComponentModel()->ID;
    ASSERT_FALSE(part.empty());
    // The search must be in the configuration before the loop below shows it by its id.
    Config().HiddenMiniGame->HiddenGameSettingsModels.push_back(
        {.Id = "wrench_search",
         .DialogModel = {.StartDialogId = "Dialog_hidden_beach_start"},
         .Items = {{.Id = part, .Name = "HiddenItem_coin", .Icon = "hidden_coin"}}});

    for (const auto& [window, id] : {std::pair(Window::PuzzleMiniGame, "jigsaw_hotel_beach_puzzle"),
                                     {Window::RotateMiniGame, "rotate_palm_beach"},
                                     {Window::Investigation, "cake"},
                                     {Window::HiddenMiniGame, "wrench_search"}}) {
        SCOPED_TRACE(id);
        if (window != Window::HiddenMiniGame) {
            game.Open(window, std::string(id));
        } else {
            // A search opens with a dialogue, which has the plain skip button of the mini-games.
            Views().Show(window, std::string(id));
            game.WaitForWindow(Window::CharactersDialog);
            expectClear("the dialogue of a search");
            // The dialogue has to be over before the search itself can be checked, so this screen
            // is tested twice: once with the dialogue and once in play.
            support::HiddenPlayer(game).WaitForPlay();
        }
        support::minigames::ReadTutorialPage(game);
        game.Advance(1);
        expectClear(id);
        support::minigames::SkipMiniGame(game, window);
        // Each mini-game must be gone before the next one opens, and the last one before the level
        // starts.
        game.WaitForNoWindow();
    }

    game.StartLevel("covers");
    expectClear("a level");
}

TEST(CheatButton, HeldControlAndWSaveAScreenshotEachFrameNumberedOnFromTheHighest)
{
    // Declared before the driver, so the folder outlives the game that writes into it.
    const support::TemporaryFolder data;
    std::filesystem::create_directories(data / "screenshots");
    // The highest number present is 7, so the first new screenshot must be 8.png and the old file
    // must be left alone.
    std::ofstream(data / "screenshots/7.png") << "an older one";
    GameDriver game({.driver = {.dataFolder = data.Path()}, .testBuild = true});
    game.StartToHome();
    ASSERT_EQ(CheatButton::ScreenshotFolder(), data / "screenshots");

    auto& engine = game.GetEngine();
    engine.Handle(engine::KeyChanged{engine::Key::Control, true});
    engine.Handle(engine::KeyChanged{engine::Key::W, true});
    // Three frames with both keys down give 8, 9 and 10.
    game.Step(3);
    engine.Handle(engine::KeyChanged{engine::Key::W, false});
    // Control is still down for these two frames, but without W they must add nothing, so 11.png
    // must not exist.
    game.Step(2);
    engine.Handle(engine::KeyChanged{engine::Key::Control, false});

    for (const int number : {8, 9, 10})
        EXPECT_GT(std::filesystem::file_size(data / fmt::format("screenshots/{}.png", number)), 1000u) << number;
    EXPECT_FALSE(std::filesystem::exists(data / "screenshots/11.png"));
}

TEST_F(CheatWindow, ASkipToALaterQuestCompletesThoseBeforeItAndRebuildsTheWorld)
{
    const auto before = game.SavedState();
    // An unknown quest closes the window as a known one does, so only the unchanged list of quests
    // shows that it was refused.
    Enter("Quest", "Quest_Nowhere");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(User().quests.completedQuests, before->quests.completedQuests);

    Enter("Quest", "Quest_Hotel");
    EXPECT_EQ(User().quests.completedQuests, (std::vector<std::string>{"Quest_Plaza", "Quest_Market"}));
    ASSERT_EQ(User().quests.activeQuests.size(), 1u);
    EXPECT_EQ(User().quests.activeQuests[0]->Id, "Quest_Hotel");
    // The skip has the world built again, so the game is brought back to the home screen before
    // the save is read.
    game.StartToHome();

    // The scenarios of the quests skipped have left their buildings as a played story would.
    const auto saved = game.SavedState();
    EXPECT_EQ(saved->quests.completedQuests, User().quests.completedQuests);
    EXPECT_TRUE(saved->quests.IsQuestActive("Quest_Hotel"));
    EXPECT_GT(Built(*saved), Built(*before));
    // And the people met on the way are in the organiser's People tab, as a played story leaves them.
    EXPECT_EQ(saved->personages.GetPersonageVariation("oswin"), "base") << "met at the market";
    EXPECT_FALSE(saved->personages.GetPersonageVariation("marisol")) << "met at the cafe, which comes later";

    // A second skip goes on from the state the first one left, and this one passes the cafe, so
    // marisol must now be known.
    Enter("Quest", "Quest_Boardwalk");
    for (const std::string_view id : {"marisol", "pimbleton"})
        EXPECT_EQ(User().personages.GetPersonageVariation(id), "base") << id;
}

TEST_F(CheatWindow, TheMiniGameButtonOpensTheGazeboInvestigationBehindTheLoader)
{
    Press("MiniGame");
    // The window must still be hidden after 1.5 seconds, which shows that the loader comes first
    // and the game does not pop up at once.
    game.Advance(1.5);
    EXPECT_FALSE(Views().IsShowing(Window::Investigation));
    game.WaitForWindow(Window::Investigation);
    EXPECT_FALSE(IsOpen());
}

TEST(CheatWindowLevel, MovesWinAndLoseActOnlyInALevel)
{
    support::LevelDriver game({.testBuild = true});
    game.StartToHome();
    // Does the work of the fixture's Enter for this test, which needs a LevelDriver and so cannot
    // use the fixture.
    const auto enter = [&](std::string_view field, const std::string& text) {
        if (!game.Find("CheatWindow/Frame")) {
            game.Tap("CheatButton");
            game.Advance(0.4);
        }
        const std::string path = fmt::format("CheatWindow/{}/Field", field);
        game.Require(path).Require<engine::InputField>().SetText("");
        game.TypeInto(path, text);
        game.PressKey(engine::Key::Enter);
        game.Step();
    };

    // At home these change nothing and leave the window open.
    game.Tap("CheatButton");
    game.Advance(0.4);
    game.Tap("CheatWindow/Win");
    game.Tap("CheatWindow/Lose");
    enter("Moves", "5");
    EXPECT_TRUE(game.Find("CheatWindow/Frame"));
    // Closed by hand, since none of the commands refused at home has closed it.
    game.Tap("CheatWindow/Frame/Close");

    game.StartLevel("covers");
    // 0 moves is refused even in a level. The 3 entered next becomes the count itself and is not
    // added to the moves left.
    enter("Moves", "0");
    EXPECT_TRUE(game.Find("CheatWindow/Frame"));
    enter("Moves", "3");
    EXPECT_FALSE(game.Find("CheatWindow/Frame"));
    EXPECT_EQ(game.Level().MovesCount(), 3);

    // A skip from a level would build the world anew under it.
    const auto quests = User().quests.completedQuests;
    enter("Quest", "Quest_Hotel");
    EXPECT_EQ(User().quests.completedQuests, quests);

    // In a level there is no world camera or input for the events page to hold.
    game.Tap("CheatButton");
    game.Advance(0.4);
    game.Tap("CheatWindow/Events");
    game.Tap("EventsWindow/Frame/Close");
    EXPECT_FALSE(game.Find("CheatWindow/Frame"));

    game.Tap("CheatButton");
    game.Advance(0.4);
    game.Tap("CheatWindow/Win");
    // A win shows as the level entering one of its magic time modes, which may take some frames,
    // so the test waits for it.
    game.WaitUntil([&] { return game.Logic().MagicTimeMode() != MagicTimeModeType::NO_MAGICTIME; });
}

TEST_F(CheatWindow, TheEventsPageStartsAnEventThatIsNotRunning)
{
    Press("Events");
    game.WaitFor("EventsWindow/Frame");
    game.Advance(0.4);
    game.ScreenshotsInEveryShape("CheatEvents");
    auto& world = *Views().GetSceneController<WorldController>();
    // The open page holds the world's input, and starting an event must give it back, as checked
    // below.
    EXPECT_FALSE(world.WorldInputController().IsUserInputEnabled());

    const auto& options = game.Require("EventChoice").Require<engine::Dropdown>().Options();
    ASSERT_FALSE(options.empty());
    // Events that already run must not be offered.
    for (const auto& running : User().events.Active)
        EXPECT_EQ(std::ranges::count(options, running->Id), 0) << running->Id;
    // Copied, because the options belong to a dropdown that goes away with the window.
    const std::string chosen = options.back();
    game.Tap("EventChoice");
    game.Tap(fmt::format("DropdownPopup/{}", chosen));
    game.Tap("StartEvent");

    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(world.WorldInputController().IsUserInputEnabled());
    const auto running = [&](const auto& active) {
        return std::ranges::count(active, chosen, [](const auto& entry) { return entry->Id; });
    };
    // The choice may be an event or a sale, so both lists are counted. A sum of 1 means it started
    // once and in one list only.
    EXPECT_EQ(running(User().events.Active) + running(User().sales.Active), 1);
}

TEST_F(CheatWindow, TheMetaPageCopiesTheCameraAndPicksFromTheMap)
{
    Press("Meta");
    game.WaitFor("MetaWindow/Frame");
    game.Advance(0.4);
    game.ScreenshotsInEveryShape("CheatMeta");

    auto& camera = Views().GetSceneController<WorldController>()->WorldCameraController();
    game.Tap("MetaWindow/Camera");
    const Vec2 position = camera.MainCameraPosition();
    // The camera's position is copied with one decimal, as in (12.5, -3.0), and the zoom as a
    // whole number rounded to the nearest.
    EXPECT_EQ(Clipboard(), fmt::format("({:.1f}, {:.1f})", position.x, position.y));
    game.Tap("MetaWindow/Zoom");
    EXPECT_EQ(Clipboard(), std::to_string(std::lrint(camera.GetCurrentPercentOfZoom())));

    // Coordinates: a tap on the map reports where it fell, into the overlay and on the clipboard.
    game.Tap("MetaWindow/Coords");
    EXPECT_FALSE(IsOpen());
    game.Require("CheatUICoords");
    // The tap falls on the map itself, which needs the cheat window out of the way.
    game.TapAt({640, 300});
    game.Advance(0.5);
    const std::string report = game.Require("CheatUICoords/Report").Require<Label>().Text();
    EXPECT_EQ(report.front(), '(');
    EXPECT_EQ(Clipboard(), report);
    game.ScreenshotsInEveryShape("CheatPick");

    // The other mode replaces the overlay; the same button again ends picking.
    Press("Meta");
    game.Tap("MetaWindow/Construction");
    game.Step();
    EXPECT_EQ(game.Root().GetAllInChildren<engine::Label>().size() > 0, true);
    Press("Meta");
    game.Tap("MetaWindow/Construction");
    game.Step(2);
    EXPECT_EQ(game.Find("CheatUICoords"), nullptr);
    game.TapAt({640, 300});
    game.Advance(0.5);
    // With picking over, a tap on the same spot must leave the earlier report on the clipboard.
    EXPECT_EQ(Clipboard(), report);
}

TEST(CheatMetaPage, APickModeSwitchedOffStopsTheMapAndOutlastsALevel)
{
    support::LevelDriver game({.testBuild = true});
    game.StartToHome();
    std::vector<std::string> heard;
    // The object serves only as the identity under which the two listeners are registered.
    const Object listener;
    EventAggregator::AddListener<TakeCoordsEvent>(
        &listener, [&](const TakeCoordsEvent& event) { heard.push_back(fmt::format("coords {}", event.Take)); });
    EventAggregator::AddListener<TakeConstructionEvent>(&listener, [&](const TakeConstructionEvent& event) {
        heard.push_back(fmt::format("construction {}", event.Take));
    });
    // Taps a mode's button on the Meta page, which switches that mode on, or off when it was
    // already on.
    const auto pick = [&](std::string_view mode) {
        game.Tap("CheatButton");
        game.Advance(0.4);
        game.Tap("CheatWindow/Meta");
        game.Tap(fmt::format("MetaWindow/{}", mode));
        game.Step();
    };

    pick("Coords");
    pick("Construction");
    // Changing mode must switch the old one off before the new one goes on, so the map never has
    // both.
    EXPECT_EQ(heard, (std::vector<std::string>{"coords true", "coords false", "construction true"}));
    pick("Construction");
    game.Step();
    EXPECT_EQ(game.Find("CheatUICoords"), nullptr);
    // A report that comes with no overlay is not the tester's.
    game.GetDesktop().SetClipboard("mine");
    EventAggregator::Invoke(SaveConstructionEvent{.Id = "KO_cafe"});
    EXPECT_EQ(game.GetDesktop().Clipboard(), "mine");

    // The bus is emptied while a level runs, and the map that comes back is a new one: both hear of the mode again, so
    // that a tap on the map still reports where it fell.
    pick("Coords");
    // The listeners above are lost with the rest of the bus here, so from now on the test looks at
    // the overlay and the clipboard and no longer at `heard`.
    game.StartLevel("covers");
    game.WinAndReturnToWorld();
    game.StartToHome();
    game.TapAt({640, 300});
    game.Advance(0.5);
    const std::string report = game.Require("CheatUICoords/Report").Require<Label>().Text();
    EXPECT_TRUE(report.starts_with('(')) << report;
    EXPECT_EQ(game.GetDesktop().Clipboard(), report);
}

} // namespace
} // namespace game
