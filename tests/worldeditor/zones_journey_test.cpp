/*
 * Drives the whole editor by keys, pointer and panel buttons through the work on lock zones and
 * builder zones, then checks the document, the scene and the files on disk. The ZonesJourney tests
 * share a fixture with an open editor; the others make a driver of their own, whose callback puts
 * files into the world folder before the editor reads it. Clicks go from a cell or a world
 * position through the camera to the screen, so the camera has to be in place first. Opening or
 * cropping builds the world anew over several frames, and views are read after waiting for that.
 */
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/world/world_files.h"
#include "model/world/world_objects.h"
#include "support/core/file_text.h"
#include "world/ground/geom_utils.h"
#include "world/objects/world_object.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/builders_zone_edit_controller.h"
#include "worldeditor/layers/light_edit_controller.h"
#include "worldeditor/layers/lock_edit_zone_controller.h"
#include "worldeditor/layers/object_filter.h"
#include "worldeditor/layers/prefab_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/build_world_panel.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_folder.h"
#include "worldeditor/world_view_controller.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

namespace editor::testing {
namespace {

namespace fs = std::filesystem;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

class ZonesJourney : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each starts with a freshly opened editor
    // and no edits from the one before.
    ZonesJourney() { editor.Open(); }

    IEditorSystemController& System() { return editor.Editor(); }
    game::WorldModel& Document() { return System().EditorModel().WorldModel(); }
    engine::Camera& Camera() { return System().WorldController().WorldViewController().MainCamera(); }
    engine::Node& Container(std::string_view name)
    {
        return System().WorldEditorController().BuildController().Container(name);
    }
    LockeEditZoneController& Locks() { return editor.LayerOf<LockeEditZoneController>(EditableType::LockZone); }
    BuildersZoneEditController& Builders()
    {
        return editor.LayerOf<BuildersZoneEditController>(EditableType::BuilderZone);
    }

    /// Looks at the cell closely, in the middle of the screen, and answers where it is on the screen.
    Vec2 LookAt(Vec2 cell)
    {
        // The height of the camera is kept and only its place over the ground changes. The screen
        // point is worked out last, since it depends on where the camera now stands.
        const Vec3 at = game::GeomUtils::GetTargetPosition(cell);
        Camera().SetSize(300);
        Camera().GetNode().SetPosition({at.x, at.y, Camera().GetNode().Position().z});
        editor.Step();
        return Screen(cell);
    }
    // Holds only as long as the camera stays put; a point taken before LookAt is stale after it.
    Vec2 Screen(Vec2 cell) { return Camera().WorldToScreen(Vec2(game::GeomUtils::GetTargetPosition(cell))); }

    /// A stroke of the left button through the cells' middles, a frame at each.
    void Stroke(const std::vector<Vec2>& cells)
    {
        // The first cell is met twice, by the press and by the first move, so the layer has to
        // take a cell once however often the pointer comes to it. `cells` must not be empty.
        editor.Press(Screen(cells.front()));
        editor.Step();
        for (const Vec2 cell : cells) {
            editor.MovePointer(Screen(cell));
            editor.Step();
        }
        editor.Release(Screen(cells.back()));
        editor.Step();
    }
    /// Steps until the world built anew stands to its last layer.
    void WaitForTheBuild()
    {
        // Filled tiles serve as the sign that the build is done. The frame before the wait lets
        // the build begin, as the tiles of the old world could otherwise end the wait at once; the
        // wait gives up after 60.
        auto& tiles = editor.LayerOf<TileEditController>(EditableType::Tile);
        editor.Step();
        editor.WaitUntil([&] { return !tiles.Tiles().empty(); }, 60);
        editor.Step();
    }

    /// A click on a control of the panels, where the widget map says it lies.
    void Click(const std::string& control)
    {
        // Null when the panel does not show the control. The fatal assertion leaves this helper
        // only, so the test itself runs on after a failed click.
        const engine::Rect* at = WidgetMap::Current().Find(control);
        ASSERT_TRUE(at) << control << " is not shown";
        editor.TapAt(at->Center());
        editor.Step(2);
    }

    void RightClick(Vec2 cell)
    {
        // Press and release go to the engine as separate events with a frame after each, so that
        // the editor sees the button down in one frame and up in a later one.
        editor.GetEngine().Handle(engine::MouseButtonChanged{Screen(cell), engine::MouseButton::Right, true});
        editor.Step();
        editor.GetEngine().Handle(engine::MouseButtonChanged{Screen(cell), engine::MouseButton::Right, false});
        editor.Step();
    }

    /// Three cells of ground side by side in a row, none in the zone, with nothing in the other lists on them.
    std::vector<Vec2> FreeRun(const game::LockZoneModel& zone)
    {
        // A sorted set makes the search go by x and then y, so the same world gives the same run
        // each time.
        std::set<std::pair<int, int>> ground;
        for (const auto& tile : Document().Tiles)
            ground.insert({int(tile->IndexSource.x), int(tile->IndexSource.y)});
        const std::set<std::string> taken(zone.TilesIds.begin(), zone.TilesIds.end());
        for (const auto& [x, y] : ground) {
            std::vector<Vec2> run;
            // Keeps those of the cells x, x + 1 and x + 2 that are ground and outside the zone;
            // the run counts only if all three pass.
            for (int i = 0; i < 3; ++i)
                if (ground.contains({x + i, y}) && !taken.contains(fmt::format("{}_{}", x + i, y)))
                    run.emplace_back(x + i, y);
            // The cell to the left must be outside the zone as well. If the zone holds 9_4, the
            // run 10_4 to 12_4 is passed over although its own cells are free.
            if (run.size() == 3 && !taken.contains(fmt::format("{}_{}", x - 1, y)))
                return run;
        }
        // Empty when no run fits, so a caller checks the size before it uses the cells.
        return {};
    }

