/*
 * Builds small canvases from JSON and works their controls through taps, typed text, keys and
 * setters. What the controls raise is appended to one string in order, so that a missing, repeated
 * or misplaced change shows in a single comparison. A canvas has to be built before its controls
 * can be looked up and connected to.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine/interface_fixture.h"

namespace engine {
namespace {

class Controls : public support::InterfaceFixture {
protected:
    // The name is copied into the handler, because the parameter is gone by the time the signal is
    // raised.
    void Record(auto& signal, std::string name)
    {
        signal.Connect([this, name](const auto& value) { heard += fmt::format("{}={} ", name, value); });
    }

    // The modifier is released again afterwards, so that later keys arrive plain.
    void PressWith(Key modifier, Key key)
    {
        GetEngine().Handle(InputEvent(KeyChanged{modifier, true}));
        PressKey(key);
        GetEngine().Handle(InputEvent(KeyChanged{modifier, false}));
    }

    std::string heard;
};

TEST_F(Controls, GroupRaisesOffBeforeOnAndKeepsOneToggleOn)
{
    BuildCanvas(R"([{"name": "Group", "ToggleGroup": {}, "children": [
        {"name": "A", "size": 100, "Toggle": {"group": "..", "on": true}},
        {"name": "B", "size": 100, "position": [200, 0], "Toggle": {"group": "..", "whenOn": "Tick"},
         "children": [{"name": "Tick"}]}]}])");
    Record(Get<Toggle>("A").ValueChanged, "A");
    Record(Get<Toggle>("B").ValueChanged, "B");
    EXPECT_FALSE(Find("Tick"));

    // The first tap moves the choice from A to B. The second would leave the group with nothing
    // on, so it is ignored, and setting B on again changes nothing; neither adds to the record.
    TapAt(PixelOf("B"));
    TapAt(PixelOf("B"));
    Get<Toggle>("B").SetOn(true);
    EXPECT_TRUE(Find("Tick"));
    Get<Toggle>("A").SetOn(true);
    EXPECT_EQ(heard, "A=false B=true B=false A=true ");
}

TEST_F(Controls, SliderFollowsThePointerAndRaisesOnlyRealChanges)
{
    BuildCanvas(R"([{"name": "Slider", "size": [400, 60],
        "Slider": {"fill": "Fill", "handle": "Handle", "max": 10, "wholeNumbers": true},
        "children": [{"name": "Fill"}, {"name": "Handle"}]}])");
    auto& slider = Get<Slider>("Slider");
    Record(slider.ValueChanged, "value");

    // The track runs from -200 to 200, so -85 lies at 115 / 400 of it, or 2.875 of 10, which
    // rounds to 3. The fill then covers 0.3 * 400 = 120 and the handle stands at -200 + 120 = -80.
    TapAt(PixelOf("Slider", {-85, 0}));
    EXPECT_FLOAT_EQ(Require("Fill").Size().x, 120);
    EXPECT_FLOAT_EQ(Require("Handle").Position().x, -80);
    // 3.2 rounds to the 3 that is already set and raises nothing; 99 is clamped to the maximum of
    // 10.
    slider.SetValue(3.2f);
    slider.SetValue(99);
    EXPECT_EQ(heard, "value=3 value=10 ");
}

TEST_F(Controls, InputFieldEditsByCharactersWithinItsLimit)
{
    BuildCanvas(R"([{"name": "Field", "size": [600, 200],
        "InputField": {"label": "Text", "placeholder": "Hint", "multiline": true, "limit": 12},
        "children": [{"name": "Text", "anchor": "stretch", "Label": {"align": "Left"}}, {"name": "Hint"}]}])");
    auto& field = Get<InputField>("Field");
    Record(field.EditEnded, "ended");

    // The field has not been tapped yet, so this text must not reach it.
    Type("unheard");
    TapAt(PixelOf("Field"));
    Type("Дом<b>");
    PressKey(Key::Enter);
    Type("ab");
    // Up and Home bring the caret to the start of the first line, where Delete removes one whole
    // Cyrillic letter and not just one of its two bytes. Five characters, the line break and two
    // more make the 8 that the label counts, with the tag shown as plain text.
    PressKey(Key::Up);
    PressKey(Key::Home);
    PressKey(Key::Delete);
    EXPECT_EQ(field.Text(), "ом<b>\nab");
    EXPECT_EQ(Get<Label>("Text").CharacterCount(), 8);
    EXPECT_FALSE(Find("Hint"));

    // The selection stops before the line break, so cutting leaves "\nab" in the field.
    PressWith(Key::Shift, Key::End);
    PressWith(Key::Control, Key::X);
    EXPECT_EQ(GetDesktop().Clipboard(), "ом<b>");

    // Three characters remain, so nine of the pasted ones fit the limit of 12. The carriage return
    // and line feed count as one break, and the invalid byte becomes one replacement character.
    // The literal is split because the digits after \xff would otherwise be read as part of the
    // escape.
    GetDesktop().SetClipboard("1\r\n2\xff"
                              "4567890123");
    PressWith(Key::Control, Key::V);
    // Tapping outside the field ends the edit, once, and later typing goes nowhere.
    TapAt({5, 5});
    Type("unheard");
    EXPECT_EQ(heard, "ended=1\n2\uFFFD45678\nab ");
}

TEST_F(Controls, DropdownListCoversAllElseUntilAChoiceOrAClickBesideIt)
{
    BuildCanvas(R"([
        {"name": "Menu", "size": [300, 60], "Dropdown": {"caption": "Caption", "list": "List", "options": ["Ash", "Elm"]},
         "children": [
            {"name": "Caption", "anchor": "stretch", "Label": {}},
            {"name": "List", "active": false, "anchor": "stretch-bottom", "pivot": "top",
             "VerticalLayout": {}, "SizeFitter": {"height": true},
             "children": [{"name": "Row", "size": [300, 60], "Toggle": {}, "Label": {}}]}]},
        {"name": "Below", "position": [0, -300], "size": [900, 500], "Button": {}}])");
    auto& menu = Get<Dropdown>("Menu");
    Record(menu.ValueChanged, "value");
    Get<Button>("Below").Clicked.Connect([this] { heard += "below "; });

    TapAt(PixelOf("Menu"));
    // The menu's lower edge is at -30, and the list hangs from it in rows of 60: the first is
    // centred at -60, the second at -120.
    EXPECT_NEAR(Require("Elm").Position().y, -120, 0.01);
    // The click beside the list only closes it. It must not reach the button underneath, or
    // "below" would be in the record.
    TapAt(PixelOf("Below"));
    EXPECT_FALSE(menu.IsOpen());

    TapAt(PixelOf("Menu"));
    TapAt(PixelOf("Elm"));
    EXPECT_EQ(heard, "value=1 ");
    EXPECT_EQ(Get<Label>("Caption").Text(), "Elm");
    EXPECT_FALSE(Find("DropdownPopup"));
}

TEST_F(Controls, ImagesFillAndButtonsShowTheirState)
{
    BuildCanvas(R"([
        {"name": "Bar", "position": [-500, 0], "size": 200, "Image": {"fill": "Bottom", "fillAmount": 0.25}},
        {"name": "Dial", "size": 200, "Image": {"fill": "Clockwise", "fillAmount": 0.625}},
        {"name": "Off", "position": [500, 0], "size": 200, "Image": {"color": "#ff0000"},
         "Button": {"interactable": false}},
        {"name": "Down", "position": [0, 300], "size": 200, "Image": {}, "Button": {}}])");
    Press(PixelOf("Down"));
    // Gives the pressed look time to settle before the picture is taken.
    Advance(0.2);

    const Bitmap frame = Capture();
    const auto colorAt = [&](std::string_view path, Vec2 local) {
        const glm::ivec2 pixel = PixelOf(path, local);
        // Pointer pixels count from the bottom and bitmap rows from the top, so y is turned over.
        return frame.At(pixel.x, frame.Size().y - 1 - pixel.y);
    };
    // A quarter of Bar reaches from -100 up to -50. Dial is filled for 225 degrees clockwise from
    // the top, so the lower left is split along its diagonal: (-20, -80) is covered and (-80, -20)
    // is not. The held button is drawn smaller than its 200, with its right edge between 88 and
    // 97.
    const std::tuple<const char*, Vec2, bool> covered[] = {
        {"Bar", {0, -60}, true},     {"Bar", {0, -40}, false},   {"Dial", {50, 50}, true}, {"Dial", {-20, -80}, true},
        {"Dial", {-80, -20}, false}, {"Dial", {-50, 50}, false}, {"Down", {88, 0}, true},  {"Down", {97, 0}, false}};
    for (const auto& [path, point, expected] : covered)
        EXPECT_EQ(colorAt(path, point).r > 128, expected) << path << " " << point.x << " " << point.y;
    // A red image with equal red and green has lost its colour, which is how the disabled button
    // shows.
    EXPECT_EQ(colorAt("Off", {0, 0}).r, colorAt("Off", {0, 0}).g);
}

} // namespace
} // namespace engine
