/*
 * Runs shipped tutorials and small ones written as JSON, and checks what starts a tutorial, what
 * ends each step and what must be gone afterwards. StartSteps wraps steps into a tutorial and
 * hands it straight to the game's controller, while ControllerOf makes a separate controller whose
 * tutorials wait for their start conditions. The tests raise events by hand on the user's data,
 * the views and the event bus, or tap, and then let frames pass, because highlights come with a
 * delay and a finished tutorial is closed a little later. Cases that share a player must end their
 * tutorial before the next one begins.
 */
#include "core/dispatch/event_aggregator.h"
#include "engine/json/fields.h"
#include "engine/ui/controls/button.h"
#include "gamefield/view/hud/booster_presenter.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/overlay/tutorial_view_controller.h"
#include "meta/story/tutorial/tutorial_events.h"
#include "tutorial_player.h"

namespace game {
namespace {

/// No shipped tutorial starts here.
constexpr int QuietLevel = 1;

std::shared_ptr<TutorialModel> Parse(std::string_view text)
{
    return engine::ReadJson<std::shared_ptr<TutorialModel>>(text, "tutorial");
}

// Takes one or more step objects separated by commas and starts them without any start condition.
void StartSteps(std::string_view steps)
{
    Game().TutorialController().StartExternalTutorial(Parse(fmt::format(R"({{"id": "test", "steps": [{}]}})", steps)));
}

/// A controller that has read these tutorials at its start, in place of the shipped ones.
std::shared_ptr<TutorialController> ControllerOf(std::initializer_list<std::string_view> tutorials)
{
    // The list has to be replaced before the controller is made, as it reads the list then; later
    // changes would come too late.
    Config().Tutorials.clear();
    for (const std::string_view text : tutorials)
        Config().Tutorials.push_back(Parse(text));
    return std::make_shared<TutorialController>();
}

TEST(ShippedTutorials, TheWelcomeLeadsIntoTheFirstLevelAndComesAgainOnlyIfInterrupted)
{
    // Three players in turn share this folder, so what one saves the next one loads. The inner
    // blocks end a player before the next opens the same files.
    const support::TemporaryFolder folder;
    {
        TutorialPlayer player(0, folder.Path());
        player.Advance(player.StepSeconds);
        // The first player stops here without pressing Play, which is the interruption: the
        // welcome must come again for the second.
        EXPECT_FALSE(player.CanTap("SettingsButton"));
        player.Photograph("welcome");
    }
    {
        TutorialPlayer player(0, folder.Path());
        player.Advance(player.StepSeconds);
        EXPECT_EQ(player.Saying(), "Tutorial_Welcome");
        player.TapThrough("PlayButton/Play");
        player.WaitForScene(Scene::Match3);
        // Pressing Play completes the welcome, and the state saved here is why the third player
        // sees no tutorial.
        EXPECT_EQ(player.SavedState()->completedTutorials, Texts{"welcome"});
    }
    TutorialPlayer player(0, folder.Path());
    EXPECT_FALSE(player.Tutorials().IsTutorialActive());
}

TEST(ShippedTutorials, TheFirstStartWindowTeachesAStartBooster)
{
    TutorialPlayer player(QuietLevel);
    // Ten levels done make the eleventh the next one, whose start window offers the boosters.
    User().SetMaxCompletedMatch3Level(10);
    player.Tap("PlayButton/Play");
    player.WaitForWindow(Window::StartMatch3Level);
    player.Advance(player.StepSeconds);
    player.Photograph("start_window");

    // The first step only shows the boosters.
    const auto& booster = player.Require("Boosters/Booster1").Require<BoosterPresenter>();
    player.TapThrough("Boosters/Booster1");
    player.Advance(player.StepSeconds);
    EXPECT_FALSE(booster.IsSelected());
    player.Photograph("start_booster");

    // The same tap as before, but now in the step that lets it through: the booster goes from not
    // selected to selected.
    player.TapThrough("Boosters/Booster1");
    player.Advance(player.StepSeconds);
    EXPECT_TRUE(booster.IsSelected());
    player.Photograph("start_play");

    // Ends the last step first, so the tap on the close button afterwards is an ordinary one.
    player.TapAside();
    player.TapWhenReady("StartMatch3Level/Close", 1);
    EXPECT_EQ(player.Reports(), (Texts{"show start_window", "hide start_window"}));
}

TEST(ShippedTutorials, TapsAnywhereEndEachOneEvenWithoutItsWindow)
{
    TutorialPlayer player(QuietLevel);
    // Takes away panels the steps may point at; a missing target must not keep a step from ending.
    Views().HidePanels();
    for (const auto& tutorial : Config().Tutorials) {
        SCOPED_TRACE(tutorial->id);
        player.Tutorials().StartTutorial(tutorial);
        for (const auto& step : tutorial->steps) {
            // Compares addresses, not contents: the controller runs the very tutorial it was
            // given, so two steps that look alike cannot be mixed up. A step skipped or stuck
            // shows up here.
            EXPECT_EQ(player.Tutorials().CurrentStep(), &step);
            // Long enough for a step's animations to pass and the overlay to take taps again.
            player.Advance(3);
            player.TapAside();
        }
        player.Step(2);
        EXPECT_FALSE(player.Tutorials().IsTutorialActive());
        EXPECT_TRUE(Views().IsInputEnabled());
    }
}

TEST(TutorialSteps, EachConditionWaitsForItsOwnEvent)
{
    // The condition is the JSON that follows "type":, so it may bring its target along. One action
    // is a near miss that must leave the step standing, the other is the event that ends it.
    struct Case {
        std::string_view condition;
        std::function<void()> other, own;
    };
    const auto custom = [](const char* name) { return [name] { EventAggregator::Invoke(TutorialCustomEvent{name}); }; };
    // Near misses differ in one point, such as a window hidden instead of shown or quest q1
    // instead of q2. For the custom event it is emptying the bus, after which the step must still
    // hear its own event.
    const Case cases[] = {
        {R"("objectSelected", "target": "red")", [] { User().userWorld.VisualSelect.Raise("blue"); },
         [] { User().userWorld.VisualSelect.Raise("red"); }},
        {R"("objectAdded")", [] { User().userWorld.VisualSelect.Raise("hut"); },
         [] { User().userWorld.Upgrade.Raise("hut"); }},
        {R"("openWindow", "target": "moreStars")", [] { Views().Hide(Window::MoreStar); },
         [] { Views().Show(Window::MoreStar); }},
        {R"("closeWindow", "target": "moreStars")", [] { Views().Hide(Window::Cupid); },
         [] { Views().Hide(Window::MoreStar); }},
        {R"("completeQuest", "target": "q2")", [] { User().quests.QuestCompleted.Raise("q1"); },
         [] { User().quests.QuestCompleted.Raise("q2"); }},
        {R"("selectStartBooster")", custom("x"), [] { User().start_boosters[2].SetIsSelect(true); }},
        {R"("customEvent", "target": "hint_hide")", EventAggregator::ForceClean, custom("hint_hide")},
        {R"("startMatch3")", [] { Views().SceneShowing.Raise(Scene::World); },
         [] { Views().SceneShowing.Raise(Scene::Match3); }},
    };

    TutorialPlayer player(QuietLevel);
    for (const auto& [condition, other, own] : cases) {
        SCOPED_TRACE(condition);
        StartSteps(fmt::format(R"({{"completeCondition": {{"type": {}}}, "disableGuiInput": true}})", condition));
        other();
        // A tap aside must not end a step that waits for an event, either.
        player.TapAside();
        player.Advance(1);
        EXPECT_TRUE(player.Tutorials().IsTutorialActive());
        own();
        player.Advance(1);
        // Stops the test on failure, since a step still running would spoil the cases after it.
        ASSERT_FALSE(player.Tutorials().IsTutorialActive());
    }
}

TEST(TutorialSteps, NothingOfAStepOutlivesIt)
{
    constexpr std::string_view Pointing =
        R"({"completeCondition": {"type": "completeQuest", "target": "q"}, "highlights": [
        {"type": "gui", "target": "playButton", "bubbleLocaleId": "Tutorial_Welcome", "hand": {}, "enableInputAfterAnim": true}]})";
    constexpr std::string_view Bare = R"({"completeCondition": {"type": "soft"}})";

    TutorialPlayer player(QuietLevel);
    // The step ends before the bubble, while the panel is looked for, before the hole, and before the hand.
    for (const auto& [seconds, hasPanel] : {std::pair(0.1, true), {1.0, false}, {0.6, true}, {1.0, true}}) {
        SCOPED_TRACE(seconds);
        // In this case the step has no panel to point at and keeps looking for it until it is
        // ended.
        if (!hasPanel)
            Views().HidePanels();
        // The second step has no highlight, so a bubble, hole or hand found during it can only
        // come from the first.
        StartSteps(fmt::format("{},{}", Pointing, Bare));
        player.Advance(seconds);
        User().quests.QuestCompleted.Raise("q");
        // Brings the hidden panel back after the step has ended; a search still going on would now
        // find it and draw its hole.
        Views().Show(UiPanel::PlayButton);
        // Longer than any of the times tried, so a delayed part of the first step would have
        // appeared by now.
        player.Advance(3);
        EXPECT_FALSE(player.Find("Tutorial/Bubble") || player.Find("Tutorial/GuiHole") || player.Find("Tutorial/Hand"));
        player.TapAside();
        player.Step(2);
        ASSERT_FALSE(player.Tutorials().IsTutorialActive());
    }

    // Ended from outside, a step no longer listens.
    StartSteps(Pointing);
    player.Tutorials().DeActivate();
    StartSteps(Bare);
    // A listener left behind by the first tutorial would take this as the end of the current step,
    // which is the only one.
    User().quests.QuestCompleted.Raise("q");
    player.Step(2);
    EXPECT_TRUE(player.Tutorials().IsTutorialActive());
}