    EditorDriver editor;
};

TEST_F(ZonesJourney, ControlLShowsEveryLockZoneWithItsCloudsAndControlF10HidesTheClouds)
{
    // The expected numbers are added up from the document, so they follow the shipped zones.
    std::size_t cells = 0, clouds = 0;
    for (const auto& zone : *Document().LockZones) {
        cells += zone->TilesIds.size();
        clouds += zone->LockZoneDecorModels.size();
    }
    ASSERT_EQ(Document().LockZones->size(), 4u);
    EXPECT_FALSE(Container("Lock Zone Tiles").IsActiveSelf()) << "hidden until shown";
    const std::string before = support::FileText(editor.Folder() / "lockZones.json");

    editor.PressWithControl(Key::L);
    EXPECT_TRUE(Container("Lock Zone Tiles").IsActiveSelf());
    EXPECT_EQ(Locks().MarkedCells(), cells);
    EXPECT_EQ(Locks().ShownClouds(), clouds);
    editor.Screenshot("editor_lock_zones");

    // Pressed twice: the first press hides the clouds and the second brings them back, so that the
    // steps after it start with the clouds switched on.
    editor.PressWithControl(Key::F10);
    EXPECT_FALSE(Container("Lock Zone Tiles").Find("Clouds")->IsActiveSelf());
    editor.PressWithControl(Key::F10);
    editor.PressWithControl(Key::F11);
    EXPECT_FALSE(Locks().IsShowingAll()) << "showing the builder zones takes the lock zones away";
    // The builder zones are switched off, and then Ctrl+L goes on and off once more. Since
    // Ctrl+F11 had taken the lock zones away, the first of the two presses shows them and the
    // second hides them.
    editor.PressWithControl(Key::F11);
    editor.PressWithControl(Key::L);
    editor.PressWithControl(Key::L);
    EXPECT_FALSE(Container("Lock Zone Tiles").IsActiveSelf());
    EXPECT_EQ(Locks().MarkedCells(), 0u);
    // Saving the lock zones after all this switching has to give the same bytes, so none of it may
    // have reached the models.
    ASSERT_TRUE(System().SaveController().Save(SaveType::LockZones));
    EXPECT_EQ(support::FileText(editor.Folder() / "lockZones.json"), before) << "looking records nothing";
}

/// The brightness of the few pixels around a point of the screen.
int Brightness(const engine::Bitmap& frame, Vec2 screen)
{
    // Adds the three colour channels over a square of 5 by 5 pixels, so the result is a sum over
    // 25 pixels and not an average. Compare it only with another sum of the same kind.
    int sum = 0;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            // The rows of the bitmap run against the screen's y, hence the subtraction: in a frame
            // 1000 high, y = 300 is read from row 700. The point has to lie at least a few pixels
            // inside the frame, which the caller sees to by centring the lamp.
            const engine::Pixel pixel = frame.At(int(screen.x) + dx, frame.Size().y - int(screen.y) + dy);
            sum += pixel.r + pixel.g + pixel.b;
        }
    return sum;
}

