/*
 * Builds small canvases from JSON text, drives their widgets with simulated time and pointer
 * input, and compares the resulting geometry, pixels, fills and click counts with figures worked
 * out by hand. Tests in the Widgets suite run on a bare canvas, while those in WorldWidgets start
 * the whole game through GameDriver, because their widgets follow the state and events of the
 * world. A test builds its nodes, acts on a widget, lets time pass with Step, Advance or Await,
 * and then reads the outcome. Where a check comes straight after an action, with no time in
 * between, the effect has to be immediate.
 */
#include "core/dispatch/event_aggregator.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/controls/hold_button.h"
#include "gui/widgets/highlighted_ui_element.h"
#include "gui/widgets/pointer_presenter.h"
#include "gui/widgets/progress_presenter.h"
#include "gui/widgets/speech_bubble_presenter.h"
#include "gui/widgets/split_screen_item.h"
#include "gui/widgets/ui_day_night_switcher.h"
#include "gui/widgets/ui_element_animator.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/world_model.h"
#include "support/engine/interface_fixture.h"
#include "support/game/game_driver.h"
#include "world/atmosphere/global_effect_changed.h"
#include "world/camera/input_world_model.h"
#include "world/scene/have_collider.h"
#include "world/scene/world_events.h"

namespace game {
namespace {

using Widgets = support::InterfaceFixture;

// The pivot lies at a quarter of the 200 width, so the left edge is 50 left of the position.
// Hidden, that edge must stand at 1010, which is 50 past three quarters of the 1280 wide screen.
TEST_F(Widgets, ElementSlidesInFromBeyondTheEdgeAndAShowCancelsItsHide)
{
    BuildCanvas(R"([{"name": "Panel", "position": [300, 0], "size": 200, "pivot": [0.25, 0.5],
        "TweenAnimation": {}, "UiElementAnimator": {"direction": "Right"}}])");
    auto& element = Get<UiElementAnimator>("Panel");
    const Node& panel = element.GetNode();
    Advance(1);
    EXPECT_FLOAT_EQ(panel.WorldRect().min.x, 960 + 50);
    // Hiding an element that is already out of sight gives a finished task, so a caller awaiting
    // it is not held up.
    EXPECT_TRUE(element.Hide().IsDone());

    Await(element.Show());
    const Task<> hiding = element.Hide();
    // Five steps leave the hide half way, so the show that follows has a running task to cancel.
    // Whoever waits for that hide gets TaskCancelled instead of a normal end.
    Step(5);
    const Task<> showing = element.Show();
    EXPECT_THROW(hiding.Result(), engine::TaskCancelled);

    // The watchdog of the cancelled hide must not end a later one.
    Await(showing);
    EXPECT_FLOAT_EQ(panel.Position().x, 300);
    // The hidden place is taken from the screen as it is now: three quarters of 1680 is 1260,
    // where 960 belonged to the old width.
    Resize({1680, 720});
    Advance(1.7);
    Await(element.Hide());
    EXPECT_FLOAT_EQ(panel.WorldRect().min.x, 1260 + 50);
}

// The totals run on from hold to hold. Pressing for 0.8 s is too short, 3 s fires once and does
// not repeat while the button stays down, and 1.1 s is enough for the second, so a full hold lies
// between 0.8 and 1.1 s.
TEST_F(Widgets, HoldButtonFiresOnceForEachFullHold)
{
    BuildCanvas(R"([{"name": "Skip", "size": 200, "Image": {}, "HoldButton": {"progress": "."}}])");
    int fired = 0;
    Get<HoldButton>("Skip").OnHoldComplete.Connect([&] { ++fired; });

    for (const auto& [seconds, total] : {std::pair(0.8, 0), {3.0, 1}, {1.1, 2}}) {
        Press(PixelOf("Skip"));
        Advance(seconds);
        Release(PixelOf("Skip"));
        // The pause lets the fill run back to zero, which the check below demands after completed
        // and broken holds alike.
        Advance(1.1);
        EXPECT_EQ(fired, total);
        EXPECT_EQ(Get<Image>("Skip").FillAmount(), 0);
    }
}

