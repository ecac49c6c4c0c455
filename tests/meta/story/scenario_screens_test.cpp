// The screens that scenarios put over the world, and the speech bubble that follows a speaker, in the running game.
#include "core/camera_manager.h"
#include "engine/assets/localization.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "gui/controls/hold_button.h"
#include "gui/layers.h"
#include "gui/view_manager.h"
#include "gui/widgets/speech_bubble_presenter.h"
#include "meta/story/black_screen_controller.h"
#include "model/config/system_model.h"
#include "model/story/mobs_phrases_model.h"
#include "model/world/characters_world_model.h"
#include "model/world/world_model.h"
#include "support/game/game_driver.h"
#include "world/camera/world_camera_controller.h"
#include "world/characters/characters_controller.h"
#include "world/constructions/building.h"
#include "world/scene/have_collider.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// GoogleTest builds a fresh fixture for each test, so every test below begins from a game newly
// started to its home screen. The driver is a base class, which lets the bodies call Advance,
// Press, Find and Require directly.
class ScenarioScreens : public ::testing::Test, protected support::GameDriver {
protected:
    ScenarioScreens() { StartToHome(); }

    BlackScreenController& Screens() { return Hub().BlackScreenController(); }
};

TEST_F(ScenarioScreens, TheBlackScreenCallsBackAfterItsFadeAndItsTyping)
{
    // "The next morning, ..." is longer than nothing, so the reveal adds its half second.
    double calledAt = 0;
    const double start = engine::Now();
    Screens().ActiveBlackScreen(true, "Scenario_NextMorning", 2, [&] { calledAt = engine::Now(); });
    // 2.25 s falls between the end of the 2 s fade and the end of the reveal at 2.5 s, so a
    // callback tied to the fade alone would be caught here.
    Advance(2.25);
    EXPECT_EQ(calledAt, 0);
    EXPECT_TRUE(Screens().IsShow());
    Advance(0.5);
    EXPECT_NEAR(calledAt - start, 2.5, 0.05);
    ScreenshotsInEveryShape("ScenarioScreens.black_screen");

    int again = 0;
    // The screen is still up from the first call. The wait of 1.5 s outlasts the requested 1 s
    // fade, so a callback that was merely late would have raised the counter.
    Screens().ActiveBlackScreen(true, {}, 1, [&] { ++again; });
    Advance(1.5);
    EXPECT_EQ(again, 0) << "a second showing is ignored with its callback";

    double hiddenAt = 0;
    Screens().ActiveBlackScreen(false, {}, 1, [&] { hiddenAt = engine::Now(); });
    // Checked before any time has passed: hiding counts from the request itself, not from the
    // first frame of the fade.
    EXPECT_TRUE(Screens().IsHiding());
    Advance(1.2);
    EXPECT_GT(hiddenAt, 0);
    EXPECT_FALSE(Screens().IsHiding());
    EXPECT_FALSE(Screens().IsShow());

    // Without a text there is no label and no reveal.
    const double plain = engine::Now();
    // calledAt still holds the time of the first showing, which lies before plain. If this
    // callback never ran, the difference would be negative and the check below would fail.
    Screens().ActiveBlackScreen(true, {}, 2, [&] { calledAt = engine::Now(); });
    Advance(2.1);
    EXPECT_NEAR(calledAt - plain, 2, 0.05);
    EXPECT_FALSE(Find("BlackScreen")->Find("Text")->IsActiveSelf());
}

