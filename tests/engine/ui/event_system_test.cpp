/*
 * Sends rays and pointer events at canvases built from JSON and checks which nodes they reach.
 * Raycast hits are read as a string of names, topmost first, and clicks are counted on the node
 * named Button. A click takes both a press and a release, so the tests vary what happens between
 * the two: movement, lost focus, a disabled event system or a destroyed node.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/event_system.h"
#include "support/engine/interface_fixture.h"

namespace engine {
namespace {

class Events : public support::InterfaceFixture {
protected:
    std::string HitsAt(Vec2 world)
    {
        std::string names;
        for (const RayHit& hit : EventSystem::Current().Raycast(ToScreen(world)))
            names += hit.node->Name() + " ";
        return names;
    }

    void CountClicks()
    {
        // Looks the button up at once, so the canvas must be built first.
        Get<Button>("Button").Clicked.Connect([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Events, RayListsHitsInTheReverseOfTheDrawingOrder)
{
    BuildCanvas(R"([
        {"name": "Lifted", "size": [50, 50], "Canvas": {"sortingOrder": 1}, "Image": {"color": "#ff0000"}},
        {"name": "Level", "size": [100, 100], "Canvas": {}, "Image": {"color": "#00ff00"}},
        {"name": "Back", "anchor": "stretch", "Image": {}, "children": [{"name": "Child", "size": 200, "Image": {}}]},
        {"name": "Front", "size": 200, "Image": {}},
        {"name": "Sunk", "size": 200, "Canvas": {"sortingOrder": -1}, "Image": {}}])");

    // A nested canvas with a higher order comes first, and one with a negative order comes after
    // everything else. Level lies above Front although it is listed earlier, because it is a
    // canvas of its own. Among plain nodes, later siblings and children lie on top.
    EXPECT_EQ(HitsAt({0, 0}), "Lifted Level Front Child Back Sunk ");
    const Bitmap frame = Capture();
    EXPECT_EQ(frame.At(640, 360), Pixel(255, 0, 0, 255));
    // 25 pixels right of the centre is past the edge of Lifted but still within Level.
    EXPECT_EQ(frame.At(665, 360), Pixel(0, 255, 0, 255));
}

TEST_F(Events, RayMissesWhatIsClippedSwitchedOffFlattenedOrUnseen)
{
    Canvas& canvas = BuildCanvas(R"([
        {"name": "Window", "size": 100, "StencilMask": {}, "children": [{"name": "Clipped", "size": 400, "Image": {}}]},
        {"name": "Ghost", "size": 400, "CanvasGroup": {"blocksRaycasts": false}, "Image": {}},
        {"name": "Decoration", "size": 400, "Image": {"raycast": false}},
        {"name": "Flat", "size": 400, "scale": 0, "Image": {}},
        {"name": "Turned", "size": [400, 10], "rotation": 45, "Image": {}}])");

    // The window reaches 50 to each side, so its oversized child is hit at 40 and clipped away at
    // 100.
    EXPECT_EQ(HitsAt({40, 0}), "Clipped ");
    EXPECT_EQ(HitsAt({100, 0}), "");
    // On the diagonal along which the thin image is turned, 141 from the centre and so within its
    // half length of 200.
    EXPECT_EQ(HitsAt({100, 100}), "Turned ");

    canvas.SetReceivesInput(false);
    EXPECT_EQ(HitsAt({0, 0}), "");
    canvas.SetReceivesInput(true);
    // Clears the lowest bit of the mask; what the camera does not draw cannot be hit either.
    Camera::Main()->SetCullingMask(~1u);
    EXPECT_EQ(HitsAt({0, 0}), "");
}

TEST_F(Events, ClickNeedsPressAndReleaseOnAButtonThatAcceptsThem)
{
    BuildCanvas(R"([{"name": "Group", "CanvasGroup": {}, "children": [
        {"name": "Button", "size": 200, "Button": {}, "children": [{"name": "Icon", "size": 50, "Image": {}}]}]}])");
    CountClicks();
    const Vec2 inside = PixelOf("Icon");
    const Vec2 outside{5, 5};

    // Pressed over the icon and released over the bare button: both belong to the same button, so
    // it still counts as a click.
    Drag(inside, PixelOf("Button", {90, 0}));
    EXPECT_EQ(clicks, 1);

    Drag(inside, outside);
    Drag(outside, inside);

    Press(inside);
    // Losing the focus drops the press, so the release after its return finds nothing to complete.
    // Switching the event system off and on below must do the same.
    SetFocus(false);
    Step();
    SetFocus(true);
    Release(inside);

    Press(inside);
    EventSystem::Current().SetEnabled(false);
    Release(inside);
    EventSystem::Current().SetEnabled(true);

    Get<CanvasGroup>("Group").SetInteractable(false);
    TapAt(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ButtonMayDestroyItselfWhileItIsPressedOrClicked)
{
    BuildCanvas(R"([{"name": "Button", "size": 200, "Button": {}}, {"name": "Top", "size": 200, "Button": {}}])");
    CountClicks();
    const Vec2 point = PixelOf("Button");
    Press(point);
    // The press belonged to Top. With Top gone, the release lands on the button beneath, which was
    // never pressed and must not click.
    Require("Top").Destroy();
    Step();
    Release(point);
    EXPECT_EQ(clicks, 0);

    // Runs after the counting handler and destroys the canvas from within the button's own signal.
    // The second tap then finds nothing to click.
    Get<Button>("Button").Clicked.Connect([this] { Require("Canvas").Destroy(); });
    TapAt(point);
    TapAt(point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ListTakesADragFromItsButtonAndSpringsBackToItsEnds)
{
    BuildCanvas(R"([{"name": "List", "size": 400, "StencilMask": {}, "ScrollView": {"content": "Content"}, "children": [
        {"name": "Content", "anchor": "top", "pivot": "top", "size": [400, 1000],
         "children": [{"name": "Button", "anchor": "stretch", "Button": {}}]}]}])");
    CountClicks();
    auto& list = Get<ScrollView>("List");
    const Vec2 middle = PixelOf("List");
    // 1 is the top end of the list and 0 the bottom.
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    // The list is already at its top, so this pulls it past the end, and it needs time to spring
    // back.
    Drag(middle, middle - Vec2(0, 100));
    EXPECT_GT(list.NormalizedPosition().y, 1);
    Advance(2);
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    // The drag is spread over 0.4 seconds so that the list has speed when it is let go, and it has
    // to glide on after the release. The sideways part has no effect, since the content is as wide
    // as the list.
    Drag(middle, middle + Vec2(60, 100), 0.4);
    const float released = list.NormalizedPosition().y;
    Advance(3);
    EXPECT_LT(list.NormalizedPosition().y, released - 0.05f);
    EXPECT_EQ(list.Content().AnchoredPosition().x, 0);
    // All drags began on the button that fills the content, yet the list took them over.
    EXPECT_EQ(clicks, 0);

    MovePointer(middle);
    // A turn far longer than the list stops at the bottom end, without overshooting.
    GetEngine().Handle(InputEvent(WheelTurned{-20}));
    Step();
    EXPECT_EQ(list.NormalizedPosition().y, 0);
}

} // namespace
} // namespace engine
