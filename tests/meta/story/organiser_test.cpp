// The organiser in the running game: its day, goals and quests, the prize of a finished goal, the characters and the
// diary, and the HUD button with its marks.
#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/story/organiser/organiser_parameter.h"
#include "meta/story/organiser/organizer_window_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/personages_model.h"
#include "model/story/quest_model.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Ids = std::vector<std::string>;

/// Makes the player one who has completed `done` and is working on `active`, and has met the characters those quests
/// bring. The quests need the configuration, which the game reads after the player's state.
std::function<void()> Progress(Ids done, Ids active)
{
    // The lists are copied into the returned function, so it can run long after the call. Active
    // quests are cleared, but completed ones are not: a second call on the same game adds its
    // `done` to those completed before, so pass only the newly finished quests then.
    return [done, active] {
        QuestData& quests = User().quests;
        quests.activeQuests.clear();
        for (const std::string& id : done) {
            quests.CompleteQuest(id);
            User().personages.Check(id);
        }
        for (const std::string& id : active)
            quests.StartQuest(*Config().QuestModel->GetQuestById(id));
        // Every character met so far is marked as seen and announced, so that newcomers' notices
        // do not mix with the quests and goals under test.
        for (const auto& personage : User().personages.activated) {
            personage->isNew = false;
            personage->wasNotificationShown = true;
        }
    };
}

// A game brought to the home screen with a chosen story state. `prepare` is handed to the driver
// and serves for what must be in place when the HUD is first made; `progress` runs once home is
// reached. An empty folder path leaves the choice of data folder to the driver, and tutorials stay
// off unless asked for.
class Organiser : public support::GameDriver {
public:
    explicit Organiser(std::function<void()> progress, std::filesystem::path folder = {},
                       std::function<void()> prepare = {}, bool tutorials = false)
        : GameDriver(
              {.driver = {.dataFolder = std::move(folder)}, .tutorials = tutorials, .prepare = std::move(prepare)})
    {
        // The start comes first because the progress functions look quests and characters up in
        // the configuration. The HUD button is therefore already made when they run, and its marks
        // still show the earlier state.
        StartToHome();
        if (progress)
            progress();
    }

    // Opens the window directly instead of tapping the HUD button, and returns when its entry
    // animations have had time to end, so callers can read texts and tap at once.
    void OpenOrganiser(OrganiserTab tab = OrganiserTab::Quests)
    {
        Open(Window::Organiser, OrganiserParameter{.tab = tab});
        // New goals and quests fly in one after another.
        Advance(6);
    }

    std::string TextOf(std::string_view path) { return Require(path).Require<Label>().Text(); }

    int HardCurrency() const { return User().money.GetValue(); }
};

TEST(OrganiserWindow, ANewPlayersFirstQuestFliesIntoItsGoalAndIsRestoredNextTime)
{
    // The quest is set in `prepare`, not through Progress, because the button must already find it
    // when it is made. The list is replaced as a whole, which leaves exactly one active quest.
    Organiser game({}, {}, [] {
        User().quests.activeQuests = {std::make_shared<QuestDataItem>(QuestDataItem{.Id = "Quest_Plaza"})};
    });
    EXPECT_TRUE(game.Find("OrganiserButton/NewQuest"));
    EXPECT_FALSE(game.Find("OrganiserButton/NewCharacter"));

    game.Tap("OrganiserButton/Button");
    game.WaitForWindow(Window::Organiser);
    // Long enough for the window to be up, too short for the quest to land: the label of its
    // button must still be more than half transparent. The longer wait that follows lets the
    // flight finish.
    game.Advance(0.7);
    EXPECT_LT(game.Require("Organiser/Complete/Label").Require<Label>().GetColor().a, 0.5f)
        << "the new quest is still on its way in";
    game.Advance(5);
    EXPECT_EQ(game.TextOf("Organiser/DayTitle"), "Day 1: Sand in everything");
    EXPECT_EQ(game.TextOf("Organiser/DayProgress/Label"), "0%");
    // A reference to the live player state, which the window fills with the goals it has shown,
    // each with its quests. It is this record that must stay at one entry when the window is
    // opened again.
    const auto& goals = User().guiState.lastDayGoals;
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0].DayGoalId, "Goal_OpenForBusiness");
    EXPECT_EQ(goals[0].QuestIds, Ids{"Quest_Plaza"});
    game.ScreenshotsInEveryShape("Organiser.first_quest");

    game.Tap("Organiser/Frame/Close");
    game.WaitForNoWindow();
    game.OpenOrganiser();
    EXPECT_EQ(User().guiState.lastDayGoals.size(), 1u) << "reopening adds nothing";
    game.Tap("Organiser/Frame/Close");
    game.WaitForNoWindow();

    // The button judges its marks when it is made; the organiser's own panels took its place while it was open.
    Views().Hide(UiPanel::OrganiserButton, true);
    // A frame passes between hiding and showing, so that the button is made anew and judges its
    // marks again instead of coming back as it was.
    game.Step();
    Views().Show(UiPanel::OrganiserButton);
    game.Advance(1);
    // The quest has been shown in the window by now, so the new button no longer announces it.
    EXPECT_FALSE(game.Find("OrganiserButton/NewQuest"));
}

