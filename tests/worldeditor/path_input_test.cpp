/*
 * Checks how pointer events become way point steps. Events are raised directly on the input
 * controller, the path input listens to them, and a fake layer given to the editor records what it
 * is asked for. The kind being edited and the presence of a layer decide whether a press gets
 * through.
 */
#include "support/engine/engine_driver.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/input_controller.h"
#include "worldeditor/path_input.h"
#include "worldeditor/world_editor_controller.h"

#include <gmock/gmock.h>

#include <tuple>

namespace editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each step it is asked for, and holds a way point from the first one on, as the paths' layer does.
class FakePaths final : public PathEditController {
public:
    explicit FakePaths(Node& marker) : _marker(marker) {}

    void ApplyWayPoint(Vec2 position, bool build, bool left) override
    {
        steps.emplace_back(position, build, left);
        // Gives the release something to clear; the fake never clears it itself.
        CurrentWayPoint = _marker;
    }

    std::vector<std::tuple<Vec2, bool, bool>> steps;

private:
    Node& _marker;
};

struct PathPresses : testing::Test {
    PathPresses() : editor(WorldEditorController::Layers{}, driver.Root()), paths(input, data, editor) {}

    FakePaths& Fill()
    {
        // The editor takes ownership, so the reference is taken before the move and holds while
        // the editor keeps this layer.
        auto fake = std::make_unique<FakePaths>(driver.Root().AddChild("Way point"));
        FakePaths& kept = *fake;
        editor.SetPathEditController(std::move(fake));
        return kept;
    }

    // The order matters: editor needs the driver's root, and paths needs the three members above
    // it. They are destroyed in reverse, so paths goes first.
    support::EngineDriver driver;
    InputController input;
    EditorData data;
    WorldEditorController editor;
    PathInput paths;
};

TEST_F(PathPresses, LeftPressAndDragAddRightRemovesAndEveryReleaseEndsThePress)
{
    FakePaths& fake = Fill();
    data.EditableType = EditableType::Path;
    input.mouseDown.Raise({10, 20});
    input.mouseDrag.Raise({12, 22}, true);
    // With false as its second argument a drag adds no step, so {14, 24} is missing from the list
    // below.
    input.mouseDrag.Raise({14, 24}, false);
    data.instanceDrawFlag = true;
    EXPECT_TRUE(fake.CurrentWayPoint);
    // The pointer may be over a panel: the release still comes, and still ends the press.
    input.mouseUp.Raise({14, 24});
    EXPECT_FALSE(fake.CurrentWayPoint);
    EXPECT_FALSE(data.instanceDrawFlag);
    input.rightMouseDown.Raise({30, 40});
    EXPECT_THAT(fake.steps, ElementsAre(std::tuple(Vec2(10, 20), false, true), std::tuple(Vec2(12, 22), false, true),
                                        std::tuple(Vec2(30, 40), false, false)));
}

TEST_F(PathPresses, NothingReachesThePathsWhileAnotherKindIsEditedOrBeforeTheyAreGiven)
{
    data.EditableType = EditableType::Path;
    input.mouseDown.Raise({1, 1});
    data.instanceDrawFlag = true;
    input.mouseUp.Raise({1, 1});
    EXPECT_TRUE(data.instanceDrawFlag) << "with no paths' layer the release is another tool's";

    FakePaths& fake = Fill();
    data.EditableType = EditableType::Tile;
    // The flag is still true from the first half, so a release that cleared it under this kind
    // would show at the end.
    input.mouseDown.Raise({1, 1});
    input.rightMouseDown.Raise({1, 1});
    input.mouseDrag.Raise({2, 2}, true);
    input.mouseUp.Raise({2, 2});
    EXPECT_THAT(fake.steps, IsEmpty());
    EXPECT_TRUE(data.instanceDrawFlag) << "painting keeps its own flag";
}

} // namespace
} // namespace editor
