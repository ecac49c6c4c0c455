/*
 * Builds canvases from JSON and compares the rectangles that the layout gives their nodes with
 * ones worked out by hand. In the tests of containers, coordinates run from the canvas centre with
 * y upwards, so padding, spacing and spare room can be read from the corners of the children.
 * Later changes are laid out at the next Step, or at once by RebuildLayout.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_controller.h"
#include "support/engine/interface_fixture.h"

namespace engine {
namespace {

class Layout : public support::InterfaceFixture {
protected:
    void ExpectRect(std::string_view path, Rect expected)
    {
        const Rect rect = Require(path).WorldRect();
        EXPECT_LT(glm::distance(rect.min, expected.min) + glm::distance(rect.max, expected.max), 0.01f)
            << fmt::format("{} is at ({}, {})-({}, {})", path, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }
};

TEST_F(Layout, CanvasHoldsTheReferenceSizeAndCoversTheViewOfAnyScreenAndCamera)
{
    const Node& canvas = BuildCanvas("[]").GetNode();
    // A camera of odd size and place shows that the canvas takes its units from the screen's shape
    // alone, while its world rectangle follows the view.
    Camera::Main()->SetSize(1300);
    Camera::Main()->GetNode().SetPosition({700, -40, 0});

    // One side keeps its reference length and the other grows: the 4:3 screen keeps the width of
    // 1920 and gets 1440 of height, and the wide one keeps 1080 and gets 2520 of width.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1024, 768}, {1920, 1440}}, {{3840, 2160}, {1920, 1080}}, {{2520, 1080}, {2520, 1080}}};
    for (const auto& [screen, size] : cases) {
        Resize(screen);
        EXPECT_LT(glm::distance(canvas.Size(), size), 0.01f);
        ExpectRect("Canvas", Camera::Main()->View());
    }
}

TEST_F(Layout, RowSkipsHiddenAndIgnoredChildrenAndSharesSpareRoom)
{
    BuildCanvas(R"([{"name": "Row", "size": [500, 100],
        "HorizontalLayout": {"padding": [10, 0, 30, 20], "spacing": 20, "controlWidth": true, "align": "TopLeft"},
        "children": [
            {"name": "Fixed", "size": [100, 40]},
            {"name": "Hidden", "size": [100, 40], "active": false},
            {"name": "Free", "size": [8, 8], "LayoutElement": {"ignore": true}},
            {"name": "Wide", "size": [0, 60], "LayoutElement": {"flexible": [1, -1]}}]}])");

    // The padding counts as left, bottom, right, top: -250 + 10 = -240 and 50 - 20 = 30.
    ExpectRect("Fixed", {{-240, -10}, {-140, 30}});
    // Takes what is left of the row: 500 - 10 - 30 of padding, less 100 for Fixed and 20 of
    // spacing, is 340. The hidden child costs neither width nor spacing.
    ExpectRect("Wide", {{-120, -30}, {220, 30}});
    ExpectRect("Free", {{-4, -4}, {4, 4}});
}

TEST_F(Layout, GridCentresItsShortLastRowAndItsFitterTakesItsHeight)
{
    BuildCanvas(R"([{"name": "Grid", "size": [250, 0], "GridLayout": {"cell": [100, 50], "spacing": 10},
        "SizeFitter": {"height": true}, "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}])");

    // Two cells and a gap need 210 of the 250, and a third would not fit, so there are two rows:
    // 50 + 10 + 50 = 110 of height.
    ExpectRect("Grid", {{-125, -55}, {125, 55}});
    ExpectRect("B", {{5, 5}, {105, 55}});
    ExpectRect("C", {{-50, -55}, {50, -5}});
}

TEST_F(Layout, BubbleGrowsWithItsTextAtOnceAndWrapsAtItsWidest)
{
    BuildCanvas(R"([{"name": "Bubble", "SizeFitter": {"width": true, "height": true},
        "VerticalLayout": {"padding": 20, "controlWidth": true, "controlHeight": true},
        "children": [{"name": "Text", "Label": {"text": "Hi"}, "LayoutElement": {"max": [300, -1]}}]}])");
    Node& bubble = Require("Bubble");
    const Vec2 small = bubble.Size();
    EXPECT_LT(small.x, 120);

    Get<Label>("Text").SetText("A sentence that is much too long for one line");
    // Lays the bubble out now, without waiting for a frame. Its width is the label's maximum of
    // 300 plus 20 of padding on either side, and the text wraps at its size of 40 and is not
    // shrunk.
    RebuildLayout(bubble);
    const TextLayout& text = Get<Label>("Text").Block().Layout();
    EXPECT_EQ(bubble.Size().x, 340);
    EXPECT_GT(text.lines.size(), 2u);
    EXPECT_EQ(text.fontSize, 40);
    EXPECT_NEAR(bubble.Size().y, text.Bounds().Size().y + 40, 2);
}

TEST_F(Layout, ChildThatIsMovedByHandStaysUntilItsPlaceChanges)
{
    BuildCanvas(R"([{"name": "Row", "size": [400, 100], "HorizontalLayout": {},
        "children": [{"name": "A", "size": [100, 100]}, {"name": "B", "size": [100, 100]}]}])");
    // The layout does not put the child back while nothing that determines its place has changed.
    // Removing B does change it: A is then alone and moves to the centre.
    Require("A").SetPosition({-600, 0, 0});
    Step();
    EXPECT_EQ(Require("A").Position().x, -600);

    Require("B").Destroy();
    Step();
    EXPECT_EQ(Require("A").Position().x, 0);
}

} // namespace
} // namespace engine