TEST(OrganiserWindow, TheButtonsMarksForANewQuestAndForQuestsToPayKeepClearOfEachOtherAsTheyPulse)
{
    // The quest has not been shown yet and the stars can pay for it, so both marks appear
    // together. Both must be in place before the start, as the button reads them when it is made.
    Organiser game({}, {}, [] {
        User().quests.activeQuests = {std::make_shared<QuestDataItem>(QuestDataItem{.Id = "Quest_Plaza"})};
        User().stars.Add(5);
    });
    game.Advance(1);
    const Node& fresh = game.Require("OrganiserButton/NewQuest");
    const Node& ready = game.Require("OrganiserButton/Ready");
    // Both are round, and grow by up to a sixth as they pulse.
    const float reach = (fresh.WorldRect().Size().x + ready.WorldRect().Size().x) / 2 * 1.15f;
    // Two circles are apart when their centres are further from each other than the sum of their
    // radii. With marks 60 and 40 wide that sum is 50, and 57.5 with the allowance for the pulse.
    EXPECT_GT(glm::distance(fresh.WorldRect().Center(), ready.WorldRect().Center()), reach);
    game.ScreenshotsInEveryShape("OrganiserButton.marks");
}

TEST(OrganiserWindow, TheQuestsTabShowsTheDayItsGoalsAndTheirQuests)
{
    Organiser game(Progress({"Quest_Plaza"}, {"Quest_Market", "Quest_Hotel"}));
    game.OpenOrganiser();
    // One quest of the day is complete, and its share is rounded half up: a day of 7 quests gives
    // 14.3 and shows 14%, a day of 8 gives 12.5 and shows 13%.
    EXPECT_EQ(game.TextOf("Organiser/DayProgress/Label"),
              fmt::format("{}%", int(std::floor(100.f / float(User().quests.GetDayLength(0)) + 0.5f))));
    // Quest_Market belongs to the first goal and Quest_Hotel to the second, so the two active
    // quests put two goals on the page.
    EXPECT_EQ(User().guiState.lastDayGoals.size(), 2u);
    game.ScreenshotsInEveryShape("Organiser.quests");

    game.Tap("Organiser/Tabs/Characters");
    game.Advance(0.5);
    game.ScreenshotsInEveryShape("Organiser.characters");
    // Slots are numbered from 1. A tap on one replaces the grid of people with that character's
    // card, and the card's Back button must bring the grid back.
    game.Tap("Organiser/CharactersTab/People/Grid/Slot1");
    game.Advance(0.5);
    game.ScreenshotsInEveryShape("Organiser.character_card");
    game.Tap("Organiser/CharactersTab/Card/Back");
    game.Advance(0.3);
    EXPECT_TRUE(game.Find("Organiser/CharactersTab/People"));

    game.Tap("Organiser/Tabs/Diary");
    game.Advance(0.5);
    game.ScreenshotsInEveryShape("Organiser.diary");
    EXPECT_FALSE(game.Find("Organiser/DiaryTab/Forward")) << "the second page has nothing to read yet";
}