// With everything enabled both taps reach the button. Turning off the button's own flag stops one
// forwarder, and turning off the group named as parentCanvas stops the other too, so the counts go
// 2, 1, 0.
TEST_F(Widgets, ForwardersDifferInWhetherTheButtonMustBeInteractable)
{
    BuildCanvas(R"([{"name": "Group", "CanvasGroup": {}, "children": [
        {"name": "Careful", "position": [-400, 0], "size": 200, "Image": {}, "AutoClickButton": {"button": "Button"}},
        {"name": "Blunt", "position": [400, 0], "size": 200, "Image": {},
         "AutoClickButtonWithoutCheck": {"button": "Button", "parentCanvas": "Group"}},
        {"name": "Button", "Button": {}}]}])");
    int clicks = 0;
    Get<Button>("Button").Clicked.Connect([&] { ++clicks; });
    const auto tapBoth = [&] {
        TapAt(PixelOf("Careful"));
        TapAt(PixelOf("Blunt"));
        // The exchange hands back the count and clears it, so each call reports its own two taps
        // and not a running total.
        return std::exchange(clicks, 0);
    };

    EXPECT_EQ(tapBoth(), 2);
    Get<Button>("Button").SetInteractable(false);
    EXPECT_EQ(tapBoth(), 1);
    Get<CanvasGroup>("Group").SetInteractable(false);
    EXPECT_EQ(tapBoth(), 0);
}

// The width is 100 plus 20 for each letter. The new text has five letters, giving 200, and the
// right edge stays at 80, so the left one moves from -80 to -120. Counting UTF-8 bytes instead of
// letters would give 300.
TEST_F(Widgets, FitterAndProgressKeepTheirFixedEdge)
{
    BuildCanvas(R"([
        {"name": "Counter", "size": [160, 50], "Label": {"text": "три"},
         "TextContentFitter": {"text": ".", "defaultWidth": 100, "letterWidth": 20, "textAlign": "Right"}},
        {"name": "Tube", "size": [40, 400], "ProgressPresenter": {"container": ".", "filler": "Fill", "isVertical": true},
         "children": [{"name": "Fill", "anchor": "stretch"}]}])");
    Get<Label>("Counter").SetText("шесть");
    // The tube reaches from -200 to 200, so a quarter of its 400 is 100, and the filler ends at
    // -100 with its bottom edge unmoved.
    Get<ProgressPresenter>("Tube").SetValue(0.25f);
    Step();
    EXPECT_EQ(Require("Counter").WorldRect(), (Rect{{-120, -25}, {80, 25}}));
    EXPECT_EQ(Require("Fill").WorldRect(), (Rect{{-20, -200}, {20, -100}}));
}

// Both images name the same material, so a highlight written to a shared instance would show on
// Other as well.
TEST_F(Widgets, FlashLightsOnlyItsOwnImageAndCanBeRepeated)
{
    BuildCanvas(R"([{"name": "Lit", "size": 9, "Image": {"material": "interface"}, "HighlightedUiElement": {}},
                    {"name": "Other", "size": 9, "Image": {"material": "interface"}}])");
    const auto highlightOf = [&](const char* path) { return Get<Image>(path).GetMaterial()->GetFloat("_Highlight"); };
    for (int flash = 0; flash < 2; ++flash) {
        Get<HighlightedUiElement>("Lit").Animate();
        Advance(0.3);
        // This call lands 0.3 s into a running flash. It must not throw the highlight back to
        // zero: the value stays near 0.5 and is gone 0.4 s later. The second round of the loop
        // shows that a finished flash can start again.
        Get<HighlightedUiElement>("Lit").Animate();
        EXPECT_NEAR(highlightOf("Lit"), 0.5, 0.06);
        EXPECT_EQ(highlightOf("Other"), 0);
        Advance(0.4);
        EXPECT_EQ(highlightOf("Lit"), 0);
    }
}

TEST_F(Widgets, FlipEffectMirrorsItsSpriteAndRefusesNineSlices)
{
    // Sliced is disabled so that the capture does not draw it; its mesh is asked for directly at
    // the end, where the refusal can be caught.
    BuildCanvas(R"([{"name": "Arrow", "size": [480, 240], "Image": {"sprite": "icon_arrow", "material": "mirror"},
                     "FlipImageEffect": {"flipHorizontal": true}},
                    {"name": "Sliced", "size": 300, "Image": {"sprite": "kit_panel", "enabled": false}, "FlipImageEffect": {}}])");
    const engine::Bitmap frame = Capture();
    EXPECT_GT(frame.At(640 - 100, 360).r, 200);
    // The mirror axis runs between columns 639 and 640, so the pairs are 639 and 640, then 634 and
    // 645, and so on outwards. A tolerance of 8 leaves room for filtering.
    for (int x = 0; x < 160; x += 5)
        EXPECT_NEAR(frame.At(639 - x, 330).r, frame.At(640 + x, 330).r, 8) << x;
    EXPECT_THROW(Get<Image>("Sliced").GetMesh(), std::logic_error);
}