// The game draws no lamp on a cell that a locked zone holds, since its glow would shine over the clouds; the editor,
// showing the zones at night, draws the island as the game does.
TEST_F(ZonesJourney, AtNightTheLockZonesShownHideTheLampsTheirCloudsCoverAsTheGameDoes)
{
    const auto click = [&](const std::string& control) {
        const engine::Rect* at = WidgetMap::Current().Find(control);
        ASSERT_TRUE(at) << control << " is not shown";
        editor.TapAt(at->Center());
        editor.Step(2);
    };
    click("TopBar/Menu");
    click("Settings/Time of day");
    click("DaytimePanel/Night");
    click("DaytimePanel/Close");
    editor.Advance(6);

    // A lamp of a path under a cloud of a zone, and one of the open island.
    editor.PressWithControl(Key::L);
    std::vector<engine::Rect> clouds;
    for (const auto* cloud : Container("Lock Zone Tiles").Find("Clouds")->GetAllInChildren<engine::SpriteRenderer>())
        clouds.push_back(cloud->WorldBounds());
    // The cells of all zones together, as "x_y" keys, so that one lookup tells whether a lamp
    // stands in any of them.
    std::set<std::string> held;
    for (const auto& zone : *Document().LockZones)
        held.insert(zone->TilesIds.begin(), zone->TilesIds.end());
    // The first fitting lamp of each kind is taken, and both stay null until one is found.
    const LightObject* covered = nullptr;
    const LightObject* open = nullptr;
    for (const LightObject* light : editor.LayerOf<LightEditController>(EditableType::Light).Views()) {
        const Vec2 at(light->GetNode().Position());
        // Lights of buildings and those of other types are passed over, so that both candidates
        // are plain lamps.
        if (light->LightModel().IsKoLight || light->LightModel().Type != "default")
            continue;
        // From the lamp's position to its cell and on to the key in which the zones list their
        // cells. A covered lamp has to pass two tests: its cell is held, and a cloud's rectangle
        // lies over its position.
        const bool inZone = held.contains(game::GeomUtils::indexToKey(game::GeomUtils::CalcTileIndex({at, 0})));
        if (inZone && !covered &&
            std::ranges::any_of(clouds, [&](const engine::Rect& cloud) { return cloud.Contains(at); }))
            covered = light;
        if (!inZone && !open)
            open = light;
    }
    ASSERT_TRUE(covered && open);

    // Whether the lamp adds to the picture: the frame with it, and the same frame with its glow put out by hand.
    const auto glows = [&](const LightObject& lamp) {
        // The camera goes to the lamp's cell, but the brightness is read at the lamp's own
        // position, which need not be the middle of the cell.
        LookAt(game::GeomUtils::CalcTileIndex(lamp.GetNode().Position()));
        const Vec2 screen = Camera().WorldToScreen(Vec2(lamp.GetNode().Position()));
        editor.Step();
        const int shown = Brightness(editor.Capture(), screen);
        auto& glow = lamp.GetNode().Require<engine::SpriteRenderer>();
        // The state is remembered and put back, because a lamp that the zones have switched off
        // has to stay off after the measurement. For such a lamp both frames are taken without the
        // glow and differ by next to nothing.
        const bool enabled = glow.IsEnabled();
        glow.SetEnabled(false);
        editor.Step();
        const int dark = Brightness(editor.Capture(), screen);
        glow.SetEnabled(enabled);
        editor.Step();
        // 25 pixels times 20 gives 500: the glow has to add more than 20 to the channel sum of a
        // pixel on average, so that small changes between two frames do not count as light.
        return shown > dark + 25 * 20;
    };
    EXPECT_FALSE(glows(*covered)) << covered->LightModel().ID << " shines over the clouds";
    LookAt(game::GeomUtils::CalcTileIndex(covered->GetNode().Position()));
    editor.Screenshot("editor_night_lock_zones");
    EXPECT_TRUE(glows(*open)) << open->LightModel().ID << ": the open island's lamps burn";

    // Hides the zones again, so the lamp that was dark above can be measured with nothing over it.
    editor.PressWithControl(Key::L);
    EXPECT_TRUE(glows(*covered)) << covered->LightModel().ID << ": lit again once the zones are hidden";

    // The lights that the name filter hides stay hidden when the zones come and go.
    const std::vector<game::BaseEditorObject*> views = System().WorldEditorController().InstantiatedObjects();
    // The filter and the zones both switch lamps off. The check after it makes sure that both
    // lamps start out hidden, without which the two presses of Ctrl+L would prove nothing.
    FilterObjectsByName(views, "palm");
    const auto shown = [](const LightObject& lamp) {
        return lamp.GetNode().Require<engine::SpriteRenderer>().IsEnabled();
    };
    ASSERT_FALSE(shown(*covered) || shown(*open));
    // Showing and then hiding the zones must put each lamp back as it was, not simply switch it
    // on.
    editor.PressWithControl(Key::L);
    editor.PressWithControl(Key::L);
    EXPECT_FALSE(shown(*covered) || shown(*open)) << "still the filter's";
    FilterObjectsByName(views, "");
    EXPECT_TRUE(shown(*covered) && shown(*open));
}

TEST_F(ZonesJourney, ALockZoneGainsCellsByADragLosesOneByARightClickAndSavesJustThat)
{
    auto& zones = *Document().LockZones;
    // Holds the model itself, so the loop at the end can tell this zone from the others by its
    // pointer.
    const auto cove = *std::ranges::find(zones, "zone_west_cove", &game::LockZoneModel::ID);
    const std::vector<std::string> cellsBefore = cove->TilesIds;
    const std::size_t cloudsBefore = cove->LockZoneDecorModels.size();
    // The zone panel's part: the zone current, shown for editing.
    System().EditorData().EditableType = EditableType::LockZone;
    System().EditorData().CurrentLockZone = Locks().GetLockZone(cove);
    Locks().BuildLockZone(false);

    const std::vector<Vec2> run = FreeRun(*cove);
    ASSERT_EQ(run.size(), 3u);
    // With the middle cell in the centre of the view, its two neighbours are on the screen as
    // well.
    LookAt(run[1]);
    Stroke(run);
    // Exactly three more, though the stroke touches its first cell twice.
    ASSERT_EQ(cove->TilesIds.size(), cellsBefore.size() + 3);
    // Takes the middle cell out again, which leaves run[0] and run[2] as the cells gained.
    RightClick(run[1]);
    editor.Screenshot("editor_lock_zone_edited");
    // Every zone shown, then hidden again: the zone being edited is marked as before.
    const std::size_t marked = Locks().MarkedCells();
    // Showing every zone marks far more than the one being edited, so hiding them has to bring
    // back the marks of that zone and not clear them all.
    editor.PressWithControl(Key::L);
    ASSERT_TRUE(Locks().IsShowingAll());
    editor.PressWithControl(Key::L);
    EXPECT_EQ(Locks().MarkedCells(), marked);

    // Except mode: a click on a palm of the zone takes it out, white.
    const std::set<std::string> cells(cove->TilesIds.begin(), cove->TilesIds.end());
    // Looks for a palm in the zone's cells, its newly drawn ones included. Entries may be empty or
    // lack a sprite or a model, so these are tested before the name and the cell are read.
    auto& decorations = editor.LayerOf<SortObjectsEditController>(EditableType::Sort);
    game::WorldObject* palm = nullptr;
    for (const auto& object : decorations.Objects())
        if (object && object->GetSpriteRenderer() && object->Model() &&
            object->Model()->Name.starts_with("deco_palm") &&
            cells.contains(game::GeomUtils::indexToKey(object->IndexSource()))) {
            palm = object.Get();
            break;
        }
    ASSERT_NE(palm, nullptr);
    // Grey is the state before the click, so white afterwards can only come from the exception.
    EXPECT_EQ(palm->GetSpriteRenderer()->GetColor(), LockeEditZoneController::ZoneGrey);
    System().EditorData().CurrentLockZone->Mode = LockZoneEditMode::Except;
    // The click goes to the middle of the sprite, which may lie over another cell than the one the
    // palm stands on; the camera therefore looks at the cell beneath that middle.
    const Vec2 onPalm = palm->GetSpriteRenderer()->WorldBounds().Center();
    LookAt(game::GeomUtils::CalcTileIndex({onPalm, 0}));
    editor.TapAt(Camera().WorldToScreen(onPalm));
    editor.Step();
    ASSERT_EQ(cove->Except.size(), 1u);
    // The check goes by the ID that the click recorded and not by `palm`, since sprites may
    // overlap and the click may have picked another object at that point.
    game::WorldObject* picked = decorations.FindWorldObject(cove->Except.front());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetSpriteRenderer()->GetColor(), LockeEditZoneController::White);
    ASSERT_TRUE(System().SaveController().Save(SaveType::LockZones));

    // A second document read from the disk, so that the comparison is with what was saved and not
    // with what the editor has in memory.
    EditorModel saved;
    OpenWorldFolder(editor.Folder(), saved);
    const auto& read = *saved.WorldModel().LockZones;
    ASSERT_EQ(read.size(), zones.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        std::vector<std::string> expected = zones[i]->TilesIds;
        if (zones[i] == cove) {
            // Added cells go to the end in the order of the stroke. With cells A, B before and a
            // run of 1, 2, 3, the file has to hold A, B, 1, 3.
            expected = cellsBefore;
            expected.push_back(game::GeomUtils::indexToKey(run[0]));
            expected.push_back(game::GeomUtils::indexToKey(run[2]));
        } else {
            EXPECT_EQ(read[i]->LockZoneDecorModels.size(), zones[i]->LockZoneDecorModels.size());
        }
        EXPECT_EQ(read[i]->TilesIds, expected) << read[i]->ID;
        EXPECT_EQ(read[i]->Except, zones[i]->Except) << read[i]->ID;
    }
    // Index 1 is the place of the cove in the list; the order of the zones is kept by the save.
    EXPECT_EQ(read[1]->LockZoneDecorModels.size(), cloudsBefore) << "opening a zone keeps its clouds";
    EXPECT_EQ(read[1]->Except.size(), 1u);
}

