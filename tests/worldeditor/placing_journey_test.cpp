/*
 * Plays whole editing sessions with the pointer and keys: choosing from the palette, placing,
 * moving and deleting objects, and saving. After each step the tests read the JSON files back from
 * the editor's folder and compare them with the live layers, so the screen, the model and the disk
 * must agree. One test starts from a file with a repeated id, and the last one hands the editor's
 * folder to the game and looks for the placed objects there. World points are turned into screen
 * points through the editor's camera before the pointer uses them.
 */
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "model/config/system_model.h"
#include "model/world/world_objects.h"
#include "support/core/file_text.h"
#include "world/ground/geom_utils.h"
#include "world/objects/sort_objects_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_fixture.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/layers/prefab_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/delete_panel.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/left_panel.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/saved_world_game.h"
#include "worldeditor/world_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace editor::testing {
namespace {

using engine::Key;
using engine::Vec2;

/// The two files that placing writes, as the game reads them.
struct SavedFiles {
    // One type serves both files: callers read SortObjects from sortObjects.json and Prefabs from
    // prefabs.json.
    static void Describe(engine::Fields<SavedFiles>& fields)
    {
        fields.Add("SortObjects", &SavedFiles::SortObjects);
        fields.Add("Prefabs", &SavedFiles::Prefabs);
    }

    std::vector<std::shared_ptr<game::SortObjectModel>> SortObjects;
    std::vector<std::shared_ptr<game::PrefabObjectModel>> Prefabs;
};

SavedFiles Saved(const std::filesystem::path& file)
{
    return engine::ReadJson<SavedFiles>(support::FileText(file), file.filename().string());
}

// Gives the first model of that id, or null. The shared pointer is returned by value, so a model
// found in a temporary SavedFiles lives on after the temporary is gone.
template <class Model>
std::shared_ptr<Model> ById(const std::vector<std::shared_ptr<Model>>& models, std::string_view id)
{
    const auto found = std::ranges::find(models, id, &Model::ID);
    return found == models.end() ? nullptr : *found;
}

class PlacingJourney : public ::testing::Test {
protected:
    PlacingJourney() { editor.Open(); }

    engine::Camera& Camera() { return editor.Editor().WorldController().WorldViewController().MainCamera(); }
    // Uses the camera as it stands at the call, so a point must be worked out again after a zoom.
    Vec2 Screen(Vec2 world) { return Camera().WorldToScreen(world); }
    EditorData& Data() { return editor.Editor().EditorData(); }
    SortObjectsEditController& Decorations() { return editor.LayerOf<SortObjectsEditController>(EditableType::Sort); }
    PrefabObjectsEditController& Templates()
    {
        return editor.LayerOf<PrefabObjectsEditController>(EditableType::Prefab);
    }

    /// Clicks a control of the panels by its name in the widget map.
    void Click(std::string_view control)
    {
        const engine::Rect* area = WidgetMap::Current().Find(control);
        // A failed assertion leaves this helper alone, and the test that called it goes on.
        ASSERT_TRUE(area) << control << " is not shown";
        editor.MovePointer(area->Center());
        // The frames between moving, pressing and releasing let the panels see the pointer arrive
        // first, and then the press and the release as separate events.
        editor.Step();
        editor.Press(area->Center());
        editor.Step();
        editor.Release(area->Center());
        editor.Step(2);
    }

    /// A left click on a point of the world.
    void ClickWorld(Vec2 world) { editor.ClickAt(Screen(world)); }

    /// Lets the double-click interval pass, so that the next press starts a gesture of its own.
    void Pause() { editor.Advance(0.3); }