// Both nodes keep their animation from playing by itself, since rays turned to different angles
// could not be compared. They are captured one at a time, each alone on the canvas.
TEST_F(Widgets, RaysFromTrianglesLookLikeThePictureOfThem)
{
    BuildCanvas(R"([
        {"name": "Picture", "template": "Shine", "size": [1500, 1500], "TweenAnimation": {"autoPlay": false}},
        {"name": "Triangles", "template": "ScreenRays", "TweenAnimation": {"autoPlay": false}}])");
    engine::Node& pictureNode = Require("Canvas/Picture");
    engine::Node& trianglesNode = Require("Canvas/Triangles");
    trianglesNode.SetActive(false);
    Step();
    const engine::Bitmap picture = Capture();
    pictureNode.SetActive(false);
    trianglesNode.SetActive(true);
    Step();
    const engine::Bitmap triangles = Capture();

    // The soft sides of the rays differ a little from the picture's filtered edges; nothing else may.
    int worst = 0;
    double total = 0;
    const glm::ivec2 size = picture.Size();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const engine::Pixel a = picture.At(x, y), b = triangles.At(x, y);
            // A pixel counts by its worst channel, so a shift in one colour is not thinned out by
            // two that agree.
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, most);
            total += most;
        }
    EXPECT_LT(worst, 48);
    // The average catches what the limit on single pixels lets through: a faint tint of 10 over
    // the whole picture stays under 48 but fails here.
    EXPECT_LT(total / (size.x * size.y), 1.5);
    // The rays are there at all: the middle is lit, the corners are the clear colour.
    EXPECT_GT(triangles.At(size.x / 2, size.y / 2).r, 200);
    EXPECT_EQ(triangles.At(2, 2), picture.At(2, 2));
}

TEST_F(Widgets, BubbleFollowsItsBearerUntilItsTimeIsUp)
{
    // A bearer made of a bare node. Its offset is computed from the node at every call, so a
    // bubble that asks again sees the node's new place.
    struct Speaker final : IHaveCollider {
        Vec2 Offset() const override { return Vec2(node->Position()) + Vec2(0, 120); }
        Node& ColliderTransform() const override { return *node; }
        Ref<Node> node;
    } speaker;
    speaker.node = Root().AddChild("Speaker");
    BuildCanvas(R"([{"name": "Bubble", "size": 200, "Image": {}, "Label": {}, "TweenAnimation": {"autoPlay": false},
        "SpeechBubblePresenter": {"animator": ".", "title": ".", "body": "Body"},
        "children": [{"name": "Body", "Label": {}}]}])");

    int clicks = 0;
    Get<SpeechBubblePresenter>("Bubble").Show(speaker, "Hello", {}, 2, [&] { ++clicks; });
    // The bearer moves after the bubble is shown. The bubble must end at 40 + 120 = 160 in height,
    // and the depth of 7 is dropped because the offset has only two coordinates.
    speaker.node->SetPosition({300, 40, 7});
    Advance(1);
    EXPECT_EQ(Require("Bubble").Position(), Vec3(300, 160, 0));
    EXPECT_FALSE(Find("Body"));
    TapAt(PixelOf("Bubble"));
    // The bubble lives for 2 s. The first tap comes after 1 s and counts; this wait brings the
    // time to 2.5 s, so the second tap must find nothing to click.
    Advance(1.5);
    TapAt(PixelOf("Bubble"));
    EXPECT_EQ(clicks, 1);
}