TEST_F(ZonesJourney, AHarbourOfFourCellsIsCroppedIntoItsFolderOpenedAloneAndSavedThere)
{
    BuildersZoneEditController& builders = Builders();
    auto harbour = std::make_shared<game::BuilderZoneModel>();
    harbour->ID = "Harbour";
    // The builder calls answer std::nullopt when they succeed and something else when they refuse,
    // here and in the tests below.
    ASSERT_EQ(builders.AddBuilderZone(harbour), std::nullopt);
    // The zone editor's part: the zone current and drawn.
    System().EditorData().EditableType = EditableType::BuilderZone;
    System().EditorData().CurrentBuilderZone = harbour;
    // The current zone is set first, and the stroke below then adds its cells to that zone.
    builders.BuildZone(harbour);

    // Four cells around the first decoration of the world.
    const std::shared_ptr<game::SortObjectModel> palm = Document().SortObjects.front();
    // The model holds a world position, so its cell is worked out; the run of four starts there,
    // which puts the decoration inside the zone to be cropped.
    const Vec2 first = game::GeomUtils::CalcTileIndex({palm->Position, 0});
    const std::vector<Vec2> cells{first, first + Vec2(1, 0), first + Vec2(2, 0), first + Vec2(3, 0)};
    LookAt(cells[1]);
    Stroke(cells);
    ASSERT_EQ(harbour->TilesIds.size(), 4u);
    EXPECT_EQ(builders.DrawnTiles(), 4u);
    editor.Screenshot("editor_builder_zone");

    // Ctrl+S with the zone editor open writes the world's files, not the zone's.
    editor.PressWithControl(Key::S);
    EXPECT_EQ(System().EditorData().Status(), "World Saved");
    EXPECT_FALSE(fs::exists(editor.Folder() / "Harbour" / "tiles.json"));

    ASSERT_EQ(builders.Crop(*harbour), std::nullopt);
    // The crop changes the world's files and loads them again, so the views and the list of
    // decorations are looked at only after the build.
    WaitForTheBuild();
    // Counts what the crop put into the folder; a temporary file left there would raise the
    // number.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(editor.Folder() / "Harbour"))
        ++files;
    EXPECT_EQ(files, 6);
    EXPECT_THAT(support::FileText(editor.Folder() / "Harbour" / "sortObjects.json"), ::testing::HasSubstr(palm->ID));
    // The closing quote ends the ID: without it, "Sort_1" would also be found in "Sort_12", and
    // the check would fail on a decoration that rightly stayed.
    EXPECT_THAT(support::FileText(editor.Folder() / "sortObjects.json"),
                ::testing::Not(::testing::HasSubstr(palm->ID + "\"")));
    EXPECT_EQ(std::ranges::count(Document().SortObjects, palm), 0);
    // The view has to go with the model, or the map would still show a decoration that the world
    // no longer holds.
    EXPECT_EQ(editor.LayerOf<SortObjectsEditController>(EditableType::Sort).FindWorldObject(palm->ID), nullptr)
        << "nor the view";
    EXPECT_EQ(builders.DrawnTiles(), 4u) << "the zone is drawn again after the reload";

    // A second crop after Ctrl+R keeps what the first moved.
    editor.PressWithControl(Key::R);
    // The palm is no longer among the world's decorations, so this crop finds nothing of it to
    // move. It has to join its result to what the folder holds, because writing the folder afresh
    // would lose the palm.
    ASSERT_EQ(builders.Crop(*harbour), std::nullopt);
    WaitForTheBuild();
    EXPECT_THAT(support::FileText(editor.Folder() / "Harbour" / "sortObjects.json"), ::testing::HasSubstr(palm->ID));

    // Ctrl+O, Harbour: the zone's files open alone, and a save goes into its folder only.
    System().EditorData().CurrentBuilderZone.reset();
    // Zone editing is ended before the panel opens: no current zone, no layer chosen, and the
    // drawing taken away.
    System().EditorData().EditableType = EditableType::Null;
    builders.DestroyZone();
    editor.PressWithControl(Key::O);
    auto* panel = dynamic_cast<BuildWorldPanel*>(EditorViewManager::Current().Find(EDITOR_PANELS::BuildWorldPanel));
    ASSERT_NE(panel, nullptr);
    editor.Step();
    editor.Screenshot("editor_build_world_panel");
    // One button for the one builder zone; the two general buttons are not in this list.
    ASSERT_EQ(panel->Buttons().size(), 1u);
    Click("BuildWorldPanel/Harbour");
    WaitForTheBuild();
    ASSERT_EQ(System().SaveController().OpenedDocument(), SaveController::Opened::Zone);
    // Searched by ID, since the document was read from the zone's folder and holds models of its
    // own, not the one behind `palm`.
    EXPECT_EQ(std::ranges::count_if(Document().SortObjects, [&](const auto& each) { return each->ID == palm->ID; }), 1);
    // Taken just before the zone is changed and saved, to show afterwards that the world's file of
    // the same name was left alone.
    const std::string worlds = support::FileText(editor.Folder() / "sortObjects.json");
    // A copy under a new ID, so the two can be told apart in the file.
    auto placed = std::make_shared<game::SortObjectModel>(*palm);
    placed->ID = "palm_in_harbour";
    Document().SortObjects.push_back(placed);
    editor.PressWithControl(Key::S);
    EXPECT_EQ(System().EditorData().Status(), "Zone Harbour Saved");
    EXPECT_THAT(support::FileText(editor.Folder() / "Harbour" / "sortObjects.json"),
                ::testing::HasSubstr("palm_in_harbour"));
    EXPECT_EQ(support::FileText(editor.Folder() / "sortObjects.json"), worlds);

    // Ctrl+O, Whole world.
    editor.PressWithControl(Key::O);
    // Looked up again, because the panel closed when Harbour was chosen and the earlier pointer
    // belongs to that one.
    panel = dynamic_cast<BuildWorldPanel*>(EditorViewManager::Current().Find(EDITOR_PANELS::BuildWorldPanel));
    ASSERT_NE(panel, nullptr);
    editor.Step();
    Click("BuildWorldPanel/Whole world");
    WaitForTheBuild();
    EXPECT_EQ(System().SaveController().OpenedDocument(), SaveController::Opened::World);
    // Back in the whole world the palm is still absent: it now lives in the zone's folder alone.
    EXPECT_EQ(std::ranges::count_if(Document().SortObjects, [&](const auto& each) { return each->ID == palm->ID; }), 0);
}