TEST(TutorialSteps, TheOverlayHearsAgainHalfASecondAfterItsHighlight)
{
    TutorialPlayer player(QuietLevel);
    // Both belong to the last two highlights, whose targets do not exist. They must give input
    // back like the others.
    player.Errors().Expect("No found UIController for nowhere");
    player.Errors().Expect("Construction null: hut");
    for (const std::string_view highlight :
         {R"("gui", "target": "playButton", "delay": 0)", R"("gui", "target": "playButton", "suppress": true)",
          R"("gui", "target": "nowhere")", R"("world", "target": "hut")"}) {
        SCOPED_TRACE(highlight);
        StartSteps(fmt::format(
            R"({{"completeCondition": {{"type": "soft"}}, "highlights": [{{"type": {}, "enableInputAfterAnim": true}}]}})",
            highlight));
        // The tap after 0.8 seconds comes too early and is ignored; the one after about 1.1
        // seconds ends the step. A highlight that did not give input back would fail at the
        // second.
        player.Advance(0.8);
        player.TapAside();
        player.Advance(0.3);
        EXPECT_TRUE(player.Tutorials().IsTutorialActive());
        player.TapAside();
        player.Step(2);
        ASSERT_FALSE(player.Tutorials().IsTutorialActive());
    }
}

TEST(TutorialSteps, AForwardedClickEndsOneStepOnly)
{
    TutorialPlayer player(QuietLevel);
    auto& play = player.Require("PlayButton/Play").Require<Button>();
    int clicks = 0;
    // Removes the game's own answer to the button, so a click is only counted and does not open a
    // level.
    play.Clicked.Clear();
    play.Clicked.Connect([&] {
        ++clicks;
        // Raised from within the click, so the first step ends while that click is still being
        // handled. The next step ends at any tap, and must not take this same click for one.
        EventAggregator::Invoke(TutorialCustomEvent{"clicked"});
    });

    StartSteps(R"({"completeCondition": {"type": "customEvent", "target": "clicked"},
                   "highlights": [{"type": "gui", "target": "playButton", "shape": "ellipse", "expand": 120, "hand": {"rotation": 150}}]},
                  {"completeCondition": {"type": "soft"}})");
    player.Advance(player.StepSeconds);
    player.Screenshot("Tutorial.ellipse");
    // Outside the hole, so it must be swallowed: the settings do not open and the step stays.
    player.TapThrough("SettingsButton");
    player.TapThrough("PlayButton/Play");
    player.Advance(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    EXPECT_TRUE(player.Tutorials().IsTutorialActive());
}

