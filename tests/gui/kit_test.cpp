/*
 * Builds the kit's templates into one picture and checks that its controls answer real input.
 * Sampler is a single scene description: a window and a popup filled with nested templates,
 * followed by loose buttons and a balloon, with overrides that reach named parts inside a
 * template. The test shows both frames, taps four controls of the popup, types into the last of
 * them, and then reads the results from the nodes and components. The screenshot comes at the end,
 * so it shows the controls as the input left them.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "gui/widgets/ui_element_animator.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace engine;

/// Every template of the kit, as windows would include it.
constexpr const char* Sampler = R"({"Canvas": {}, "children": [
    {"anchor": "stretch", "Image": {"sprite": "resort"}},
    {"template": "Dimmer"},
    {"name": "Window", "template": "WindowFrame", "position": [-440, -20], "size": [940, 900],
     "overrides": {"Title": {"Label": {"text": "More lives"}}},
     "children": [
        {"position": [0, 150], "size": [760, 320], "Image": {"sprite": "kit_panel"}},
        {"template": "Shine", "position": [0, 160], "size": [400, 400]},
        {"position": [0, 160], "Image": {"sprite": "icon_heart"},
         "children": [{"template": "NumberLabel", "position": [0, 8], "Label": {"text": "3", "size": 72}}]},
        {"position": [-250, 160], "Image": {"sprite": "kit_slot_blue"}, "children": [
            {"size": [110, 110], "Image": {"sprite": "icon_gift_red"}},
            {"template": "CountBadge", "position": [58, -56], "overrides": {"Label": {"Label": {"text": "12"}}}}]},
        {"position": [250, 160], "Image": {"sprite": "kit_slot_sand"},
         "children": [{"size": [100, 100], "Image": {"sprite": "icon_lock"}}]},
        {"template": "TimerPlate", "position": [0, -5], "overrides": {"Label": {"Label": {"text": "19:42"}}}},
        {"template": "HeadingLabel", "position": [0, -90], "Label": {"text": "Ещё немного, и всё!"}},
        {"template": "BodyLabel", "position": [0, -170], "size": [740, 100],
         "Label": {"text": "A life comes back every half hour, or you can refill them all at once."}},
        {"template": "PriceButton", "position": [-150, -296],
         "overrides": {"Label": {"Label": {"text": "Refill"}}, "Price": {"Label": {"text": "900"}}}},
        {"template": "BlueButton", "position": [240, -296], "size": [280, 124],
         "overrides": {"Label": {"Label": {"text": "Ask"}}}}]},
    {"name": "Popup", "template": "PopupFrame", "position": [490, 130], "size": [820, 620],
     "overrides": {"Title": {"Label": {"text": "Настройки"}}},
     "children": [
        {"template": "ProgressBar", "position": [0, 140], "Slider": {"value": 0.6},
         "overrides": {"Label": {"Label": {"text": "6 / 10"}}}},
        {"name": "Volume", "template": "SliderBar", "position": [0, 50]},
        {"name": "Name", "template": "TextField", "position": [0, -55],
         "overrides": {"Placeholder": {"Label": {"text": "Your name"}}}},
        {"name": "Music", "template": "Switch", "position": [-240, -190]},
        {"template": "Switch", "position": [-50, -190]},
        {"name": "Agree", "template": "TickBox", "position": [110, -190]},
        {"template": "IconButton", "position": [260, -190]}]},
    {"template": "Balloon", "position": [330, -290], "overrides": {"Label": {"Label": {"text": "Opens at level 11"}}}},
    {"template": "GoldButton", "position": [290, -460], "overrides": {"Label": {"Label": {"text": "Collect"}}}},
    {"template": "RedButton", "position": [750, -310], "size": [280, 100],
     "overrides": {"Label": {"Label": {"text": "Give up"}}}},
    {"template": "TextButton", "position": [700, -460], "Button": {"interactable": false},
     "overrides": {"Label": {"Label": {"text": "Play"}}}}]})";

TEST(Kit, ItsControlsAreWiredUp)
{
    support::EngineDriver driver;
    // The size of 540 is half the height of the 1920x1080 screenshot taken at the end.
    driver.Build(R"({"Camera": {"size": 540}})");
    driver.Build(Sampler);
    // This animation is started without waiting, so both frames appear together. Only the popup's
    // is awaited, because the controls that are tapped next are all inside it and must have
    // arrived.
    driver.Require("Window").Require<UiElementAnimator>().Show();
    driver.Await(driver.Require("Popup").Require<UiElementAnimator>().Show());

    // The order matters for Name alone: it is tapped last so that the typing that follows goes to
    // it.
    for (const char* path : {"Music", "Agree", "Volume", "Name"})
        driver.Tap(path);
    driver.Type("Marina");
    driver.Advance(0.5);

    EXPECT_NE(driver.Find("Music/On"), nullptr);
    // The switch shows its state by swapping two parts, so the one for off must no longer be found
    // once the one for on is. Checking only On would miss a switch that shows both.
    EXPECT_EQ(driver.Find("Music/Off"), nullptr);
    EXPECT_NE(driver.Find("Agree/Tick"), nullptr);
    // The tap lands in the middle of the bar, which must set the value to about half, whatever it
    // was before.
    EXPECT_NEAR(driver.Require("Volume").Require<Slider>().Value(), 0.5f, 0.01f);
    EXPECT_EQ(driver.Require("Name").Require<InputField>().Text(), "Marina");
    // Searched for without a parent, so no placeholder may be left showing anywhere in the scene
    // once the field has text.
    EXPECT_EQ(driver.Find("Placeholder"), nullptr);
    driver.Screenshot("kit", {1920, 1080});
}

} // namespace
} // namespace game