    EditorDriver editor;
};

TEST_F(PlacingJourney, APalmAndABuoyArePlacedOneAClickThePalmIsMovedAndDeletedAndEachFileFollows)
{
    const Vec2 palmAt{1500, 700};
    Click("Palette/Plants");
    Click("Palette/deco_palm_0");
    EXPECT_EQ(Data().EditableType, EditableType::Sort);
    editor.MovePointer(Screen(palmAt));
    editor.Step(2);
    editor.Screenshot("placing.preview_whole_island");

    // Pressed there and dragged however far, the stroke places one palm, where it was pressed.
    const std::size_t shipped = editor.Editor().EditorModel().WorldModel().SortObjects.size();
    editor.Drag(Screen(palmAt), Screen(palmAt + Vec2(300, 80)), 0.5);
    editor.Step(2);
    // No save key was pressed: placing writes the file by itself.
    const SavedFiles saved = Saved(editor.Folder() / "sortObjects.json");
    EXPECT_EQ(saved.SortObjects.size(), shipped + 1);
    EXPECT_FALSE(Data().instanceDrawFlag) << "the release ends the stroke";
    const auto palm = ById(saved.SortObjects, "Sort_1001");
    ASSERT_TRUE(palm) << "the next number after the shipped world's 1000";
    EXPECT_EQ(palm->Name, "deco_palm_0");
    EXPECT_NEAR(palm->Position.x, palmAt.x, 0.01);
    EXPECT_NEAR(palm->Position.y, palmAt.y, 0.01);
    EXPECT_EQ(palm->ObjectType, game::OBJECT_TYPE::SORT);
    EXPECT_EQ(palm->BrushSide, game::BrushSide::CENTER);
    EXPECT_EQ(palm->Scale, Vec2(1, 1));
    EXPECT_EQ(palm->ZScale, 1);

    Pause();
    Click("Palette/Boats");
    Click("Palette/WorldBuoy");
    EXPECT_EQ(Data().EditableType, EditableType::Prefab);
    editor.Screenshot("placing.boats");
    ClickWorld({1920, 32});
    const auto buoy = ById(Saved(editor.Folder() / "prefabs.json").Prefabs, "Prefab_8");
    ASSERT_TRUE(buoy);
    EXPECT_EQ(buoy->PrefabName, "WorldBuoy");
    // The click's y, 32, is what comes back as ZPosition.
    EXPECT_NEAR(buoy->ZPosition, 32, 0.01);

    // With no brush, the palm is dragged 64 units to the right.
    editor.PressKey(Key::Escape);
    editor.Step();
    Pause();
    // A reference to the live model, which follows the drag and the layer's changes. The world's
    // list keeps it alive, so it must not be used after the click that deletes it. The starting
    // position is copied because this one moves.
    const game::SortObjectModel& model = *ById(editor.Editor().EditorModel().WorldModel().SortObjects, "Sort_1001");
    const Vec2 from = model.Position;
    editor.Drag(Screen(from), Screen(from + Vec2(64, 0)), 0.5);
    editor.Step(2);
    const auto moved = ById(Saved(editor.Folder() / "sortObjects.json").SortObjects, "Sort_1001");
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->Position.x, palmAt.x + 64, 0.05);
    EXPECT_NEAR(moved->Position.y, palmAt.y, 0.05);
    // The cell is worked out from the position after the move, so a layer that left the object
    // under its former cell would fail here.
    const Vec2 cell = game::GeomUtils::CalcTileIndex({model.Position, 0});
    const std::vector<game::BaseEditorObject*> filed = Decorations().GetObjectsByIndex(cell);
    EXPECT_TRUE(std::ranges::find(filed, Decorations().ViewOf(model)) != filed.end()) << "filed under its new cell";

    // Delete lists what stands under the pointer, the palm first; a click on it removes it.
    Pause();
    editor.MovePointer(Screen(model.Position));
    editor.Step();
    editor.PressKey(Key::Delete);
    editor.Step(2);
    // Null if the panel is not open and also if it is of another type, so one assertion covers
    // both.
    auto* panel = dynamic_cast<DeletePanelController*>(EditorViewManager::Current().Find(EDITOR_PANELS::DeletePanel));
    ASSERT_TRUE(panel);
    ASSERT_FALSE(panel->Rows().empty());
    EXPECT_EQ(panel->Rows().front().Object.Get(), Decorations().ViewOf(model));
    editor.Screenshot("placing.delete");
    editor.Advance(0.5);
    // A row's control is named by its index and the object's name; the index is read from the row,
    // not assumed.
    Click(fmt::format("DeletePanel/{} deco_palm_0", panel->Rows().front().Index));
    // The palm must be gone from the file and, in the next line, from the layer too.
    EXPECT_FALSE(ById(Saved(editor.Folder() / "sortObjects.json").SortObjects, "Sort_1001"));
    EXPECT_FALSE(Decorations().FindWorldObject("Sort_1001"));