TEST_F(ZonesJourney, TheBuildWorldPanelHandsItsReceiverTheZoneChosenOrNoneForTheGeneralButtons)
{
    editor.PressWithControl(Key::O);
    auto* panel = dynamic_cast<BuildWorldPanel*>(EditorViewManager::Current().Find(EDITOR_PANELS::BuildWorldPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Buttons().empty()) << "no builder zones: only the two general buttons";
    std::vector<std::shared_ptr<game::BuilderZoneModel>> loaded;
    // Takes the place of the receiver that would open the document, so the choices are only
    // recorded and the world stays as it is.
    panel->Load = [&](std::shared_ptr<game::BuilderZoneModel> zone) { loaded.push_back(std::move(zone)); };
    panel->Handler_LoadZones();
    ASSERT_EQ(loaded.size(), 1u);
    // The general button hands over no zone. The other general button does the same further down,
    // so the receiver can tell the two apart only by BuildType.
    EXPECT_EQ(loaded.back(), nullptr);
    EXPECT_EQ(System().EditorData().BuildType, BuildType::Zones);

    auto dock = std::make_shared<game::BuilderZoneModel>();
    dock->ID = "Dock";
    ASSERT_EQ(Builders().AddBuilderZone(dock), std::nullopt);
    // The buttons are made from the list of zones in Init, so it runs again after a zone is added.
    panel->Init();
    ASSERT_EQ(panel->Buttons().size(), 1u);
    EXPECT_EQ(panel->Buttons().front().BuilderZoneModel(), dock);
    EXPECT_EQ(panel->Buttons().front().BuilderZoneModel()->ID, "Dock");
    ASSERT_TRUE(System().SaveController().Save(SaveType::BuildersZone));
    panel->Handler_LoadAll();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.back(), nullptr);
    EXPECT_EQ(System().EditorData().BuildType, BuildType::Full);
    panel->Buttons().front().Click();
    ASSERT_EQ(loaded.size(), 3u);
    // The same model that was added, not a copy, comes back through the button.
    EXPECT_EQ(loaded.back(), dock);
    EXPECT_EQ(System().EditorData().BuildType, BuildType::Zones);
    // The three choices were made on one panel with no frame between them; whether it has closed
    // is asked only after this frame.
    editor.Step();
    EXPECT_EQ(EditorViewManager::Current().Find(EDITOR_PANELS::BuildWorldPanel), nullptr) << "a choice closes it";
}