/// A tab's title keeps this far from the tab's sides, in the window's units: the drawn outline and some air.
constexpr float TabTitleInset = 20;

TEST(OrganiserWindow, EachTabsTitleKeepsClearOfTheTabsOutlineInEveryLanguage)
{
    Organiser game({});
    game.OpenOrganiser();
    engine::Localization& terms = engine::Localization::Current();
    for (const std::string& language : terms.Languages()) {
        terms.SetLanguage(language);
        for (const char* name : {"Quests", "Characters", "Diary"}) {
            const Node& tab = game.Require(fmt::format("Organiser/Tabs/{}", name));
            const auto& title = game.Require(fmt::format("Organiser/Tabs/{}/Label", name)).Require<Label>();
            const Rect outline = tab.WorldRect();
            // The inset is given in the window's units, the rectangles in world units, so it is
            // scaled by the tab's world width over its local width. A tab 200 units wide that
            // measures 100 in the world turns 20 into 10.
            const float inset = TabTitleInset * outline.Size().x / tab.LocalRect().Size().x;
            // These are the bounds of the laid out text, not of the label's node: a title too long
            // for its tab would go unnoticed if the node's rectangle were measured.
            const Rect text = title.GetNode().LocalToWorld().Bounds(title.Block().Layout().Bounds());
            EXPECT_GT(text.min.x, outline.min.x + inset) << name << " in " << language;
            EXPECT_LT(text.max.x, outline.max.x - inset) << name << " in " << language;
        }
    }
    // English is put back because other tests compare texts such as the day's title with their
    // English wording.
    terms.SetLanguage("English");
}

/// The smallest letters a name on its plate may shrink to, in the window's units: some 16 pixels in a 720 high window.
constexpr float ReadableNameSize = 24;
/// A name keeps this far from its plate's sides, in the window's units: the wooden rim and some air.
constexpr float NamePlateInset = 12;

TEST(OrganiserWindow, EveryCharactersNameFitsItsPlateAtAReadableSizeInEveryLanguage)
{
    // Each character is met through the quest that unlocks the first of its variations, without
    // completing any quest. This needs at least one variation for every character in the
    // configuration.
    Organiser game([] {
        for (const auto& personage : Config().PersonagesModel->personages)
            User().personages.Check(personage.variations.front().questForUnlock);
    });
    game.OpenOrganiser(OrganiserTab::Chars);
    const auto& personages = Config().PersonagesModel->personages;
    ASSERT_LE(personages.size(), 8u) << "the cast no longer fits the first page the test reads";
    engine::Localization& terms = engine::Localization::Current();
    for (const std::string& language : terms.Languages()) {
        terms.SetLanguage(language);
        // The slots get a frame to take up the new language before their names are measured.
        game.Step();
        for (std::size_t i = 0; i < personages.size(); ++i) {
            const std::string slot = fmt::format("Organiser/CharactersTab/People/Grid/Slot{}", i + 1);
            const Node& plate = game.Require(slot + "/Plate");
            const auto& name = game.Require(slot + "/Plate/Name").Require<Label>();
            const std::string who = fmt::format("{} in {}", name.Text(), language);
            const engine::TextLayout& layout = name.Block().Layout();
            // The size checked is the one the layout ended with after any shrinking. A name must
            // also not be broken inside a word, which would let it fit at a readable size and
            // still read badly.
            EXPECT_GE(layout.fontSize, ReadableNameSize) << who;
            EXPECT_FALSE(layout.splitsWord) << who;
            // The plate's own units are the window's: the slot is not scaled.
            const Rect rim = plate.WorldRect();
            const float inset = NamePlateInset * rim.Size().x / plate.LocalRect().Size().x;
            const Rect text = name.GetNode().LocalToWorld().Bounds(layout.Bounds());
            EXPECT_GT(text.min.x, rim.min.x + inset) << who;
            EXPECT_LT(text.max.x, rim.max.x - inset) << who;
            // Above and below, half the inset is enough: 12 units at the sides, 6 at the top and
            // bottom.
            EXPECT_GT(text.min.y, rim.min.y + inset / 2) << who;
            EXPECT_LT(text.max.y, rim.max.y - inset / 2) << who;
        }
    }
    terms.SetLanguage("English");
    game.ScreenshotsInEveryShape("Organiser.people");
}

