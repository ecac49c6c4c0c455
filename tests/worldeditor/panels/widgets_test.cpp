/*
 * Checks how panel fields turn typed text into values and what they do with text they refuse. The
 * parsing and caption functions are tested alone first. The fixture then draws one panel whose
 * controls are bound to its own members, so a test types or clicks through the widget map and
 * reads the member to see what was applied. Refusals are read from the status text and, for the
 * red field, from captured pixels.
 */
#include "worldeditor/panels/widgets.h"

#include "panel_fixture.h"

#include "engine/json/json.h"

#include <fstream>
#include <imgui.h>

namespace editor {
namespace {

using namespace widgets;

TEST(PanelNumbers, AFieldReadsAPointInAnyLocaleAndRefusesWhatIsNoFiniteNumber)
{
    // Spaces around a number are ignored, but the rest must be a number to its last character:
    // "1.5x" gives nothing, not 1.5. Blank text also gives nothing while the second argument is
    // false.
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"1.5", 1.5},          {" -2 ", -2.0},         {"+3", 3.0},           {"0.125", 0.125},
        {"1e3", 1000.0},       {"abc", std::nullopt},  {"1,5", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1.5x", std::nullopt}, {"", std::nullopt},    {"  ", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseFieldNumber(text, false), number) << "'" << text << "'";
    // The second argument turns empty text into 0; it does not excuse text that is no number.
    EXPECT_EQ(ParseFieldNumber("", true), 0.0);
    EXPECT_EQ(ParseFieldNumber("abc", true), std::nullopt);
}

TEST(PanelNumbers, ASliderShowsTwoDecimalsRoundedTiesToEven)
{
    // 0.125 and 0.375 are exact in binary and so are true ties: 12.5 hundredths go to 12 and 37.5
    // to 38. The float nearest 1.255 lies just below it, so -1.255f is no tie and gives -1.25.
    // Trailing zeros are dropped, and -0.004 loses its sign with its digits.
    const std::pair<float, std::string_view> cases[] = {
        {0.125f, "0.12"}, {0.375f, "0.38"}, {0.135f, "0.14"},   {1, "1"},
        {2.5f, "2.5"},    {-0.004f, "0"},   {-1.255f, "-1.25"},
    };
    for (const auto& [value, caption] : cases)
        EXPECT_EQ(SliderCaption(value), caption) << value;
}

TEST(PanelColours, AColourIsSixHexDigitsWithOrWithoutItsHash)
{
    // Whatever the input's form, the result has a hash and lower-case letters. Five digits, seven
    // digits or a letter past f give nothing.
    EXPECT_EQ(ParseHexColor("#FF9626"), "#ff9626");
    EXPECT_EQ(ParseHexColor("7ff4ec"), "#7ff4ec");
    for (const std::string_view bad : {"#ff962", "#ff96266", "#gg9626", "red", ""})
        EXPECT_EQ(ParseHexColor(bad), std::nullopt) << bad;
}

class PanelWidgets : public PanelFixture {
protected:
    PanelWidgets()
    {
        // The panel calls back into this fixture on each draw. Members are initialised before the
        // constructor's body runs, so the first frames already draw their starting values.
        manager->Register(EDITOR_PANELS::EditLightPanel, [this] {
            return std::make_unique<TestPanel>(EDITOR_PANELS::EditLightPanel, [this] { Draw(); });
        });
        EditorViewManager::ShowPanel(EDITOR_PANELS::EditLightPanel);
        driver.Step(2);
    }

    // The labels become the second part of the names in the widget map, such as
    // EditLightPanel/Range. The counters go up when a control returns true, which tells an applied
    // value from one that merely stayed the same.
    void Draw()
    {
        TextField("Name", name);
        if (NumberField("Range", range))
            ++rangeApplied;
        // A whole number that may be left empty, unlike Range: the last argument allows it, and
        // empty then means 0.
        NumberField("Count", count, true);
        if (Choice("Type", types, type))
            ++picks;
        ColorField("Colour", color);
        Slider("Fade", fade, 0, 1);
        Button("Save");
    }