TEST(WorldWidgets, SwitcherFollowsTheWorldAndPointerGoesWithTheHold)
{
    support::GameDriver game;
    game.StartToHome();
    const auto& image = game.Build(R"({"Image": {"material": "wood"}, "UIDayNightSwitcher":
        {"images": [{"image": ".", "daySprite": "icon_coin", "nightSprite": "icon_star"}]}})")
                            .Require<Image>();
    for (const auto& [effect, sprite] :
         {std::pair(GlobalEffectType::Night, "icon_star"), {GlobalEffectType::Duskfall, "icon_coin"}}) {
        // The state is written before the event goes out, so a listener finds the same effect
        // whichever of the two it reads. Duskfall still counts as day for the sprite, and coming
        // last it also leaves the day's overlay alpha for the check after the loop.
        User().userWorld.globalEffectTypeVisual = effect;
        EventAggregator::Invoke(GlobalEffectChanged{effect});
        EXPECT_EQ(image.GetSprite()->name, sprite);
    }
    EXPECT_EQ(image.GetMaterial()->GetVector("_OverlayColor").a, UIDayNightSwitcher::DayOverlayColor.a);

    auto& hold = Hub().Get<WorldEvents>().Input->IsActiveHoldClick;
    // The hold is set before the pointer appears, because the pointer lives by it: clearing the
    // value below must take the panel away within a second.
    hold.SetCurrentValue(true);
    auto& pointer = dynamic_cast<PointerPresenter&>(Views().Show(UiPanel::Pointer));
    pointer.Show({{0, 0, 0}});
    pointer.OnHoldClick(1, 2);
    game.Advance(0.5);
    game.Screenshot("Pointer");
    hold.SetCurrentValue(false);
    game.WaitUntil([] { return !Views().IsShowing(UiPanel::Pointer); }, 1);
}

// The sideways offset of 100 grows with the screen's width, to 112.5 at 1440, while the start
// offset of -500 stays as given. The picture thus travels from -370 to 130 on the first screen and
// from -357.5 to 142.5 on the second.
TEST(WorldWidgets, SplitScreenPictureIsPlacedForTheScreenAndFadesInFromItsStart)
{
    support::GameDriver game;
    game.StartToHome();
    const Vec2 margin{20, 10};
    const auto star = engine::Assets::Current().GetSprite("icon_star");
    const Vec2 picture = star->Size() - margin;

    struct Case {
        glm::ivec2 screen;
        float slide;
    };
    for (const auto& [screen, slide] : {Case{{1280, 720}, 100}, Case{{1440, 720}, 112.5f}}) {
        game.Resize(screen);
        Node& strip = game.Build(R"({"size": [400, 200], "SplitScreenItem": {"image": "Picture"},
            "children": [{"name": "Picture", "position": [30, 5], "Image": {}}]})");
        const Node& image = game.Require("Picture");
        strip.Require<SplitScreenItem>().Init(
            {.active = true, .imgName = "icon_star", .posOffset = 100, .startOffset = -500, .showDelay = 0.5f}, margin);
        EXPECT_EQ(image.AnchoredPosition(), Vec2(-500 + 30 + slide, 5));
        // The proportions come from the sprite less its margin, scaled to 360, half the screen's
        // height; the margin's 10 is then added to the height.
        EXPECT_FLOAT_EQ(image.Size().x, picture.x / picture.y * 360);
        EXPECT_FLOAT_EQ(image.Size().y, 10 + 360);
        game.Advance(0.5);
        EXPECT_FLOAT_EQ(image.Require<Image>().GetColor().a, 0) << "it waits for its delay";
        game.Advance(1.1);
        EXPECT_EQ(image.AnchoredPosition(), Vec2(30 + slide, 5));
        EXPECT_FLOAT_EQ(image.Require<Image>().GetColor().a, 1);
        strip.Destroy();
        // The step lets the destroyed strip go before the next round builds another Picture and
        // looks it up by the same name.
        game.Step();
    }

    Node& strip = game.Build(R"({"size": [400, 200], "SplitScreenItem": {"image": "Picture"},
        "children": [{"name": "Picture", "Image": {}}]})");
    const Node& hidden = game.Require("Picture");
    strip.Require<SplitScreenItem>().Init({.active = false, .imgName = "icon_star"}, margin);
    EXPECT_FALSE(hidden.IsActiveInHierarchy());
    // Tweens are looked up by the component as their owner, so this shows that an inactive item
    // starts no animation at all, not merely an unseen one.
    EXPECT_FALSE(engine::tween::IsPlaying(Ref<const Object>(&strip.Require<SplitScreenItem>())));
}

} // namespace
} // namespace game