// A goal whose next quest has not opened yet wears a cover with a padlock over its words: the padlock keeps its shape
// on a cover stretched to the goal's width, and stays clear of the words.
TEST(OrganiserWindow, AGoalOnHoldShowsItsPadlockWholeAboveItsWords)
{
    // The first goal was shown with its first quest; its market is not open while the hotel is built.
    Organiser game([] {
        // Progress only returns a function, and the second pair of parentheses runs it on the
        // spot. With Quest_Plaza complete and Quest_Market not started, the first goal has no
        // active quest, while Quest_Hotel keeps the second one going. Hence a single cover is
        // expected.
        Progress({"Quest_Plaza"}, {"Quest_Hotel"})();
        User().guiState.lastDayGoals = {{.DayGoalId = "Goal_OpenForBusiness", .QuestIds = {"Quest_Plaza"}},
                                        {.DayGoalId = "Goal_FirstGuest", .QuestIds = {"Quest_Hotel"}}};
    });
    game.OpenOrganiser();
    std::vector<Node*> covers;
    // Walks the whole window, since each goal may carry its own cover, and keeps only those really
    // visible. The type is spelled out as std::function because the lambda calls itself by name.
    const std::function<void(Node&)> gather = [&](Node& node) {
        if (node.Name() == "OnHold" && node.IsActiveInHierarchy())
            covers.push_back(&node);
        for (const auto& child : node.Children())
            gather(*child);
    };
    gather(game.Require("Organiser"));
    // A fatal check, as the lines below read the first cover; the next one likewise guards the
    // lookups of its children.
    ASSERT_EQ(covers.size(), 1u);
    ASSERT_TRUE(covers[0]->Find("Lock") && covers[0]->Find("Label"));
    const Rect lock = covers[0]->Find("Lock")->WorldRect();
    const auto& words = covers[0]->Find("Label")->Require<Label>();
    const Rect text = words.GetNode().LocalToWorld().Bounds(words.Block().Layout().Bounds());
    // Equal width and height in world units show that the stretch of the cover did not reach the
    // padlock; half a unit is left for rounding.
    EXPECT_NEAR(lock.Size().x, lock.Size().y, 0.5f);
    EXPECT_TRUE(covers[0]->WorldRect().Contains(lock.min) && covers[0]->WorldRect().Contains(lock.max));
    // World y grows upwards, so the padlock's lower edge must be above the upper edge of the
    // words.
    EXPECT_GT(lock.min.y, text.max.y) << "the padlock sits above the words";
    game.ScreenshotsInEveryShape("Organiser.goal_on_hold");
}