TEST(TutorialStart, TheFirstThatWantsAMomentGetsIt)
{
    TutorialPlayer player(QuietLevel);
    // The first three wait for the same quest. The first of them also wants level 2 and is passed
    // over at level 1, so "first" gets the first completion and "second" the next one, as "first"
    // is done by then.
    const auto tutorials = ControllerOf({
        R"({"id": "later", "startConditions": [{"type": "quest", "id": "q", "match3levelMin": 2}]})",
        R"({"id": "first", "startConditions": [{"type": "quest", "id": "q"}]})",
        R"({"id": "second", "startConditions": [{"type": "quest", "id": "q"}, {"type": "world"}]})",
        R"({"id": "scene", "startConditions": [{"type": "scenarioEnd", "id": "any"}]})",
        R"({"id": "closed", "startConditions": [{"type": "ui", "id": "ruler", "onClose": true}]})",
        R"({"id": "again", "isRepeating": true, "startConditions": [{"type": "custom", "eventName": "go"}]})",
    });
    const auto custom = [] { EventAggregator::Invoke(TutorialCustomStartEvent{"go"}); };
    // The quest is completed twice for the two that want it, and the custom event comes twice for
    // the one that repeats. The scenario's name, s1, shows that the id "any" takes whichever ends.
    const std::function<void()> moments[] = {
        [] { User().quests.QuestCompleted.Raise("q"); },
        [] { User().quests.QuestCompleted.Raise("q"); },
        [] { Game().ScenarioController().ScenarioEnd.Raise("s1"); },
        [] { Views().Hide(Window::Ruler); },
        custom,
        // Leaving the world empties the bus.
        [&] { EventAggregator::ForceClean(), custom(); },
    };

    // None of them has a step, so each is over a frame later.
    for (const auto& moment : moments) {
        moment();
        // Checked without a frame in between: a tutorial starts within the event itself.
        EXPECT_TRUE(tutorials->IsTutorialActive());
        player.Step();
        EXPECT_FALSE(tutorials->IsTutorialActive());
    }
    // In the order they ran. The repeating one is not listed, though it ran twice, and so can
    // start again.
    EXPECT_EQ(User().completedTutorials, (Texts{"first", "second", "scene", "closed"}));

    // A completed tutorial can be started by hand, but "later" is refused. No frame passes after
    // "first" starts, so it is still active when "later" is asked for again.
    EXPECT_FALSE(tutorials->StartExternalTutorial("later", true).started);
    EXPECT_TRUE(tutorials->StartExternalTutorial("first", true).started);
    EXPECT_FALSE(tutorials->StartExternalTutorial("later", false).started);
}

TEST(TutorialHoles, APictureOfSeveralIsCentredOnItsOwnElements)
{
    TutorialPlayer player(QuietLevel);
    TutorialViewController& overlay = player.Tutorials().TutorialViewController();
    Node& play = player.Require("PlayButton/Play");
    // A highlight's own offset, far to the left or to the right, must not move the picture: in
    // both cases it ends up exactly 100 above the button.
    for (const float x : {-900.f, 300.f}) {
        const auto placed = std::make_shared<TutorialModel::StepHighlight>();
        placed->offset = {x, 0, 0};
        player.Tutorials().Activate(true);
        overlay.ShowGuiHightlights({{play, placed}}, HighlightShape::none, {0, 100});
        player.Advance(1);
        // The overlay shows a copy of the button inside the hole; the shift is measured from the
        // original to that copy.
        const Vec2 shift = player.Require("Tutorial/GuiHole/Play").Position() - play.Position();
        EXPECT_NEAR(shift.x, 0, 0.1);
        EXPECT_NEAR(shift.y, 100, 0.1);
        // Removes the first copy, so the second round does not find and measure it again.
        overlay.Clear();
    }
}

} // namespace
} // namespace game
