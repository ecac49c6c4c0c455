/*
 * Feeds the editor's input controller hand-made key and mouse events, frame by frame, and checks
 * which named events it raises and in what order. Inputs connects a recorder to the controller's
 * signals; its Frame method queues the events, steps the controller and hands back what was heard.
 * Held keys, held buttons and the time of the last release carry over between frames of one
 * Inputs, so an expected list often depends on the calls before it.
 */
#include "engine/input/input.h"
#include "worldeditor/input_controller.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace editor {
namespace {

using engine::Key;
using engine::MouseButton;
using testing::ElementsAre;
using testing::IsEmpty;

/// The controller fed frame by frame, with every event it raises written down by name.
class Inputs : public Object {
public:
    Inputs()
    {
        // Makes a listener that takes arguments of any number and type and drops them, so one
        // helper fits signals with different parameters. The name is captured by value because the
        // listener outlives this call.
        const auto note = [this](std::string name) { return [this, name](auto&&...) { heard.push_back(name); }; };
        controller.mouseDown.Connect(this, note("mouseDown"));
        controller.rightMouseDown.Connect(this, note("rightMouseDown"));
        controller.mouseDrag.Connect(this, note("mouseDrag"));
        controller.cameraDown.Connect(this, note("cameraDown"));
        controller.cameraDrag.Connect(this, note("cameraDrag"));
        controller.mouseUp.Connect(this, note("mouseUp"));
        controller.doubleClick.Connect(this, note("doubleClick"));
        controller.zoom.Connect(this, note("zoom"));
        controller.escape.Connect(this, note("escape"));
        controller.hide.Connect(this, note("hide"));
        controller.quickSave.Connect(this, note("quickSave"));
        controller.getCoords.Connect(this, note("getCoords"));
        controller.openFile.Connect(this, note("openFile"));
        controller.deleteObject.Connect(this, note("delete"));
        controller.reloadWorld.Connect(this, note("reloadWorld"));
        controller.showLockZones.Connect(this, note("showLockZones"));
        controller.showBZ.Connect(this, note("showBZ"));
        controller.toggleWater.Connect(this, note("water"));
        // The argument matters here, so it is written down too: Ctrl+F1 is heard as "hideObjects
        // Sort".
        controller.hideObjects.Connect(
            this, [this](HideType type) { heard.push_back(fmt::format("hideObjects {}", EnumName(type))); });
        // These are questions that the controller asks, not signals. They read the fields when
        // called, so a test can flip overPanel or typing between frames. They hold `this`, so an
        // Inputs has to stay where it was built.
        controller.pointerOverPanel = [this] { return overPanel; };
        controller.typing = [this] { return typing; };
    }

    /// One frame at `seconds`, after these events.
    std::vector<std::string> Frame(double seconds, std::vector<engine::InputEvent> events = {})
    {
        // Cleared first, so that the result holds this frame's events alone. The input events are
        // queued before BeginFrame so that they belong to the frame that Step reads.
        heard.clear();
        for (auto& event : events)
            input.Push(std::move(event));
        input.BeginFrame();
        controller.Step(input, seconds);
        return heard;
    }

    static engine::InputEvent Down(Key key) { return engine::KeyChanged{key, true}; }
    static engine::InputEvent Up(Key key) { return engine::KeyChanged{key, false}; }
    // Presses and releases share the point 10, 10, so the drags heard in these tests come from a
    // held button, not from a pointer that moved.
    static engine::InputEvent Press(MouseButton button) { return engine::MouseButtonChanged{{10, 10}, button, true}; }
    static engine::InputEvent Release(MouseButton button)
    {
        return engine::MouseButtonChanged{{10, 10}, button, false};
    }