TEST(OrganiserWindow, TheDiaryTurnsItsPagesWithinTheBookAndItsLinksOpenCards)
{
    // This progress gives six diary records: five fill the first page and the sixth opens a second
    // one.
    Organiser game(
        Progress({"Quest_Plaza", "Quest_Market", "Quest_Hotel", "Quest_Cafe", "Quest_Gazebo", "Quest_Boardwalk"},
                 {"Quest_Spa"}));
    game.OpenOrganiser(OrganiserTab::Journal);
    // The same node holds the records of whichever page is open, so the reference stays good while
    // pages turn and only its children change.
    Node& records = game.Require("Organiser/DiaryTab/Page/Records");
    EXPECT_EQ(records.ChildCount(), 5);
    game.Tap("Organiser/DiaryTab/Forward");
    game.Step(2);
    EXPECT_EQ(records.ChildCount(), 1) << "a page replaces the records of the one before";
    game.ScreenshotsInEveryShape("Organiser.diary_page_2");
    EXPECT_FALSE(game.Find("Organiser/DiaryTab/Forward")) << "no later page has a record yet";
    game.Tap("Organiser/DiaryTab/Backward");
    game.Step(2);
    EXPECT_FALSE(game.Find("Organiser/DiaryTab/Backward"));

    // "Dear diary, this is Talwyn, ...": a tap on her name opens her card.
    Node& text = *records.Child(0).Find("Text");
    // Counted from 0, the name takes up characters 20 to 25 of the opening sentence, so caret 22
    // stands inside it, between "Ta" and "lwyn". A change to the start of that text moves the name
    // and needs another number here.
    const Rect name = text.Require<Label>().Block().CaretAt(22);
    // The caret's centre goes from the label's space to the world and from there to the screen,
    // where taps are given.
    game.TapAt(game.ToScreen(Vec2(text.TransformPoint({name.Center(), 0}))));
    game.Step(2);
    ASSERT_TRUE(game.Find("Organiser/CharactersTab/Card"));
    EXPECT_EQ(game.TextOf("Organiser/CharactersTab/Card/Name"), "Talwyn");
    game.ScreenshotsInEveryShape("Organiser.diary_link_card");

    auto& window = *Views().Get<OrganizerWindowController>(Window::Organiser);
    game.Tap("Organiser/CharactersTab/Card/Back");
    // An id needs two filled parts joined by a single underscore. The four cases have no
    // underscore, one too many, a blank second part and an empty first part.
    for (const char* wrong : {"talwyn", "talwyn_base_2", "talwyn_ ", "_base"}) {
        game.Errors().Expect("Wrong character id format");
        window.ShowCharacterInfo(wrong);
    }
    // This id has the right form but belongs to no character, so it gets past the format check and
    // fails at the lookup, with a message of its own.
    game.Errors().Expect("Wrong character id nobody_base");
    window.ShowCharacterInfo("nobody_base");
    game.Step();
    EXPECT_FALSE(game.Find("Organiser/CharactersTab/Card")) << "a wrong link leaves the tab as it was";
}

TEST(OrganiserWindow, EveryDiaryPageKeepsItsRecordsApartAndWithinThePageInEveryLanguage)
{
    Organiser game([] {
        Ids everyQuest;
        // Read from the configuration, so quests added later are covered as well. Completing them
        // all gives the diary every record it can show.
        for (const auto& quest : Config().QuestModel->Quests)
            everyQuest.push_back(quest->id);
        Progress(everyQuest, {})();
    });
    game.OpenOrganiser(OrganiserTab::Journal);
    Node& records = game.Require("Organiser/DiaryTab/Page/Records");
    const Rect page = game.Require("Organiser/DiaryTab/Page").WorldRect();
    engine::Localization& terms = engine::Localization::Current();
    for (const std::string& language : terms.Languages()) {
        terms.SetLanguage(language);
        // The first page is checked in any case, a later one only while the Forward button is
        // there. With three pages the body runs for 1, 2 and 3, and the button's absence on the
        // third ends the loop.
        for (int number = 1; number == 1 || game.Find("Organiser/DiaryTab/Forward"); ++number) {
            if (number > 1)
                game.Tap("Organiser/DiaryTab/Forward");
            game.Step(2);
            // The lower edge of the record before, starting from the top of the page. If the first
            // record is drawn from 590 down to 500, the second may not reach above 500.
            float above = page.max.y;
            for (int i = 0; i < records.ChildCount(); ++i) {
                const Label& text = records.Child(i).Find("Text")->Require<Label>();
                const Rect drawn = text.GetNode().LocalToWorld().Bounds(text.Block().Layout().Bounds());
                EXPECT_LE(drawn.max.y, above) << "record " << i + 1 << " of page " << number << " in " << language;
                EXPECT_GE(drawn.min.y, page.min.y) << "record " << i + 1 << " of page " << number << " in " << language;
                above = drawn.min.y;
            }
        }
        // Goes back to the first page; otherwise the next language would start on the last one and
        // leave the earlier pages unchecked.
        while (game.Find("Organiser/DiaryTab/Backward"))
            game.Tap("Organiser/DiaryTab/Backward");
    }
    terms.SetLanguage("English");
}

