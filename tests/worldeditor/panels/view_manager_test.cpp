/*
 * Drives editor panels frame by frame and checks what they open, own, hide, list and delete. Panel
 * kinds are registered with factories on the manager; a test shows a kind, steps the driver so
 * that frames are drawn, and then reads the open panels, the status text, the widget map or the
 * pixels of a capture. The lamp panel and its row make a small working list: the row hands its own
 * model to the panel's callbacks, and the callback takes away both the model and its row.
 */
#include "worldeditor/panels/base_edit_panel.h"

#include "engine/render/camera.h"

#include "panel_fixture.h"

namespace editor {
namespace {

struct LampModel {
    std::string ID;
};
using LampPtr = std::shared_ptr<LampModel>;

class LampRow;

/// A list panel of lamps whose rows delete their lamp from the panel's list.
class LampPanel final : public BaseEditPanel<LampModel, LampRow> {
public:
    LampPanel() : BaseEditPanel(EDITOR_PANELS::EditLightPanel) {}

    void DrawContents() override { DrawContainers(); }

    std::vector<LampPtr> lamps;

private:
    std::unique_ptr<LampRow> MakeRow() override;
};

// Sends its clicks to the callbacks of the panel that made it, with the model it stands for and
// not an id, so rows of equal ids stay apart. It holds the panel by reference, so the panel must
// outlive it.
class LampRow final : public BaseUDContainer<LampModel> {
public:
    explicit LampRow(LampPanel& panel) : _panel(panel) {}

    void Handler_ClickDelete() override { _panel.Delete(GetModel()); }
    void Handler_ClickEdit() override { _panel.Edit(GetModel()); }
    void Draw() override { DrawCaptionAndButtons(); }

private:
    LampPanel& _panel;
};

// Defined below LampRow because make_unique needs the complete type, while LampPanel sees just a
// forward declaration.
std::unique_ptr<LampRow> LampPanel::MakeRow()
{
    return std::make_unique<LampRow>(*this);
}

std::vector<LampPtr> Lamps(std::initializer_list<std::string_view> ids)
{
    std::vector<LampPtr> lamps;
    // A new model is made for each id, repeated or not: {"A", "B", "A"} gives three models, and
    // the two named A differ by address.
    for (const std::string_view id : ids)
        lamps.push_back(std::make_shared<LampModel>(std::string(id)));
    return lamps;
}

class ViewManagerTest : public PanelFixture {
protected:
    ViewManagerTest()
    {
        manager->Register(EDITOR_PANELS::EditLightPanel, [] { return std::make_unique<LampPanel>(); });
        // The kind is captured by value, since the factory runs long after the loop variable is
        // gone.
        for (const EDITOR_PANELS kind : {EDITOR_PANELS::CreateLightPanel, EDITOR_PANELS::EditSoundPanel})
            manager->Register(kind, [kind] { return std::make_unique<TestPanel>(kind); });
    }