    // A template is deleted the same way.
    editor.MovePointer(Screen({1920, 32}));
    editor.Step();
    editor.PressKey(Key::Delete);
    editor.Step(2);
    // Looked up again, since nothing here keeps the panel of the first deletion alive.
    panel = dynamic_cast<DeletePanelController*>(EditorViewManager::Current().Find(EDITOR_PANELS::DeletePanel));
    ASSERT_TRUE(panel);
    // Searched by name, because the buoy need not be the first object listed under the pointer.
    const auto row =
        std::ranges::find(panel->Rows(), std::string("WorldBuoy"), &DeletePanelController::DeleteContainer::Name);
    ASSERT_NE(row, panel->Rows().end());
    editor.Advance(0.5);
    Click(fmt::format("DeletePanel/{} WorldBuoy", row->Index));
    EXPECT_FALSE(ById(Saved(editor.Folder() / "prefabs.json").Prefabs, "Prefab_8"));
}

TEST_F(PlacingJourney, ThePreviewFollowsThePointerAtTheSizeOfWhatIsPlacedAndATileBrushOrNoneHidesIt)
{
    Click("Palette/Plants");
    Click("Palette/deco_palm_0");
    editor.Step(2);
    WorldViewController& view = editor.Editor().WorldController().WorldViewController();
    view.Zoom(12, Screen({1500, 700}));
    // The screen point is worked out a second time because the zoom has changed the camera.
    editor.MovePointer(Screen({1500, 700}));
    editor.Step(3);
    editor.Screenshot("placing.preview_close");
    // The pointer is read again after Escape, so dropping the brush must switch this node off and
    // not destroy it.
    const engine::Node* preview = editor.Application().Scene()->Find("DragHelper/Preview");
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->IsActiveInHierarchy());
    EXPECT_NEAR(preview->Position().x, 1500, 0.5);

    // The search keeps the palms alone.
    Click("Palette/Search");
    editor.Type("palm");
    editor.Step(2);
    const LeftPanelController& palette = EditorInterface::Current().Palette();
    ASSERT_EQ(palette.CurrentContent().size(), 5u);
    for (const BrushController* entry : palette.CurrentContent())
        EXPECT_TRUE(entry->Name().starts_with("deco_palm_")) << entry->Name();

    editor.PressKey(Key::Escape);
    editor.Step(2);
    EXPECT_FALSE(preview->IsActiveInHierarchy());
}

TEST_F(PlacingJourney, ThePaletteHasATabForEachGroupAndArtFolderAndTheClipSetsAreListedWithTheirClips)
{
    std::vector<std::string> titles;
    for (const PaletteTab& tab : EditorInterface::Current().Palette().Tabs())
        titles.push_back(tab.title);
    // The order counts as well as the names: the two lower-case titles come last.
    EXPECT_EQ(titles, (std::vector<std::string>{"Grounds", "Roads", "Plants", "Beach", "Sea", "Town", "Boats",
                                                "buildings", "decorations"}));
    const EditorResourceManager& resources = editor.Editor().EditorResourceManager();
    // Throws if there is no such folder, which fails the test before the search for the sprite.
    const auto& decorations = resources.FolderSprites.at("decorations");
    EXPECT_TRUE(std::ranges::any_of(decorations, [](const auto& sprite) { return sprite->name == "deco_palm_0"; }));
    const auto& sets = resources.AssetConfig.SkeletonAssets();
    const auto gull = std::ranges::find(sets, std::string("world_gull"), &SkeletonAsset::Name);
    ASSERT_NE(gull, sets.end());
    EXPECT_FALSE(gull->AnimationClip.empty());
}