TEST_F(ScenarioScreens, TheBlackScreenCountsAsShownUntilItsFadeOutEnds)
{
    std::vector<std::string> calls;
    Screens().ActiveBlackScreen(true, {}, 0.5, [&] { calls.push_back("in"); });
    Advance(0.6);
    // The fade out starts at 0.6 s and runs to 2.6 s. The next request comes at 1.1 s, in the
    // middle of it, and is dropped with its callback; the wait then reaches 3.1 s, past the end of
    // the fade.
    Screens().ActiveBlackScreen(false, {}, 2, [&] { calls.push_back("out"); });
    Advance(0.5);
    Screens().ActiveBlackScreen(true, {}, 0.5, [&] { calls.push_back("in again"); });
    Advance(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
    EXPECT_FALSE(Screens().IsShow());
    // The same request as the dropped one, now made with the screen fully gone, is accepted. This
    // shows that the refusal depended on the fade in progress and does not last.
    Screens().ActiveBlackScreen(true, {}, 0.5, [&] { calls.push_back("in again"); });
    Advance(0.6);
    EXPECT_EQ(calls.back(), "in again");
}

TEST_F(ScenarioScreens, TheCinemaBarsSlideInAndAHoldSkipsBehindABlackScreen)
{
    // As in a scenario, the HUD is locked away.
    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::SCENARIO, false);
    Screens().ActivateCinemaMode(true);
    Advance(1);
    ScreenshotsInEveryShape("ScenarioScreens.cinema_bars");
    // This reference is used for both holds, so the bars have to stay up until the second one is
    // over.
    Node& skip = Require("CinemaMod/Skip");

    // A hold while the black screen is up only resets the button.
    Screens().ActiveBlackScreen(true, {}, 0.2, {});
    // Outlasts the 0.2 s fade, so the hold begins with the black screen fully up.
    Advance(0.3);
    Press(ToScreen(Vec2(skip.Position())));
    Advance(2.5);
    Release(ToScreen(Vec2(skip.Position())));
    Step(2);
    // A hold that does skip leaves the ring disabled. Finding it enabled shows that this one was
    // not taken as a skip, and the second hold below needs it enabled.
    EXPECT_TRUE(skip.Require<HoldButton>().IsEnabled());
    Screens().ActiveBlackScreen(false, {}, 0.2, {});
    // The black screen must be gone before the next press, or that hold would only reset the
    // button again.
    Advance(0.4);

    // Otherwise the screen goes black, the scenario is skipped, and with no cartoon ahead it clears again.
    Press(ToScreen(Vec2(skip.Position())));
    // Waits for the effect of the hold rather than a fixed time, for 4 s at most; the finger stays
    // down until the screen shows.
    WaitUntil([&] { return Screens().IsShow(); }, 4);
    Release(ToScreen(Vec2(skip.Position())));
    Advance(0.6);
    EXPECT_TRUE(Screens().IsHiding());
    Advance(0.6);
    EXPECT_FALSE(Screens().IsShow());

    // The bars' node is gone once they have slid out, so skip must not be used past this point.
    Screens().ActivateCinemaMode(false);
    Advance(1);
    EXPECT_FALSE(Find("CinemaMod"));
    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::SCENARIO, true);
}

TEST_F(ScenarioScreens, TheSplitScreenFillsItsStripAndClosesItselfOnTime)
{
    SplitScreenArgument argument{.Duration = 4};
    // The delays are written as floats so that the three pairs deduce to one type, which the
    // braced list of the loop requires.
    for (const auto& [picture, delay] : {std::pair("jigsaw_hotel_beach", 0.f), std::pair("jigsaw_harbour_dusk", 0.3f),
                                         std::pair("jigsaw_garden_gazebo", 0.6f)})
        argument.Images.push_back({.active = true, .imgName = picture, .startOffset = -120, .showDelay = delay});
    Screens().ActiveSplitScreen(argument, true);
    // By 2 s the last picture, delayed by 0.6 s, has begun to show, and the 4 s duration is still
    // running.
    Advance(2);
    ScreenshotsInEveryShape("ScenarioScreens.split_screen");
    const Node& strip = Require("SplitScreenMod");
    const float aspect = Hub().CameraManager().MainCamera().Aspect();
    // The strip spans the full width only where the view is narrower than the strip's own aspect.
    // In a wider view the width check below would not apply, so the test stops here.
    ASSERT_LT(aspect, SplitScreenModeController::StripAspect);
    EXPECT_NEAR(strip.Size().x / strip.Size().y, SplitScreenModeController::StripAspect, 0.01);
    EXPECT_NEAR(strip.Size().x, strip.Parent()->Size().x, 0.5);

    // Brings the total to 5.2 s, which leaves 1.2 s after the 4 s duration for the fade. Nothing
    // asks the screen to close.
    Advance(3.2);
    EXPECT_FALSE(Find("SplitScreenMod")) << "it closes itself after its time and its fade";
}

TEST_F(ScenarioScreens, ThePictureScreenFadesInAndOut)
{
    Screens().ActivePictureScreen(true, "Goal_OpenForBusiness", 0.5f);
    // Slightly longer than the 0.5 s fade, so the alpha has settled at exactly 1 rather than near
    // it.
    Advance(0.6);
    EXPECT_FLOAT_EQ(Require("PictureScreen").Require<CanvasGroup>().Alpha(), 1);
    ScreenshotsInEveryShape("ScenarioScreens.picture_screen");
    Screens().ActivePictureScreen(false, {}, 0.5f);
    Advance(0.6);
    EXPECT_FALSE(Find("PictureScreen"));
}