TEST(OrganiserWindow, TheDaysFirstGoalsAreCollectedOnceThroughThePrizePanel)
{
    // Declared before the game, so it is destroyed after it and the folder outlasts everything the
    // game writes.
    const support::TemporaryFolder folder;
    Organiser game(Progress({"Quest_Plaza"}, {"Quest_Market"}), folder.Path());
    const int money = game.HardCurrency();
    // The first visit records the goal as shown while Quest_Market is still open. Only then is
    // that quest completed, so that the next visit finds a known goal finished and offers its
    // prize.
    game.OpenOrganiser();
    game.Tap("Organiser/Frame/Close");
    game.WaitForNoWindow();
    Progress({"Quest_Market"}, {"Quest_Hotel"})();
    game.OpenOrganiser();
    game.ScreenshotsInEveryShape("Organiser.prize_waiting");
    game.Tap("Organiser/TapToGet");
    game.WaitUntil([] { return Views().IsShowing(UiPanel::OrganiserRewardPanel); }, 2);
    game.Advance(1.6);
    game.ScreenshotsInEveryShape("Organiser.prize_panel_typing");
    EXPECT_EQ(game.HardCurrency(), money + 100) << "credited as the panel opens";
    // The save holds the prize as soon as the panel opens, before the player has collected
    // anything, so leaving the game now cannot lose it.
    EXPECT_EQ(game.SavedState()->money.GetValue(), money + 100);
    game.Advance(4);
    game.ScreenshotsInEveryShape("Organiser.prize_panel");
    // Taps collect what the present held and close the panel.
    for (int tap = 0; tap < 10 && (Views().IsShowingAnyWindow() || Views().IsShowing(UiPanel::OrganiserRewardPanel));
         ++tap) {
        // The loop stops after ten taps at most, so a panel that will not close fails the checks
        // below instead of hanging the run.
        game.TapAt({1000, 600});
        game.Advance(1.5);
    }
    EXPECT_FALSE(Views().IsShowing(UiPanel::OrganiserRewardPanel));
    game.WaitForNoWindow();
    EXPECT_TRUE(game.Find("OrganiserButton/Button")) << "the HUD is back";
    // The same sum as before the taps: opening the present only shows what was already paid.
    EXPECT_EQ(game.SavedState()->money.GetValue(), money + 100);

    game.OpenOrganiser();
    EXPECT_FALSE(game.Find("Organiser/TapToGet")) << "the goal is gone once its present is opened";
}

TEST(OrganiserWindow, AKillDuringThePrizePanelNeitherLosesNorRepeatsTheReward)
{
    const support::TemporaryFolder folder;
    int money = 0;
    {
        // The inner scope destroys the first game before a second one starts on the same folder.
        // The sum is kept outside it, to compare across the restart.
        Organiser game(Progress({"Quest_Plaza"}, {"Quest_Market", "Quest_Hotel"}), folder.Path());
        money = game.HardCurrency();
        game.OpenOrganiser();
        game.Tap("Organiser/Frame/Close");
        game.WaitForNoWindow();
        // On top of Quest_Plaza these four quests finish both goals shown on the first visit, so
        // two prizes wait one after the other.
        Progress({"Quest_Market", "Quest_Hotel", "Quest_Cafe", "Quest_Gazebo"}, {"Quest_Boardwalk"})();
        game.OpenOrganiser();
        game.ScreenshotsInEveryShape("Organiser.two_prizes_waiting");
        game.Tap("Organiser/TapToGet");
        game.Advance(1);
        // Nothing is saved on the way out, so the next game sees only what reached the disk while
        // the panel was opening.
        game.EndWithoutQuitting();
    }
    Organiser again({}, folder.Path());
    // Exactly one prize more: less would mean the kill lost it, more that it was paid again at the
    // start.
    EXPECT_EQ(again.HardCurrency(), money + 100);
    again.OpenOrganiser();
    // The first goal's present was opened before the kill; the second waits, and pays once more.
    const int boosters = User().FindBooster(GamefieldBoosterType::BOOSTER_1)->Value();
    again.Tap("Organiser/TapToGet");
    again.Advance(1);
    EXPECT_EQ(User().FindBooster(GamefieldBoosterType::BOOSTER_1)->Value(), boosters + 2);
    EXPECT_EQ(again.SavedState()->FindBooster(GamefieldBoosterType::BOOSTER_1)->Value(), boosters + 2);
    // The second prize is boosters only, so the money must still show the first prize and nothing
    // else.
    EXPECT_EQ(again.SavedState()->money.GetValue(), money + 100);
}

