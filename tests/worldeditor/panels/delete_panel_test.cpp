/*
 * Drives the delete, set-name and copy panels by pointer, keys and direct handler calls, then
 * checks palette tabs built from configured groups. A panel test shows a panel through the
 * manager, gives it a callback that records what it receives, steps frames so that its controls
 * can be found by name, and compares the record with the clicks made. The palette test draws
 * nothing: it gives ObjectTabs stub sources and counts the icons requested.
 */
#include "worldeditor/panels/delete_panel.h"

#include "panel_fixture.h"

#include "engine/scene/node.h"
#include "world/objects/world_object.h"
#include "worldeditor/panels/palette_data.h"

namespace editor {
namespace {

class SmallPanels : public PanelFixture {
protected:
    // The base constructor has already created the manager, so it can be dereferenced here, and
    // registration precedes the tests' ShowPanel calls.
    SmallPanels() { RegisterDeleteAndNamePanels(*manager); }

    // The scene tree owns the object and the returned pointer only borrows it. AddChild gets the
    // name first because the last use moves it away.
    game::BaseEditorObject* Object(std::string name)
    {
        auto& object = driver.Root().AddChild(name).Add<game::BaseEditorObject>();
        object.SetName(std::move(name));
        return &object;
    }

    bool IsOpen(EDITOR_PANELS kind) const { return manager->Find(kind) != nullptr; }
};

TEST_F(SmallPanels, DeleteRowsNumberOnAcrossCallsEachDeletesItsOwnAndTheLastClosesThePanel)
{
    auto* panel = EditorViewManager::ShowPanel<DeletePanelController>(EDITOR_PANELS::DeletePanel);
    ASSERT_TRUE(panel);
    std::vector<std::string> deleted;
    // The callback records the name and leaves the object in the scene, so the pointers below stay
    // valid after their rows are gone.
    panel->DeleteObject = [&deleted](game::BaseEditorObject& object) { deleted.push_back(object.ObjectName()); };
    game::BaseEditorObject* first[] = {Object("palm"), Object("bush")};
    game::BaseEditorObject* second[] = {Object("boat"), Object("rock")};
    panel->AddObjectForDelete(first);
    panel->AddObjectForDelete(second);
    driver.Step(2);
    std::vector<int> numbers;
    for (const auto& row : panel->Rows())
        numbers.push_back(row.Index);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3}));

    Click("DeletePanel/2 boat");
    EXPECT_EQ(deleted, (std::vector<std::string>{"boat"}));
    // Rows 0, 1 and 3 remain, so position 2 now holds number 3.
    ASSERT_EQ(panel->Rows().size(), 3u);
    EXPECT_EQ(panel->Rows()[2].Index, 3) << "the others keep their numbers";
    // Taken as a position, 2 would delete rock; it is matched against the row numbers instead, and
    // number 2 is gone.
    panel->handler_deleteClick(2);
    EXPECT_EQ(deleted.size(), 1u) << "a number of no row deletes nothing";

    for (int index : {0, 1})
        panel->handler_deleteClick(index);
    driver.Step();
    EXPECT_TRUE(IsOpen(EDITOR_PANELS::DeletePanel));
    Click("DeletePanel/3 rock");
    driver.Step();
    EXPECT_EQ(deleted, (std::vector<std::string>{"boat", "palm", "bush", "rock"}));
    EXPECT_FALSE(IsOpen(EDITOR_PANELS::DeletePanel)) << "it closes with its last row";
}