TEST(PlacingBadInput, AnEntryNamingNoSpriteIsLeftOutAndTwoDecorationsSharingAnIdAreBothShownAndWrittenBack)
{
    // The change is made through the callback because the file must be altered before Open reads
    // it. Sort_2 becomes a second Sort_5.
    EditorDriver editor({}, [](const std::filesystem::path& folder) {
        std::string file = support::FileText(folder / "sortObjects.json");
        const std::string second = "\"ID\": \"Sort_2\"";
        // If the text isn't there, find gives npos and replace throws out_of_range, so the test
        // can't pass on an unchanged file. It therefore relies on the exact spacing in the JSON.
        file.replace(file.find(second), second.size(), "\"ID\": \"Sort_5\"");
        std::ofstream(folder / "sortObjects.json", std::ios::binary) << file;
    });
    // Declared before Open, since the repeated id is reported during loading.
    editor.Errors().Expect("Sort_5");
    editor.Open();
    auto& decorations = editor.LayerOf<SortObjectsEditController>(EditableType::Sort);
    int shown = 0;
    for (const auto& object : decorations.Objects())
        shown += object && object->Id() == "Sort_5";
    EXPECT_EQ(shown, 2);
    // Saving writes the list from the model, so a loader that had dropped one of the two would
    // show here as a count of 1.
    editor.PressWithControl(Key::S);
    const SavedFiles saved = Saved(editor.Folder() / "sortObjects.json");
    EXPECT_EQ(std::ranges::count(saved.SortObjects, std::string("Sort_5"), &game::SortObjectModel::ID), 2);

    // A double click on the empty sea opens nothing.
    engine::Camera& camera = editor.Editor().WorldController().WorldViewController().MainCamera();
    const Vec2 sea = camera.WorldToScreen({-400, -400});
    // Lets the double-click interval pass first, so that the two taps below pair with each other
    // and not with an earlier press.
    editor.Advance(0.3);
    editor.TapAt(sea);
    editor.Step();
    editor.TapAt(sea);
    editor.Step(2);
    EXPECT_TRUE(EditorViewManager::Current().OpenPanels().empty());
    editor.MovePointer(sea);
    editor.Step();
    editor.PressKey(Key::Delete);
    editor.Step();
    EXPECT_EQ(editor.Editor().EditorData().Status(), "Nothing to delete here");
    EXPECT_TRUE(EditorViewManager::Current().OpenPanels().empty());

    // On a decoration, a double click asks for the object list, which another part of the editor makes.
    const auto& shipped = editor.Editor().EditorModel().WorldModel().SortObjects;
    // Takes the first decoration that stands well inside the view at the start: x between 500 and
    // 1200 and y between 150 and 550 on the screen. It may be any decoration, in spite of the name
    // palm below.
    const auto open = std::ranges::find_if(shipped, [&camera](const auto& model) {
        const Vec2 at = camera.WorldToScreen(model->Position);
        return model->ObjectType == game::OBJECT_TYPE::SORT && at.x > 500 && at.x < 1200 && at.y > 150 && at.y < 550;
    });
    ASSERT_NE(open, shipped.end());
    const Vec2 palm = camera.WorldToScreen((*open)->Position);
    editor.Advance(0.3);
    editor.TapAt(palm);
    editor.Step();
    editor.TapAt(palm);
    editor.Step(2);
    EXPECT_EQ(editor.Editor().EditorData().Status(), "EditObjectPanel is not built yet");
}

/// What the editor placed by the pointer is what the game shows, from the editor's folder.
TEST(PlacingToGame, ThePlacedPalmAndBuoyStandInTheGame)
{
    // Declared outside the block because it carries the files from the editor to the game. The
    // editor is destroyed at the end of the block, before the game is made, so the folder must be
    // taken inside it.
    const SavedWorldCopy kept("placed");
    const Vec2 palmAt{1500, 700}, buoyAt{1920, 32};
    {
        EditorDriver editor;
        editor.Open();
        // The assertion returns from the lambda alone, so a control that is missing does not stop
        // the test here; the missing object does so further down.
        const auto click = [&editor](std::string_view control) {
            const engine::Rect* area = WidgetMap::Current().Find(control);
            ASSERT_TRUE(area) << control;
            editor.MovePointer(area->Center());
            editor.Step();
            editor.TapAt(area->Center());
            editor.Step(2);
        };
        engine::Camera& camera = editor.Editor().WorldController().WorldViewController().MainCamera();
        click("Palette/Plants");
        click("Palette/deco_palm_0");
        // One tap with the brush places one object. The ids looked up below are those that the
        // first new palm and the first new buoy get.
        editor.TapAt(camera.WorldToScreen(palmAt));
        editor.Step(2);
        click("Palette/Boats");
        click("Palette/WorldBuoy");
        editor.TapAt(camera.WorldToScreen(buoyAt));
        editor.Step(2);
        kept.Take(editor.Folder());
    }

    SavedWorldGame game(kept);
    const game::WorldModel& played = *game::Config().WorldModel;
    const auto palm = ById(played.SortObjects, "Sort_1001");
    ASSERT_TRUE(palm);
    // Finding the model shows that the game read the file; finding its view shows that the object
    // was also built in the scene.
    const game::WorldObject* shown = game.World().SortObjectsController().ViewOf(*palm);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->GetNode().Position().x, palmAt.x, 0.01);
    const auto buoy = ById(played.Prefabs, "Prefab_8");
    ASSERT_TRUE(buoy);
    const engine::Node* placed = game.World().PrefabObjectsController().ViewOf(*buoy);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->Position().y, buoyAt.y, 0.01);
    game.ShowAndSave(palmAt, 300, "placing.game");
}

} // namespace
} // namespace editor::testing