TEST(ZonesBadInput, ZonesOfBadIdsAreKeptAndNoFolderOperationIsDoneForThem)
{
    // Used as folder names, some of these would lead elsewhere: ".." is the folder above the
    // world, and "tiles.json" is one of the world's own files. The last zone is a proper one.
    EditorDriver editor({}, [](const fs::path& folder) {
        std::ofstream(folder / "builderZone.json")
            << R"({ "BuilderZoneModels" :[{"ID": ".."}, {"ID": ""}, {"ID": "a/b"}, {"ID": "tiles.json"},)"
            << R"( {"ID": "Harbour", "TilesIds": ["40_80"]}]})";
    });
    editor.Errors().Allow("No folder operation for the zone");
    editor.Errors().Allow("is not cropped");
    editor.Errors().Allow("is used 2 times");
    editor.Open();
    auto& zones = editor.Editor().EditorModel().WorldModel().BuilderZoneModels;
    ASSERT_EQ(zones.size(), 5u);
    // Remembers each file from the folder above the world downwards, since a bad ID might reach
    // out of the world folder. The lock file belongs to the running editor and is left out.
    std::map<fs::path, std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(editor.Folder().parent_path()))
        if (entry.is_regular_file() && entry.path().filename() != ".worldeditor.lock")
            before[entry.path()] = support::FileText(entry.path());

    auto& builders = editor.LayerOf<BuildersZoneEditController>(EditableType::BuilderZone);
    // The first four are the bad ids. Each of the three operations has to answer with an error and
    // leave the disk alone.
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(zones[i]->ID);
        EXPECT_NE(builders.Crop(*zones[i]), std::nullopt);
        EXPECT_NE(builders.Folders().Create(zones[i]->ID), std::nullopt);
        EXPECT_NE(builders.Folders().Delete(zones[i]->ID), std::nullopt);
    }
    // Files in a folder named Harbour are passed over, as that zone is not among those refused. A
    // file that had been deleted or emptied would differ from its remembered text.
    for (const auto& [file, text] : before)
        if (file.parent_path().filename() != "Harbour")
            EXPECT_EQ(support::FileText(file), text) << file;
    EXPECT_TRUE(fs::exists(editor.Folder() / "tiles.json"));
    ASSERT_TRUE(editor.Editor().SaveController().Save(SaveType::BuildersZone));
    EditorModel saved;
    OpenWorldFolder(editor.Folder(), saved);
    // Refusing the folder operations must not drop the zones themselves, so all five come back
    // from the saved file.
    EXPECT_EQ(saved.WorldModel().BuilderZoneModels.size(), 5u) << "a zone of a bad id is kept and written back";
}