TEST_F(SmallPanels, ANameIsHandedBackOnlyWhenConfirmedAndARefusalKeepsThePanelAndItsText)
{
    std::vector<std::string> asked;
    auto* name = EditorViewManager::ShowPanel<SetNamePanelController>(EDITOR_PANELS::SetNamePanel);
    ASSERT_TRUE(name);
    // The result decides what becomes of the panel: false refuses the name and leaves it open,
    // true lets it close.
    name->Init([&asked](const std::string& text) {
        asked.push_back(text);
        return text != "house1";
    });
    driver.Step(2);
    TypeInto("SetNamePanel/Name", "house1");
    // Enter and the click after it must ask once in total, so the key in the field does not
    // confirm by itself.
    driver.PressKey(engine::Key::Enter);
    driver.Step();
    Click("SetNamePanel/Create");
    EXPECT_EQ(asked, (std::vector<std::string>{"house1"}));
    EXPECT_TRUE(IsOpen(EDITOR_PANELS::SetNamePanel)) << "a refused name keeps it open";
    EXPECT_EQ(name->Text(), "house1");
    name->Text() = "house2";
    name->Handler_Create();
    driver.Step();
    EXPECT_FALSE(IsOpen(EDITOR_PANELS::SetNamePanel));

    // The copy panel hands back its offered name unedited; closing either calls nothing.
    auto* copy = EditorViewManager::ShowPanel<CopyPanelController>(EDITOR_PANELS::CopyPanel);
    ASSERT_TRUE(copy);
    copy->Init("KO_house1_copy", [&asked](const std::string& text) {
        asked.push_back(text);
        return true;
    });
    driver.Step(2);
    Click("CopyPanel/Copy");
    EXPECT_EQ(asked.back(), "KO_house1_copy");
    EXPECT_FALSE(IsOpen(EDITOR_PANELS::CopyPanel));
    auto* closed = EditorViewManager::ShowPanel<CopyPanelController>(EDITOR_PANELS::CopyPanel);
    closed->Init("KO_x", [&asked](const std::string& text) {
        asked.push_back(text);
        return true;
    });
    // Closing without the button must not reach the callback, which leaves three names: house1,
    // house2 and KO_house1_copy.
    closed->Close();
    driver.Step();
    EXPECT_EQ(asked.size(), 3u);
}

TEST(PaletteGroups, EntriesNamingNoSpriteOrTemplateAreLeftOutWithALineEachAndTemplateIconsComeOnce)
{
    support::EngineDriver driver;
    PaletteGroups groups;
    groups.WorldEditorObjects = {{.Name = "Plants",
                                  .objects = {{"deco_palm_0", game::OBJECT_TYPE::SORT},
                                              {"deco_unicorn_0", game::OBJECT_TYPE::SORT},
                                              {"deco_flowers_0", game::OBJECT_TYPE::UNDER}}}};
    groups.WorldEditorPrefabObjects = {
        {.Name = "Boats", .PrefabObjects = {{"WorldBuoy"}, {"WorldNowhere"}}, .PrefabMovieBooth = "PaletteBooth"}};
    int rendered = 0;
    const PaletteSources sources{
        .sprite = [](const std::string& name) -> engine::SpritePtr {
            if (name == "deco_unicorn_0")
                return nullptr;
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            return sprite;
        },
        .hasTemplate = [](const std::string& name) { return name != "WorldNowhere"; },
        .icon = [&rendered](const std::string&, const std::string& prefab) -> engine::SpritePtr {
            ++rendered;
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = prefab;
            return sprite;
        },
    };
    std::vector<PaletteTab> tabs = ObjectTabs(groups, sources);
    ASSERT_EQ(tabs.size(), 2u);
    ASSERT_EQ(tabs[0].entries.size(), 2u);
    // deco_unicorn_0 has no sprite and drops out, so deco_flowers_0 moves from position 2 to 1 and
    // keeps its own object type.
    EXPECT_EQ(tabs[0].entries[1].Brush().objectType, game::OBJECT_TYPE::UNDER);
    EXPECT_EQ(tabs[0].entries[1].Brush().type, EditableType::Sort);

    LeftPanelController palette(std::move(tabs));
    EXPECT_EQ(rendered, 0) << "not before the tab shows";
    // The first visit to tab 1 renders the WorldBuoy icon and the second reuses it. WorldNowhere
    // has no template, so no icon is requested for it and the count stays 1.
    palette.updateContent(1);
    palette.updateContent(0);
    palette.updateContent(1);
    EXPECT_EQ(rendered, 1);
    ASSERT_EQ(palette.CurrentContent().size(), 1u);
    EXPECT_EQ(palette.CurrentContent()[0]->Brush().type, EditableType::Prefab);
    EXPECT_EQ(palette.CurrentContent()[0]->Icon()->name, "WorldBuoy");
}

} // namespace
} // namespace editor