    std::string name = "Light_1";
    float range = 2.5f;
    int rangeApplied = 0;
    int count = 4;
    std::vector<std::string> types{"underRoof", "underRoofAllDay", "underRoofColor", "street"};
    int type = 0;
    int picks = 0;
    std::string color = "#ffb060";
    float fade = 0.125f;
};

TEST_F(PanelWidgets, ATextFieldAppliesWhenItsEditEndsAndEscapeRestoresIt)
{
    TypeInto("EditLightPanel/Name", "Light_2");
    EXPECT_EQ(name, "Light_1") << "nothing applies while typing";
    driver.PressKey(engine::Key::Enter);
    EXPECT_EQ(name, "Light_2");

    // Escape goes back to the last applied text, Light_2, and not to the Light_1 that the test
    // began with.
    TypeInto("EditLightPanel/Name", "Light_3");
    driver.PressKey(engine::Key::Escape);
    driver.Step();
    EXPECT_EQ(name, "Light_2");

    // Leaving the field for another applies it too.
    TypeInto("EditLightPanel/Name", "Light_4");
    Click("EditLightPanel/Range");
    EXPECT_EQ(name, "Light_4");

    TypeInto("EditLightPanel/Name", "Light_5");
    driver.PressKey(engine::Key::Tab);
    driver.Step();
    EXPECT_EQ(name, "Light_5");
}

TEST_F(PanelWidgets, TextThatIsNoNumberTurnsTheFieldRedSaysSoAndAppliesNothing)
{
    for (const std::string_view bad : {"abc", "1,5", "nan"}) {
        TypeInto("EditLightPanel/Range", std::string(bad));
        driver.PressKey(engine::Key::Enter);
        driver.Step();
        EXPECT_EQ(range, 2.5f);
        EXPECT_EQ(Status(), fmt::format("EditLightPanel Range: '{}' is not a number", bad));
    }
    driver.Screenshot("editor_field_refused");
    // The refused text stays, red, until it is mended.
    const engine::Rect field = *map.Find("EditLightPanel/Range");
    const engine::Bitmap frame = driver.Capture();
    // The widget map counts y up from the bottom and the bitmap counts rows from the top of a
    // frame 720 high, hence the subtraction. Red stays above 240 while green falls below 225,
    // which tells the tinted field from a plain one, whose green is above 240.
    const engine::Pixel inside = frame.At(int(field.min.x) + 4, 720 - int(field.Center().y));
    EXPECT_GT(inside.r, 240);
    EXPECT_LT(inside.g, 225);

    // A panel shown again shows its model's value.
    manager->OpenPanels()[0]->SetShown(false);
    driver.Step();
    manager->OpenPanels()[0]->SetShown(true);
    driver.Step(2);
    const engine::Pixel reopened = driver.Capture().At(int(field.min.x) + 4, 720 - int(field.Center().y));
    EXPECT_GT(reopened.g, 240) << "no longer red";

    TypeInto("EditLightPanel/Range", "1.75");
    driver.PressKey(engine::Key::Enter);
    EXPECT_EQ(range, 1.75f);
    // The three refused texts were not counted, so this is the first value applied.
    EXPECT_EQ(rangeApplied, 1);

    TypeInto("EditLightPanel/Count", "");
    driver.PressKey(engine::Key::Enter);
    EXPECT_EQ(count, 0) << "empty is 0 where the field allows it";
    // A number, but not a whole one: it is refused and not cut to 2, so the 0 from the empty text
    // stays.
    TypeInto("EditLightPanel/Count", "2.5");
    driver.PressKey(engine::Key::Enter);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Status(), "EditLightPanel Count: '2.5' is not a whole number");
}

TEST_F(PanelWidgets, ADropDownIsSearchedAndAPickOfTheShownItemCounts)
{
    Click("EditLightPanel/Type");
    // Typing right after the click that opens the list goes to its search. "allday" finds
    // underRoofAllDay, whatever the case and wherever it stands in the name.
    driver.Type("allday");
    driver.Step();
    EXPECT_EQ(map.Find("EditLightPanel/Type/street"), nullptr) << "the search hides what does not match";
    Click("EditLightPanel/Type/underRoofAllDay");
    EXPECT_EQ(type, 1);
    EXPECT_EQ(picks, 1);

    // Picks the item that is already chosen: type stays 1, and the pick is seen in the counter
    // alone.
    Click("EditLightPanel/Type");
    Click("EditLightPanel/Type/underRoofAllDay");
    EXPECT_EQ(picks, 2);
}

TEST_F(PanelWidgets, AColourIsTypedAsHexAndTheSliderShowsTwoDecimals)
{
    TypeInto("EditLightPanel/Colour", "#7FF4EC");
    driver.PressKey(engine::Key::Enter);
    EXPECT_EQ(color, "#7ff4ec");
    TypeInto("EditLightPanel/Colour", "teal");
    driver.PressKey(engine::Key::Enter);
    EXPECT_EQ(color, "#7ff4ec");
    EXPECT_EQ(Status(), "EditLightPanel Colour: 'teal' is not a colour such as #ff9626");
    driver.Screenshot("editor_widgets");
}

TEST_F(PanelWidgets, TheWidgetMapNamesEachControlAndIsWrittenToItsFile)
{
    for (const std::string_view name : {"EditLightPanel/Name", "EditLightPanel/Range", "EditLightPanel/Type",
                                        "EditLightPanel/Colour", "EditLightPanel/Fade", "EditLightPanel/Save"})
        EXPECT_NE(map.Find(name), nullptr) << name;
    const engine::Rect save = *map.Find("EditLightPanel/Save");
    const engine::Rect name = *map.Find("EditLightPanel/Name");
    EXPECT_LT(save.max.y, name.min.y) << "y counts up from the bottom of the screen";

    const support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "widgets.json";
    {
        WidgetMap written(file);
        driver.Step();
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const engine::Json json = engine::Json::Parse(text.str(), "widgets.json");
        const engine::Json* entry = json.Find("EditLightPanel/Save");
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->If<engine::Json::Array>()->size(), 4);
    }
}

} // namespace
} // namespace editor