TEST(ZonesAlone, WhatIsPlacedInAZoneOpenAloneIsNumberedPastEveryIdOfTheFolderAndACropKeepsBoth)
{
    // Harbour's folder is empty; Dock's holds a decoration and a template numbered past the world's own.
    EditorDriver editor({}, [](const fs::path& folder) {
        std::ofstream(folder / "builderZone.json") << R"({ "BuilderZoneModels" :[{"ID": "Harbour"}, {"ID": "Dock"}]})";
        fs::create_directories(folder / "Harbour");
        fs::create_directories(folder / "Dock");
        std::ofstream(folder / "Dock" / "sortObjects.json")
            << R"({ "SortObjects" :[{"Name": "deco_palm_0", "Position": {"x": 64.0, "y": 64.0}, "ID": "Sort_2000"}]})";
        std::ofstream(folder / "Dock" / "prefabs.json")
            << R"({ "Prefabs" :[{"PrefabName": "WorldBuoy", "Position": {"x": 64.0, "y": 64.0}, "ID": "Prefab_3000"}]})";
    });
    editor.Open();
    IEditorSystemController& system = editor.Editor();
    game::WorldModel& document = system.EditorModel().WorldModel();
    // Answers null when no model has the ID, so the callers can assert on the result.
    const auto byId = [](const auto& models, std::string_view id) {
        const auto found = std::ranges::find_if(models, [&](const auto& each) { return each->ID == id; });
        return found == models.end() ? nullptr : *found;
    };
    const auto palm = byId(document.SortObjects, "Sort_1");
    const auto boat = byId(document.Prefabs, "Prefab_1");
    ASSERT_TRUE(palm && boat);
    // The positions are kept as values, for the clicks and the cells below, because opening the
    // zone empties the lists in which these two stand.
    const Vec2 palmAt = palm->Position;
    const Vec2 boatAt = boat->Position;
    const auto cellOf = [](Vec2 at) { return game::GeomUtils::indexToKey(game::GeomUtils::CalcTileIndex({at, 0})); };

    // The build type is set before the document is opened, as the panel's button does it.
    system.EditorData().BuildType = BuildType::Zones;
    ASSERT_EQ(BuildWorldPanel::OpenDocument(byId(document.BuilderZoneModels, "Harbour")), std::nullopt);
    editor.Step(3);
    // Harbour's folder has no files, and that opens as empty lists, not as an error.
    ASSERT_TRUE(document.SortObjects.empty() && document.Prefabs.empty());

    // A palm placed on Sort_1's cell and a buoy on Prefab_1's, by the palette and a click each.
    engine::Camera& camera = system.WorldController().WorldViewController().MainCamera();
    // Brings both places onto the screen, so that the two clicks need no camera move between them.
    editor.ShowWholeWorld();
    const auto control = [&](std::string_view name) {
        const engine::Rect* area = WidgetMap::Current().Find(name);
        ASSERT_TRUE(area) << name << " is not shown";
        editor.ClickAt(area->Center());
    };
    control("Palette/Plants");
    control("Palette/deco_palm_0");
    editor.ClickAt(camera.WorldToScreen(palmAt));
    editor.Advance(0.3);
    control("Palette/Boats");
    control("Palette/WorldBuoy");
    editor.ClickAt(camera.WorldToScreen(boatAt));
    ASSERT_EQ(document.SortObjects.size(), 1u);
    ASSERT_EQ(document.Prefabs.size(), 1u);
    // Sort_2000 stands only in the file of Dock, which is not open, so the numbering has to look
    // through the zones' folders: 2000 + 1 = 2001. The template goes from 3000 to 3001 in the same
    // way.
    EXPECT_EQ(document.SortObjects.front()->ID, "Sort_2001") << "past the world's file and Dock's";
    EXPECT_EQ(document.Prefabs.front()->ID, "Prefab_3001");

    // The whole world again, and Harbour cropped over both cells: its files keep the world's objects and the zone's.
    system.EditorData().BuildType = BuildType::Full;
    ASSERT_EQ(BuildWorldPanel::OpenDocument(nullptr), std::nullopt);
    auto& tiles = editor.LayerOf<TileEditController>(EditableType::Tile);
    // The whole world is built over several frames, and the crop below needs it complete.
    editor.WaitUntil([&] { return !tiles.Tiles().empty(); }, 60);
    editor.Step();
    // The whole world numbers past the zones' own files too.
    EXPECT_EQ(editor.LayerOf<SortObjectsEditController>(EditableType::Sort).NextId(), "Sort_2002");
    // The world's next number follows the 3001 placed in Harbour, although this test never asked
    // for a save there.
    EXPECT_EQ(editor.LayerOf<PrefabObjectsEditController>(EditableType::Prefab).NextId(), "Prefab_3002");
    // Found anew by ID, since the documents were changed twice since the start. Its cells are then
    // set on the model directly, without a stroke.
    const auto harbour = byId(document.BuilderZoneModels, "Harbour");
    ASSERT_TRUE(harbour);
    harbour->TilesIds = {cellOf(palmAt), cellOf(boatAt)};
    // Counts the world's own objects on the two cells before the crop moves them. Other
    // decorations may stand there beside Sort_1, so the expected number is taken from the world
    // and not written down.
    const auto onTheCells = [&](const auto& models) {
        return std::ranges::count_if(models, [&](const auto& each) {
            return std::ranges::count(harbour->TilesIds, cellOf(each->Position)) > 0;
        });
    };
    const auto decorations = onTheCells(document.SortObjects);
    const auto templates = onTheCells(document.Prefabs);
    ASSERT_EQ(editor.LayerOf<BuildersZoneEditController>(EditableType::BuilderZone).Crop(*harbour), std::nullopt);
    editor.Step();
    game::WorldModel cropped;
    // Read straight from the folder into an empty model, past the editor's document.
    ReadZoneFiles(editor.Folder() / "Harbour", cropped);
    // The world's on the cells plus the one placed in the zone: if Sort_1 is the only one there, 2
    // are expected. Fewer would mean that the crop wrote over the zone's file.
    EXPECT_EQ(std::ssize(cropped.SortObjects), decorations + 1) << "the world's on the cells and the one placed";
    EXPECT_EQ(std::ssize(cropped.Prefabs), templates + 1);
    for (const std::string_view id : {"Sort_1", "Sort_2001"})
        EXPECT_NE(byId(cropped.SortObjects, id), nullptr) << id;
    for (const std::string_view id : {"Prefab_1", "Prefab_3001"})
        EXPECT_NE(byId(cropped.Prefabs, id), nullptr) << id;
}

/// Opens the world's first builder zone alone, as its button in the build-world panel does.
void OpenFirstZoneAlone(EditorDriver& editor)
{
    IEditorSystemController& system = editor.Editor();
    system.EditorData().BuildType = BuildType::Zones;
    // Needs at least one builder zone in the world. A fatal failure leaves only this function, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(BuildWorldPanel::OpenDocument(system.EditorModel().WorldModel().BuilderZoneModels.front()), std::nullopt);
    editor.Step(3);
}