    // Opens the panel, gives it lamps and a Delete callback, and then builds the rows. The two
    // frames at the end draw them, so that a test can find their buttons in the widget map.
    LampPanel& ShowLamps(std::initializer_list<std::string_view> ids)
    {
        LampPanel& panel = *EditorViewManager::ShowPanel<LampPanel>(EDITOR_PANELS::EditLightPanel);
        panel.lamps = Lamps(ids);
        // The erase compares pointers, so a lamp of the same id stays. The lamp passed in must not
        // be an element of panel.lamps itself, because it is read again after the erase has
        // shifted that list.
        panel.Delete = [&panel](const LampPtr& lamp) {
            std::erase(panel.lamps, lamp);
            panel.DeleteContainer(lamp.get());
        };
        panel.UpdateContainers(panel.lamps);
        driver.Step(2);
        return panel;
    }
};

TEST_F(ViewManagerTest, EveryValueIsAPanelARowOrSaysItIsNotBuiltYet)
{
    EXPECT_EQ(PanelName(EDITOR_PANELS::KOContainer), "KOContainer");
    EXPECT_EQ(PanelName(EDITOR_PANELS::LightTypePanel), "LightTypePanel");
    // Pins the number behind the name: a value inserted ahead of CopyPanel fails here.
    EXPECT_EQ(int(EDITOR_PANELS::CopyPanel), 63);
    EXPECT_EQ(EditorPanelCount, 66);
    int rows = 0;
    for (int value = 0; value < EditorPanelCount; ++value)
        rows += IsListRow(EDITOR_PANELS(value));
    EXPECT_EQ(rows, 23);

    // A kind without a factory and a kind that is a row both give null, but each leaves its own
    // reason in the status.
    EXPECT_EQ(EditorViewManager::ShowPanel(EDITOR_PANELS::ChooseKOTypePanel), nullptr);
    EXPECT_EQ(Status(), "ChooseKOTypePanel is not built yet");
    EXPECT_EQ(EditorViewManager::ShowPanel(EDITOR_PANELS::LightContainer), nullptr);
    EXPECT_EQ(Status(), "LightContainer is a row of a list, which its panel makes");
    EXPECT_TRUE(manager->OpenPanels().empty());
    // The factory of this kind makes a TestPanel, so asking for it as a LampPanel throws instead
    // of giving null.
    EXPECT_THROW(EditorViewManager::ShowPanel<LampPanel>(EDITOR_PANELS::EditSoundPanel), std::logic_error);
}

TEST_F(ViewManagerTest, APanelClosesWithItsOwnerAndThoseItOpened)
{
    // Builds a chain of owners, lights to create to sound, and a second panel of create's kind
    // that has no owner. Closing lights must take three of the four, which also shows that closing
    // goes by owner and not by kind.
    NamedPanel* lights = EditorViewManager::ShowPanel(EDITOR_PANELS::EditLightPanel);
    NamedPanel* create = EditorViewManager::ShowPanel(EDITOR_PANELS::CreateLightPanel, lights);
    EditorViewManager::ShowPanel(EDITOR_PANELS::EditSoundPanel, create);
    NamedPanel* alone = EditorViewManager::ShowPanel(EDITOR_PANELS::CreateLightPanel);
    driver.Step();
    EXPECT_EQ(manager->OpenPanels().size(), 4);
    EXPECT_EQ(create->Owner(), lights);
    EXPECT_EQ(alone->Owner(), nullptr) << "without an owner it stands on the editor's canvas";
    EXPECT_TRUE(manager->IsEditPanelOpen());

    // The close button of the window's title.
    lights->Close();
    driver.Step();
    ASSERT_EQ(manager->OpenPanels().size(), 1);
    EXPECT_EQ(manager->OpenPanels()[0], alone);
}

TEST_F(ViewManagerTest, APanelThatThrowsWhileDrawnCostsItsFrameAndNotTheEditor)
{
    driver.Errors().Expect("Edit Sound: the sound is gone");
    int draws = 0;
    // Replaces the factory that the fixture registered for this kind; the count of draws at the
    // end shows that the new one is used.
    manager->Register(EDITOR_PANELS::EditSoundPanel, [&draws] {
        return std::make_unique<TestPanel>(EDITOR_PANELS::EditSoundPanel, [&draws] {
            // The first draw throws between these two calls and their ends, which leaves ImGui's
            // ID and group stacks open. The count goes up before the throw, so three frames give 3
            // only if the panel is still drawn in the two frames after it.
            ImGui::PushID("half drawn");
            ImGui::BeginGroup();
            if (++draws == 1)
                throw std::runtime_error("the sound is gone");
            ImGui::EndGroup();
            ImGui::PopID();
        });
    });
    EditorViewManager::ShowPanel(EDITOR_PANELS::EditSoundPanel);
    driver.Step(3);
    EXPECT_EQ(draws, 3);
}

TEST_F(ViewManagerTest, WhatAPanelSaysItHidesShowsNothingOfTheWorldBehind)
{
    std::vector<engine::Rect> told;
    manager->Drawn.Connect(&driver.Root(), [&told](const std::vector<engine::Rect>& hidden) { told = hidden; });
    EditorViewManager::ShowPanel(EDITOR_PANELS::EditSoundPanel);
    driver.Step(2);
    // The window is 520 by 420 pixels: all of it but its rounded corners, as a band across and one up.
    ASSERT_EQ(manager->HiddenAreas().size(), 2u);
    EXPECT_EQ(told, manager->HiddenAreas());
    const std::vector<engine::Rect> areas = manager->HiddenAreas();
    EXPECT_EQ(areas[0].Size().y, 420);
    // Between 490 and 520 wide, so the corners may cost this band less than 15 pixels on either
    // side.
    EXPECT_GT(areas[0].Size().x, 490);
    EXPECT_EQ(areas[1].Size().x, 520);
    EXPECT_GT(areas[1].Size().y, 390);

    // The same frame over a world of another colour differs only outside.
    const engine::Bitmap before = driver.Capture();
    engine::Camera::Main()->SetClearColor(engine::Color{0.9f, 0.1f, 0.4f, 1});
    driver.Step();
    const engine::Bitmap after = driver.Capture();
    const int height = before.Size().y;
    int differing = 0;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < before.Size().x; ++x) {
            // Bitmap rows count down from the top while areas count up from the bottom, so y is
            // turned over. The half pixel tests the centre: in a frame 720 high, row 0 is at 719.5
            // and row 719 at 0.5.
            const bool inside = std::ranges::any_of(
                areas, [&](const engine::Rect& area) { return area.Contains({x + 0.5f, height - row - 0.5f}); });
            if (before.At(x, row) != after.At(x, row)) {
                ++differing;
                ASSERT_FALSE(inside) << "at " << x << ", " << row << " from the top";
            }
        }
    EXPECT_GT(differing, 0) << "the world shows around the panel";