    engine::Input input;
    InputController controller;
    std::vector<std::string> heard;
    bool overPanel = false;
    bool typing = false;
};

// The keys go down together in one frame, with Control already held if `control` is set; `heard`
// is what that frame must raise.
struct KeyCase {
    const char* name;
    bool control;
    std::vector<Key> keys;
    std::vector<std::string> heard;
};

TEST(EditorKeys, ActOneAFrameTheFirstOfTheTable)
{
    // In "Ctrl+S with Escape" S is pushed first and yet only "escape" is heard: the controller's
    // own order decides, not the order of the presses.
    const std::vector<KeyCase> cases{
        {"Escape", false, {Key::Escape}, {"escape"}},
        {"Ctrl+S with Escape", true, {Key::S, Key::Escape}, {"escape"}},
        {"Ctrl+H", true, {Key::H}, {"hide"}},
        {"H alone", false, {Key::H}, {}},
        {"C", false, {Key::C}, {"getCoords"}},
        {"Ctrl+C is no copy", true, {Key::C}, {"getCoords"}},
        {"Ctrl+S", true, {Key::S}, {"quickSave"}},
        {"S alone", false, {Key::S}, {}},
        {"Ctrl+O", true, {Key::O}, {"openFile"}},
        {"Ctrl+R", true, {Key::R}, {"reloadWorld"}},
        {"Ctrl+L", true, {Key::L}, {"showLockZones"}},
        {"Ctrl+F11", true, {Key::F11}, {"showBZ"}},
        {"Ctrl+F1", true, {Key::F1}, {"hideObjects Sort"}},
        {"Ctrl+F5", true, {Key::F5}, {"hideObjects Borders"}},
        {"Ctrl+F10", true, {Key::F10}, {"hideObjects LockZoneClouds"}},
        {"F1 alone", false, {Key::F1}, {}},
        {"Ctrl+W", true, {Key::W}, {"water"}},
        {"Delete", false, {Key::Delete}, {"delete"}},
    };
    for (const KeyCase& key : cases) {
        SCOPED_TRACE(key.name);
        // A new one for each case, since the keys are never released and would still be held in
        // the next.
        Inputs inputs;
        if (key.control)
            inputs.Frame(1, {Inputs::Down(Key::Control)});
        std::vector<engine::InputEvent> down;
        for (const Key pressed : key.keys)
            down.push_back(Inputs::Down(pressed));
        EXPECT_EQ(inputs.Frame(2, down), key.heard);
        EXPECT_THAT(inputs.Frame(3), IsEmpty()) << "a held key acts once";
    }
}

TEST(EditorKeys, AChordThatComesAndGoesWithinOneFrameCounts)
{
    // Nothing is held any more when this frame's events are through, so looking only at the keys
    // still down would miss the chord.
    Inputs inputs;
    EXPECT_THAT(inputs.Frame(1, {Inputs::Down(Key::Control), Inputs::Down(Key::F1), Inputs::Up(Key::F1),
                                 Inputs::Up(Key::Control)}),
                ElementsAre("hideObjects Sort"));
    EXPECT_THAT(inputs.Frame(2, {Inputs::Down(Key::F1)}), IsEmpty()) << "Control is no longer held";
}

TEST(EditorKeys, DoNothingWhileAFieldIsTypedInto)
{
    Inputs inputs;
    inputs.typing = true;
    EXPECT_THAT(inputs.Frame(1, {Inputs::Down(Key::Delete)}), IsEmpty());
    EXPECT_THAT(inputs.Frame(2, {Inputs::Down(Key::C)}), IsEmpty());
    inputs.typing = false;
    // Typing has ended and Delete is still down, for no release was pushed: a press that the field
    // swallowed must not act late.
    EXPECT_THAT(inputs.Frame(3, {Inputs::Up(Key::C)}), IsEmpty());
    EXPECT_THAT(inputs.Frame(4, {Inputs::Down(Key::C)}), ElementsAre("getCoords"));
}

TEST(EditorMouse, APressSoonAfterTheLastReleaseIsADoubleClickButNotTheVeryFirst)
{
    // The gap runs from the release at 0.5, not from the press at 0.25. A press at 0.60 is double
    // and one at 0.65 is single, so the limit lies between 0.10 and 0.15 seconds.
    for (const auto& [gap, isDouble] : std::vector<std::pair<double, bool>>{{0.10, true}, {0.15, false}}) {
        SCOPED_TRACE(fmt::format("{} s after the release", gap));
        Inputs inputs;
        EXPECT_THAT(inputs.Frame(0.25, {Inputs::Press(MouseButton::Left)}), ElementsAre("mouseDown"));
        EXPECT_THAT(inputs.Frame(0.5, {Inputs::Release(MouseButton::Left)}), ElementsAre("mouseUp"));
        const auto pressed = inputs.Frame(0.5 + gap, {Inputs::Press(MouseButton::Left)});
        if (!isDouble) {
            EXPECT_THAT(pressed, ElementsAre("mouseDown"));
            continue;
        }
        EXPECT_THAT(pressed, ElementsAre("mouseDown", "doubleClick"));
        // While a double click is held it is heard in place of "mouseDrag".
        EXPECT_THAT(inputs.Frame(1.3), ElementsAre("doubleClick")) << "every frame until the release";
        EXPECT_THAT(inputs.Frame(1.35, {Inputs::Release(MouseButton::Left)}), ElementsAre("mouseUp", "doubleClick"));
        EXPECT_THAT(inputs.Frame(1.4), IsEmpty());
        // The count starts again: a press now is a single one.
        EXPECT_THAT(inputs.Frame(1.45, {Inputs::Press(MouseButton::Left)}), ElementsAre("mouseDown"));
    }

    // If the last release were taken to be at time zero, a press at 0.01 would fall within the
    // double-click gap.
    Inputs first;
    EXPECT_THAT(first.Frame(0.01, {Inputs::Press(MouseButton::Left)}), ElementsAre("mouseDown"))
        << "the very first press of the editor";
}

TEST(EditorMouse, OverAPanelPressesAndTheWheelAreThePanelsButReleasesAndKeysPass)
{
    Inputs inputs;
    inputs.overPanel = true;
    EXPECT_THAT(inputs.Frame(1, {Inputs::Down(Key::Escape), Inputs::Press(MouseButton::Left)}), ElementsAre("escape"));
    EXPECT_THAT(inputs.Frame(1.5, {engine::WheelTurned{1}}), IsEmpty());
    // The press over the panel raised no "mouseDown", so its release must not raise a "mouseUp"
    // without a partner.
    EXPECT_THAT(inputs.Frame(2, {Inputs::Release(MouseButton::Left)}), IsEmpty()) << "it never began";

    // A stroke begun over the world ends over a panel: no stroke goes on with no button held.
    inputs.overPanel = false;
    EXPECT_THAT(inputs.Frame(3, {Inputs::Press(MouseButton::Left)}), ElementsAre("mouseDown"));
    inputs.overPanel = true;
    // No event is pushed: the held button alone keeps the stroke going, even over the panel.
    EXPECT_THAT(inputs.Frame(3.1), ElementsAre("mouseDrag"));
    EXPECT_THAT(inputs.Frame(3.2, {Inputs::Release(MouseButton::Left)}), ElementsAre("mouseUp"));
    EXPECT_THAT(inputs.Frame(3.3), IsEmpty());

    // And a pan too.
    inputs.overPanel = false;
    EXPECT_THAT(inputs.Frame(4, {Inputs::Press(MouseButton::Middle)}), ElementsAre("cameraDown"));
    inputs.overPanel = true;
    EXPECT_THAT(inputs.Frame(4.1), ElementsAre("cameraDrag"));
    // The end of a pan raises nothing of its own; it shows in the next frame, where "cameraDrag"
    // is no longer heard.
    EXPECT_THAT(inputs.Frame(4.2, {Inputs::Release(MouseButton::Middle)}), IsEmpty());
    EXPECT_THAT(inputs.Frame(4.3), IsEmpty());
    inputs.overPanel = false;
    // Off the panel the wheel is heard again, so the silence at 1.5 was the panel's doing.
    EXPECT_THAT(inputs.Frame(5, {engine::WheelTurned{-2}}), ElementsAre("zoom"));
}

} // namespace
} // namespace editor