TEST(ZonesAlone, APalmWhoseFileCannotBeWrittenIsSaidAndLeavingStillAsksAboutIt)
{
    EditorDriver editor({}, [](const fs::path& folder) {
        std::ofstream(folder / "builderZone.json") << R"({ "BuilderZoneModels" :[{"ID": "Harbour"}]})";
        // What stands in the way of the zone's file: its temporary sibling cannot be written.
        fs::create_directories(folder / "Harbour" / "sortObjects.json.saving");
    });
    editor.Open();
    IEditorSystemController& system = editor.Editor();
    ASSERT_NO_FATAL_FAILURE(OpenFirstZoneAlone(editor));
    // Opening a zone is no edit, so what is unsaved below comes from the palm.
    ASSERT_FALSE(system.SaveController().HasUnsavedEdits());

    editor.ShowWholeWorld();
    for (const std::string_view control : {"Palette/Plants", "Palette/deco_palm_0"}) {
        const engine::Rect* area = WidgetMap::Current().Find(control);
        ASSERT_TRUE(area) << control << " is not shown";
        editor.ClickAt(area->Center());
    }
    // Announced before the click, because placing the palm in a zone that is open alone saves at
    // once, and that save fails.
    editor.Errors().Expect("Not saved: sortObjects.json");
    editor.ClickAt(system.WorldController().WorldViewController().MainCamera().WorldToScreen({1500, 700}));
    // The palm stays in the document although its file could not be written.
    ASSERT_EQ(system.EditorModel().WorldModel().SortObjects.size(), 1u);
    EXPECT_THAT(system.EditorData().Status(), ::testing::StartsWith("Not saved: sortObjects.json"));
    EXPECT_TRUE(system.SaveController().HasUnsavedEdits(SaveType::Sort)) << "so that leaving asks about the palm";

    // The folder in the way is empty, which std::filesystem::remove needs to delete it. The same
    // save then succeeds and clears the mark.
    fs::remove(editor.Folder() / "Harbour" / "sortObjects.json.saving");
    editor.PressWithControl(Key::S);
    EXPECT_FALSE(system.SaveController().HasUnsavedEdits());
    EXPECT_THAT(support::FileText(editor.Folder() / "Harbour" / "sortObjects.json"),
                ::testing::HasSubstr("deco_palm_0"));
}

TEST(ZonesAlone, BuildingIconsAndLastStagesInAZoneOpenAloneAreEditsThatLeavingAsksAbout)
{
    EditorDriver editor({}, [](const fs::path& folder) {
        std::ofstream(folder / "builderZone.json") << R"({ "BuilderZoneModels" :[{"ID": "Harbour"}]})";
        // The zone holds a building of the world's with stages, at its first, with one look named as its first
        // part's sprite, whose icon that sprite then becomes.
        EditorModel world;
        OpenWorldFolder(folder, world);
        game::WorldModel harbour;
        std::shared_ptr<game::UpgradeVisualModel> drawn;
        // Takes the first building with at least two stages and a look that has parts. A building
        // without such a look is put into the zone for the moment and replaced by the next, since
        // `drawn` is still null.
        for (const auto& building : world.WorldModel().KeyObjects) {
            if (drawn || building->KeyObjectUpgradeModels.size() < 2)
                continue;
            for (const auto& stage : building->KeyObjectUpgradeModels)
                for (const auto& look : stage->UpgradeVisualModels) {
                    // Clears the icons of all the looks of that building, so that the one set
                    // afterwards is the only one to be replaced.
                    look->SpriteIcon.clear();
                    if (!drawn && !look->UpgradeComponentModels.empty())
                        drawn = look;
                }
            harbour.KeyObjects = {building};
            building->CurrentUpgradeID = 0;
        }
        ASSERT_TRUE(drawn);
        // The look gets the name of its first part's sprite and an icon that differs from it, so
        // the command has exactly one icon to set.
        drawn->ID = drawn->UpgradeComponentModels.front()->SpriteName;
        drawn->SpriteIcon = "old_icon";
        // With the lights that its looks switch on.
        harbour.Lights = world.WorldModel().Lights;
        fs::create_directories(folder / "Harbour");
        // Only these two files are written; the zone's other lists have none and open empty.
        for (const game::WorldFile file : {game::WorldFile::KeyObjects, game::WorldFile::Lights})
            std::ofstream(folder / "Harbour" / game::FileNameOf(file), std::ios::binary)
                << game::WorldFileText(harbour, file);
    });
    editor.Open();
    IEditorSystemController& system = editor.Editor();
    ASSERT_NO_FATAL_FAILURE(OpenFirstZoneAlone(editor));
    const auto& buildings = system.EditorModel().WorldModel().KeyObjects;
    ASSERT_EQ(buildings.size(), 1u);
    ASSERT_GT(buildings.front()->KeyObjectUpgradeModels.size(), 1u);
    ASSERT_FALSE(system.SaveController().HasUnsavedEdits());
    const auto click = [&](std::string_view control) {
        const engine::Rect* area = WidgetMap::Current().Find(control);
        ASSERT_TRUE(area) << control << " is not shown";
        // The pointer arrives in one frame and the tap follows in the next, so the control is
        // already under it when it is pressed.
        editor.MovePointer(area->Center());
        editor.Step();
        editor.TapAt(area->Center());
        editor.Step(2);
    };

    click("TopBar/Menu");
    click("Settings/Set building icons");
    EXPECT_THAT(system.EditorData().Status(), ::testing::StartsWith("Building icons: 1 set, 0 "));
    EXPECT_TRUE(system.SaveController().HasUnsavedEdits(SaveType::KeyObjects)) << "so that leaving asks about the icon";
    click("Settings/Close");

    // Saving clears the mark, so the one found after the next button can only come from that
    // button.
    editor.PressWithControl(Key::S);
    ASSERT_FALSE(system.SaveController().HasUnsavedEdits());
    click("TopBar/Last stages");
    // Stages count from 0, so the last is the number of stages less one: 1 for a building with
    // two. The file set it to 0 and there are at least two, so this is a real change.
    EXPECT_EQ(buildings.front()->CurrentUpgradeID, int(buildings.front()->KeyObjectUpgradeModels.size()) - 1);
    EXPECT_TRUE(system.SaveController().HasUnsavedEdits(SaveType::KeyObjects)) << "so that leaving asks about it";
}

} // namespace
} // namespace editor::testing