TEST_F(ScenarioScreens, AScenarioLineStaysOverItsSpeakerWhileTheHudIsLocked)
{
    WorldController& world = *Views().GetSceneController<WorldController>();
    Building& cafe = *world.MapController().GetConstructionById("KO_cafe");
    // Brings the speaker into view, so that the bubble over it appears in the screenshots.
    world.WorldCameraController().CenterCamera(Vec2(cafe.GetNode().Position()));
    Advance(0.5);

    // The least that can bear a speech bubble: a node and a point 160 units above it, so a node at
    // (100, 200) gives (100, 360). Both overrides dereference node, so it must be set before a
    // line is raised.
    struct Speaker final : Object, IHaveCollider {
        Vec2 Offset() const override { return Vec2(node->Position()) + Vec2(0, 160); }
        Node& ColliderTransform() const override { return *node; }
        Ref<Node> node;
    } speaker;
    speaker.node = cafe.GetNode();

    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::SCENARIO, false);
    engine::Localization& terms = engine::Localization::Current();
    for (const char* language : {"English", "Russian"}) {
        // Set before the line is raised, so that the bubble is filled in the language being
        // captured.
        terms.SetLanguage(language);
        Hub().Get<WorldEvents>().Characters.RaiseCharacterSpeak({.Bearer = &speaker,
                                                                 .TypeOfSpeakReaction = TypeOfSpeakReaction::SCENARIO,
                                                                 .SpeechID = "Speech_talwyn_1",
                                                                 .Duration = 5});
        Advance(0.5);
        ScreenshotsInThisLanguage("ScenarioScreens.speech_bubble");
    }
    // The localization is shared by the whole process, so the language is put back for whatever
    // runs next.
    terms.SetLanguage("English");
    // Two lines have been raised, one for each language; the last child is the bubble of the
    // latest.
    const Node& bubble = *Require("SpeechBubbles").Children().back();
    EXPECT_NE(bubble.Layer(), UiLayer) << "the lock hides the HUD's layer";
    EXPECT_TRUE(bubble.IsActiveInHierarchy());
    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::SCENARIO, true);
}

TEST_F(ScenarioScreens, PassersByWaitTheirTurnAndGiveWayToTheScenario)
{
    // The resort's own people keep quiet, so that only this passer-by speaks.
    Views().GetSceneController<WorldController>()->CharactersController().HideCharacters(true);
    Advance(6);
    // With a single phrase in the list, the passer-by's choice is known and its text can be
    // compared.
    Config().MobsPhrases->Common = {"Speech_talwyn_2"};
    Config().MobsPhrases->SecondsBetweenMobsPhrases = 20;
    struct Speaker final : Object, IHaveCollider {
        Vec2 Offset() const override { return Vec2(node->Position()) + Vec2(0, 160); }
        Node& ColliderTransform() const override { return *node; }
        Ref<Node> node;
    } speaker;
    speaker.node = Root().AddChild("Passer-by");
    // A GENERAL line is raised without a term and takes its text from the Common list, while a
    // SCENARIO line brings its own. The step afterwards lets the bubble take the change before
    // text() reads it.
    const auto say = [&](TypeOfSpeakReaction kind, std::string term = {}) {
        Hub().Get<WorldEvents>().Characters.RaiseCharacterSpeak(
            {.Bearer = &speaker, .TypeOfSpeakReaction = kind, .SpeechID = std::move(term), .Duration = 5});
        Step();
    };
    const auto text = [&] {
        return Require("SpeechBubbles").Children().back()->Find("Label")->Require<Label>().Text();
    };

    say(TypeOfSpeakReaction::SCENARIO, "Speech_talwyn_1");
    Advance(0.5);
    say(TypeOfSpeakReaction::GENERAL);
    EXPECT_EQ(text(), engine::Translate("Speech_talwyn_1")) << "a scenario line holds the passers-by back";
    // With the 0.5 s above, this passes the 5 s the scenario line lasts, so it no longer holds the
    // passers-by back.
    Advance(5);
    say(TypeOfSpeakReaction::GENERAL);
    EXPECT_EQ(text(), engine::Translate("Speech_talwyn_2"));
    // A different phrase makes a wrongly accepted line visible: the bubble would change to it. At
    // 2 s the first remark, which lasts 5 s, is still up, and the interval of 20 s is far from
    // over.
    Config().MobsPhrases->Common = {"Speech_talwyn_3"};
    Advance(2);
    say(TypeOfSpeakReaction::GENERAL);
    EXPECT_EQ(text(), engine::Translate("Speech_talwyn_2")) << "the next passer-by waits its interval";
    say(TypeOfSpeakReaction::DEFAULT);
    EXPECT_EQ(text(), engine::Translate("Speech_talwyn_2")) << "a plain remark says nothing";
    // Raised while the passer-by's bubble still has about 3 s to run and the interval is not over;
    // neither delays a scenario line.
    say(TypeOfSpeakReaction::SCENARIO, "Speech_talwyn_1");
    EXPECT_EQ(text(), engine::Translate("Speech_talwyn_1")) << "a scenario line replaces it at once";
}

} // namespace
} // namespace game