    // It closes at the end of the frame that it asked in, and hides nothing in the next.
    manager->OpenPanels()[0]->Close();
    driver.Step(2);
    EXPECT_TRUE(manager->HiddenAreas().empty());
}

TEST_F(ViewManagerTest, EachModelHasARowAndARepeatedIdShowsRed)
{
    int loaded = 0;
    LampPanel& panel = *EditorViewManager::ShowPanel<LampPanel>(EDITOR_PANELS::EditLightPanel);
    panel.AllContainersLoaded = [&] { ++loaded; };
    panel.UpdateContainers(Lamps({"A", "B", "A"}));
    ASSERT_EQ(panel.Containers().size(), 3);
    EXPECT_FALSE(panel.Containers()[0]->HasRepeatedId());
    EXPECT_FALSE(panel.Containers()[1]->HasRepeatedId());
    // The first holder of an id stays plain and the later one is marked. In the widget map the
    // later one is A#2, which keeps the two Delete buttons apart.
    EXPECT_TRUE(panel.Containers()[2]->HasRepeatedId());
    EXPECT_EQ(loaded, 1);
    driver.Step(2);
    EXPECT_NE(map.Find("EditLightPanel/A/Delete"), nullptr);
    EXPECT_NE(map.Find("EditLightPanel/A#2/Delete"), nullptr);
    driver.Screenshot("editor_list_repeated_id");

    panel.UpdateContainers({});
    EXPECT_TRUE(panel.Containers().empty());
    EXPECT_EQ(loaded, 1) << "an empty list raises nothing";
}

TEST_F(ViewManagerTest, TheSecondOfTwoModelsOfOneIdCanBeDeletedByItsRow)
{
    LampPanel& panel = ShowLamps({"A", "B", "A"});
    // A shared pointer of the test's own keeps the deleted model alive, so the count below can't
    // be misled by another model at the same address.
    const LampPtr second = panel.lamps[2];
    Click("EditLightPanel/A#2/Delete");
    ASSERT_EQ(panel.lamps.size(), 2);
    EXPECT_EQ(std::ranges::count(panel.lamps, second), 0) << "the row deletes its own model";
    EXPECT_EQ(panel.Containers().size(), 2);
    driver.Step();
    EXPECT_EQ(map.Find("EditLightPanel/A#2/Delete"), nullptr);
}

TEST_F(ViewManagerTest, RowsAreFoundByIdIgnoringCaseAndDeletedOnlyForTheSameModel)
{
    // The search text may stand anywhere in the id: "lamp" finds Lamp_1 and big_LAMP but not
    // Light_2. The last model has no id and is left out even by an empty search, which gives 3 of
    // 4.
    const std::vector<LampPtr> lamps = Lamps({"Lamp_1", "Light_2", "big_LAMP", ""});
    std::vector<std::string> kept;
    for (const LampPtr& lamp : LampPanel::FilterContainers(lamps, "lamp"))
        kept.push_back(lamp->ID);
    EXPECT_EQ(kept, (std::vector<std::string>{"Lamp_1", "big_LAMP"}));
    EXPECT_EQ(LampPanel::FilterContainers(lamps, "").size(), 3) << "a model without an id is left out";

    LampPanel& panel = ShowLamps({"Lamp_1", "Light_2"});
    // Equal in content but at another address, so DeleteContainer finds no row for it and both
    // rows stay.
    const LampModel copy = *panel.lamps[0];
    panel.DeleteContainer(&copy);
    EXPECT_EQ(panel.Containers().size(), 2);
    panel.DeleteContainer(panel.lamps[0].get());
    ASSERT_EQ(panel.Containers().size(), 1);
    EXPECT_EQ(panel.Containers()[0]->Caption(), "Light_2");
}

} // namespace
} // namespace editor