TEST(OrganiserWindow, ATutorialLeadsThePlayerWithAStarToTheFirstQuest)
{
    Organiser game(
        {}, {},
        [] {
            // A completed level, a star to spend and an active first quest set the scene for the
            // tutorial. The quest is added only if it is not there yet, as a second entry would
            // make it active twice.
            User().SetMaxCompletedMatch3Level(1);
            User().stars.Add(1);
            if (!User().quests.IsQuestActive("Quest_Plaza"))
                User().quests.activeQuests.push_back(
                    std::make_shared<QuestDataItem>(QuestDataItem{.Id = "Quest_Plaza"}));
        },
        true);
    game.WaitUntil([] { return Game().TutorialController().IsTutorialActive(); }, 5);
    game.Advance(1);
    game.ScreenshotsInEveryShape("Organiser.tutorial_button");
    // Through the tutorial's hole in its overlay.
    game.TapAt(game.ToScreen(Vec2(game.Require("OrganiserButton/Button").Position())));
    game.WaitForWindow(Window::Organiser);
    game.Advance(6);
    game.ScreenshotsInEveryShape("Organiser.tutorial_first_quest");
    EXPECT_FALSE(Game().TutorialController().IsTutorialActive()) << "the organiser shows the quest from here";
}

TEST(OrganiserWindow, AQuestPaysOnlyWhenThereAreStarsAndItsShownSpendOutlivesTheWindow)
{
    Organiser game(Progress({}, {"Quest_Plaza"}));
    // Looks the button up at each call, because the window is closed and opened again between the
    // readings.
    const auto buttonAlpha = [&] { return game.Require("Organiser/Complete").Require<CanvasGroup>().Alpha(); };
    // The button keeps the marks it was made with, so it has to be made again after each change of
    // quests or stars before they can be read.
    const auto remakeHudButton = [&] {
        Views().Hide(UiPanel::OrganiserButton, true);
        game.Step();
        Views().Show(UiPanel::OrganiserButton);
        game.Advance(1);
    };
    remakeHudButton();
    EXPECT_FALSE(game.Find("OrganiserButton/Ready")) << "no quest can be paid";
    game.OpenOrganiser();
    EXPECT_LT(buttonAlpha(), 1) << "a quest that waits for stars looks it";
    game.Tap("Organiser/Complete");
    game.WaitForWindow(Window::MoreStar);
    EXPECT_EQ(User().stars.GetValue(), 0) << "too few stars: nothing is spent";
    Views().Hide(Window::MoreStar);
    // Waits until no window is left at all, so the organiser has to be opened again for the second
    // attempt.
    game.WaitForNoWindow();

    User().stars.Add(1);
    remakeHudButton();
    EXPECT_EQ(game.TextOf("OrganiserButton/Ready/Label"), "1");
    game.ScreenshotsInEveryShape("Organiser.hud_quest_ready");
    game.OpenOrganiser();
    EXPECT_EQ(buttonAlpha(), 1);
    game.Tap("Organiser/Complete");
    game.Advance(0.5);
    // The stars have two values, the one on the counter and the one the player owns. While the
    // star flies the counter already shows 0 and the player still owns 1.
    EXPECT_EQ(User().stars.GetViewValue(), 0) << "the counter shows the price as paid";
    EXPECT_EQ(User().stars.GetValue(), 1) << "the quest controller makes the real spend";
    EXPECT_FALSE(game.CanTap("Organiser/Frame/Close")) << "the window takes no more taps";

    // Closed in the middle of the star's flight, the window takes nothing shown with it.
    Views().Hide(Window::Organiser);
    game.WaitForNoWindow();
    game.Advance(1.5);
    // Whatever the count is by now, the counter and the real value must agree again, and no star
    // may be left hanging over the home screen.
    EXPECT_EQ(User().stars.GetViewValue(), User().stars.GetValue());
    EXPECT_FALSE(game.Find("FlyingStar"));
}

} // namespace
} // namespace game
