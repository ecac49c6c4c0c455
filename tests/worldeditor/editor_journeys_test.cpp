/*
 * Drives the whole editor as a user would, with keys, wheel, drags and taps sent through an
 * EditorDriver, then checks the scene, the status text and the saved files. Tests on the shared
 * fixture begin with an editor already open; those with damaged art build their own driver,
 * because the files must be altered and the expected errors registered before Open. Edits and
 * saves happen in editor.Folder(), while editor.ShippedFolder() serves as the reference to compare
 * with. Panel buttons are found by their path in WidgetMap and tapped at their centre. The last
 * test carries a saved folder from the editor into a game and frames the same place in both.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/config/system_model.h"
#include "model/world/key_object_model.h"
#include "support/core/file_text.h"
#include "world/constructions/building.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/ground/geom_utils.h"
#include "world/objects/sort_objects_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_fixture.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/light_edit_controller.h"
#include "worldeditor/layers/object_filter.h"
#include "worldeditor/layers/prefab_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/layers/sound_edit_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/saved_world_game.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/world_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace editor::testing {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

// Exact comparison: one differing byte makes two pictures unequal, so callers must first stop
// whatever moves. The size is compared too, because a 2x8 and a 4x4 picture can hold the same
// bytes.
bool Same(const engine::Bitmap& a, const engine::Bitmap& b)
{
    return a.Size() == b.Size() && std::ranges::equal(a.Bytes(), b.Bytes());
}

// GoogleTest makes a new fixture for each test, so each starts from its own freshly opened editor
// and no edit carries over from another test. The helpers look their objects up at each call
// instead of storing them, which keeps them usable after a reload has replaced the containers.
class EditorJourney : public ::testing::Test {
protected:
    EditorJourney() { editor.Open(); }

    WorldEditorController& World() { return editor.Editor().WorldEditorController(); }
    engine::Camera& Camera() { return editor.Editor().WorldController().WorldViewController().MainCamera(); }
    engine::Node& Container(std::string_view name) { return World().BuildController().Container(name); }
    // Converted to floats before halving, so an odd size keeps its half: a width of 1281 gives
    // 640.5.
    Vec2 Middle() { return Vec2(Camera().PixelSize()) / 2.f; }

    EditorDriver editor;
};

TEST_F(EditorJourney, OpensOnTheWholeIslandWithItsGroundDecorationsAndTemplates)
{
    const game::WorldModel& document = editor.Editor().EditorModel().WorldModel();
    // Views are counted against the document rather than a fixed number, so adding decorations to
    // the world does not break the test.
    EXPECT_EQ(editor.LayerOf<SortObjectsEditController>(EditableType::Sort).Objects().size(),
              document.SortObjects.size());
    EXPECT_EQ(editor.LayerOf<PrefabObjectsEditController>(EditableType::Prefab).Objects().size(),
              document.Prefabs.size());
    const engine::Rect view = Camera().View();
    // ASSERT ends the test at the first tile out of view, instead of reporting a failure for each
    // one. It is the tile's position that must lie inside, not the whole of its picture.
    for (const auto& tile : document.Tiles)
        ASSERT_TRUE(view.Contains(tile->Position)) << "the whole island shows: " << tile->Name;
    editor.Screenshot("editor_open");
}

TEST_F(EditorJourney, ControlWithF1ToF5HidesAndShowsEachKindOfTheGround)
{
    editor.Wheel(15);
    // The sea moves; without it the picture stands still between frames.
    editor.PressWithControl(Key::W);
    const std::pair<Key, const char*> keys[] = {{Key::F1, "Sort Objects"},
                                                {Key::F2, "Above Objects"},
                                                {Key::F3, "Under Objects"},
                                                {Key::F4, "Tiles"},
                                                {Key::F5, "Borders"}};
    // The reference for every later comparison. The camera must not move between here and the end
    // of the test, or the last check fails though all containers are back.
    const engine::Bitmap shown = editor.Capture();
    for (const auto& [key, container] : keys) {
        editor.PressWithControl(key);
        EXPECT_FALSE(Container(container).IsActiveSelf()) << container;
        // Only these two kinds are also checked by picture; for the others the container's own
        // active flag has to do.
        if (key == Key::F1 || key == Key::F4)
            EXPECT_FALSE(Same(editor.Capture(), shown)) << container << " are seen to go";
        // Showing the container again before the next key means that each captured difference
        // comes from one container alone.
        editor.PressWithControl(key);
        EXPECT_TRUE(Container(container).IsActiveSelf()) << container;
    }
    editor.PressWithControl(Key::F4);
    editor.Screenshot("editor_tiles_hidden");
    editor.PressWithControl(Key::F4);
    EXPECT_TRUE(Same(editor.Capture(), shown)) << "all shown again as before";
}

TEST_F(EditorJourney, PansToBothEndsOfTheIslandAndZoomsFromTheWholeOfItToATile)
{
    WorldViewController& view = editor.Editor().WorldController().WorldViewController();
    // Kept from the opening view, as the reference for the widest zoom here and again at the end
    // of the test.
    const float widest = Camera().Size();
    EXPECT_NEAR(Camera().View().Size().y, view.MaxSize(), 1) << "it opens on the whole island";
    // Negative notches widen the view. It is already at its widest, so five more must change
    // nothing.
    editor.Wheel(-5);
    EXPECT_NEAR(Camera().Size(), widest, 1) << "no wider than the whole island";

    // Closer, to where a few dozen tiles show.
    editor.MovePointer(Middle());
    editor.Wheel(15);
    // The pans below count on a close view with room to move, so the test stops here if the zoom
    // did not work.
    ASSERT_LT(Camera().Size(), widest / 3);

    // Dragged with the middle button, the point under the pointer stays under it.
    const Vec2 grip = Middle() + Vec2(100, 0);
    // Read before the drag, since the same screen point shows another place afterwards. The drag
    // goes from 100 pixels right of the middle to 200 left of it, and the world x held at the
    // start must be found at the end point.
    const Vec2 held = Camera().ScreenToWorld(grip);
    editor.MiddleDrag(grip, grip - Vec2(300, 0));
    EXPECT_NEAR(Camera().ScreenToWorld(grip - Vec2(300, 0)).x, held.x, 1) << "1:1";

    // To each end of the island, as far as the view goes.
    const float start = Camera().GetNode().Position().x;
    // Dragging the map left moves the camera east. Thirty drags of 1000 pixels make 30000 in all.
    for (int drag = 0; drag < 30; ++drag)
        editor.MiddleDrag(Middle() + Vec2(500, 0), Middle() - Vec2(500, 0), 2);
    const float east = Camera().GetNode().Position().x;
    EXPECT_GT(east, start);
    editor.Screenshot("editor_east_end");
    // Westwards the drags start right of the palette, over the map.
    for (int drag = 0; drag < 60; ++drag)
        editor.MiddleDrag(Middle() - Vec2(300, 0), Middle() + Vec2(600, 0), 2);
    // The sixty drags of 900 pixels make 54000, more than the 30000 eastwards, because they start
    // from the east end and must cross the whole island.
    const float west = Camera().GetNode().Position().x;
    EXPECT_LT(west, start);
    editor.Screenshot("editor_west_end");
    for (int drag = 0; drag < 5; ++drag)
        editor.MiddleDrag(Middle() - Vec2(300, 0), Middle() + Vec2(600, 0), 2);
    // Five more drags, 4500 pixels, must leave the camera in place. This shows that `west` was the
    // limit of the view and not just the point where the drags ran out.
    EXPECT_NEAR(Camera().GetNode().Position().x, west, 1) << "the view stops at the island's end";

    for (int notch = 0; notch < 60; ++notch)
        editor.Wheel(1);
    EXPECT_NEAR(Camera().View().Size().y, WorldViewController::MinSize, 1) << "in to the closest view";
    editor.Screenshot("editor_closest");
    for (int notch = 0; notch < 60; ++notch)
        editor.Wheel(-1);
    EXPECT_NEAR(Camera().Size(), widest, 1) << "out to the whole island again";
}

TEST_F(EditorJourney, CopiesTheCellAndThePointUnderTheCursor)
{
    // The offsets differ in size and sign, so swapped axes, or the middle of the screen taken in
    // place of the pointer, would give another text.
    editor.MovePointer(Middle() + Vec2(37, -21));
    editor.PressKey(Key::C);
    const Vec2 point = Camera().ScreenToWorld(Middle() + Vec2(37, -21));
    const Vec2 cell = game::GeomUtils::CalcTileIndex({point, 0});
    const std::string copied = editor.GetDesktop().Clipboard();
    // The cell is cut to whole numbers and the point rounded to one decimal: cell (3, -2) at point
    // (123.46, -78.9) reads "3_-2 (123.5, -78.9)".
    EXPECT_EQ(copied, fmt::format("{}_{} ({:.1f}, {:.1f})", int(cell.x), int(cell.y), point.x, point.y));
    // Checks the shape apart from the values. The equality above would still hold if both sides
    // printed an infinite coordinate as "inf"; this pattern would not.
    EXPECT_TRUE(std::regex_match(copied, std::regex(R"(-?\d+_-?\d+ \(-?\d+\.\d, -?\d+\.\d\))"))) << copied;
    EXPECT_EQ(editor.Editor().EditorData().Status(), copied);
}

TEST_F(EditorJourney, AQuickSaveOfTheUneditedWorldWritesBackEveryFileByteForByte)
{
    const auto before = std::filesystem::last_write_time(editor.Folder() / "tiles.json");
    editor.PressWithControl(Key::S);
    EXPECT_EQ(editor.Editor().EditorData().Status(), "World Saved");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(editor.ShippedFolder())) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "animationsPreset.json")
            continue;
        ++files;
        // Whole texts are compared, so key order, spacing and number format must survive loading
        // and saving, not just the values.
        EXPECT_EQ(support::FileText(editor.Folder() / entry.path().filename()), support::FileText(entry.path()))
            << entry.path().filename();
    }
    // Guards the loop itself: with an empty or wrong folder it would compare nothing and pass.
    // Adding or removing a shipped world file means changing this number.
    EXPECT_EQ(files, 10);
    EXPECT_GE(std::filesystem::last_write_time(editor.Folder() / "tiles.json"), before) << "written, not skipped";
    for (const auto& entry : std::filesystem::directory_iterator(editor.Folder()))
        EXPECT_TRUE(entry.path().extension() == ".json" || entry.path().extension() == ".lock")
            << "no temporary file is left: " << entry.path();
}

TEST_F(EditorJourney, ReloadedTwiceTheWorldHasItsFourteenContainersAndOnlyItsNewViews)
{
    // Only the count is kept, not the views, because a reload replaces them.
    const std::size_t views = World().InstantiatedObjects().size();
    ASSERT_GT(views, 0u);
    for (int reload = 0; reload < 2; ++reload) {
        editor.PressWithControl(Key::R);
        editor.WaitUntil([&] { return !editor.LayerOf<TileEditController>(EditableType::Tile).Tiles().empty(); });
        editor.Step();
    }
    // Containers left behind would add up: 28 after one reload, 42 after two.
    EXPECT_EQ(World().BuildController().WorldContainer().ChildCount(), 14);
    const std::vector<game::BaseEditorObject*> now = World().InstantiatedObjects();
    EXPECT_EQ(now.size(), views);
    for (game::BaseEditorObject* view : now)
        EXPECT_FALSE(view->GetNode().IsDoomed());

    // The top bar's search hides what the name does not hold, and shows all again when emptied.
    FilterObjectsByName(now, "palm");
    int hidden = 0;
    // The condition adds 1 for a view whose renderer is switched off. A view without a renderer
    // adds 0, since it has nothing to hide.
    for (game::BaseEditorObject* view : now)
        hidden += view->GetSpriteRenderer() && !view->GetSpriteRenderer()->IsEnabled();
    EXPECT_GT(hidden, 0);
    editor.Screenshot("editor_search_palm");
    FilterObjectsByName(now, "");
    for (game::BaseEditorObject* view : now)
        if (view->GetSpriteRenderer())
            EXPECT_TRUE(view->GetSpriteRenderer()->IsEnabled());
}

TEST_F(EditorJourney, LastStagesFinishEveryBuildingAndFirstStagesSaveTheShippedBytesAgain)
{
    auto& buildings = editor.LayerOf<KeyObjectsEditController>(EditableType::KeyObject);
    // Gives the ID of the stage a building shows. A model without a view, or a view without a
    // stage, gives an empty text instead of following a null pointer, so the comparison with a
    // real ID reports it.
    const auto shown = [&](const game::KeyObjectModel& model) {
        const game::Building* building = buildings.ViewOf(model);
        const game::UpgradeObject* stage = building ? building->CurrentUpgradeObject() : nullptr;
        return stage ? stage->UpgradeId() : "";
    };
    for (const auto& model : buildings.KeyObjects())
        EXPECT_EQ(shown(*model), model->KeyObjectUpgradeModels.front()->ID) << "a new player's stage";
    editor.Screenshot("editor_buildings_first");

    // Taps a top bar button and waits until the first building has a view again. A failed ASSERT
    // leaves only this lambda, not the test, and ASSERT requires the lambda to return nothing.
    const auto press = [&](const char* button) {
        const engine::Rect* at = WidgetMap::Current().Find(std::string("TopBar/") + button);
        ASSERT_TRUE(at) << button;
        editor.TapAt(at->Center());
        editor.WaitUntil(
            [&] { return !buildings.KeyObjects().empty() && buildings.ViewOf(*buildings.KeyObjects()[0]); });
        editor.Step();
        EXPECT_EQ(editor.Editor().EditorData().Status(), "Stages changed: saved with keyObjects.json");
    };
    press("Last stages");
    for (const auto& model : buildings.KeyObjects())
        EXPECT_EQ(shown(*model), model->KeyObjectUpgradeModels.back()->ID) << model->ID;
    editor.Screenshot("editor_buildings_last");
    editor.PressWithControl(Key::S);
    // Only each building's current stage has changed in the file, to its last.
    const std::string shipped = support::FileText(editor.ShippedFolder() / "keyObjects.json");
    const std::string saved = support::FileText(editor.Folder() / "keyObjects.json");
    // Removes each stage line together with the newline before it, so no blank line remains: a
    // newline, four spaces and "CurrentUpgradeID": 3, all go, and the "ID" line follows directly
    // on what stood above.
    std::string unstaged = std::regex_replace(saved, std::regex(R"(\n *"CurrentUpgradeID": [0-9]+,)"), "");
    EXPECT_EQ(unstaged, shipped);
    // Needed beside the check above, which would also pass if the save had written no stage at
    // all.
    EXPECT_NE(saved, shipped);

    press("First stages");
    editor.PressWithControl(Key::S);
    // At its first stage a building is saved without a stage line, so the file must equal the
    // shipped one with nothing stripped.
    EXPECT_EQ(support::FileText(editor.Folder() / "keyObjects.json"), shipped);
}

TEST_F(EditorJourney, NightLightsTheLampsAsTheGameDoesAndShowsTheirIdsOnlyWithTheLightsLayer)
{
    // The control is looked up at the moment of the tap, because a panel's controls can be found
    // only once it is open. The clicks below therefore have to keep their order: menu, time of
    // day, then night.
    const auto click = [&](const std::string& control) {
        const engine::Rect* at = WidgetMap::Current().Find(control);
        ASSERT_TRUE(at) << control << " is not shown";
        editor.TapAt(at->Center());
        editor.Step(2);
    };
    const auto& lights = editor.LayerOf<LightEditController>(EditableType::Light);
    const auto idsShown = [&] {
        return std::ranges::count_if(lights.Views(),
                                     [](const LightObject* view) { return view->IdLabel().IsActiveSelf(); });
    };
    // Counts the glows that can really be seen: the node and all its parents must be active and
    // the alpha above 0.3. A glow of alpha 0.5 under a hidden container does not count.
    const auto lit = [&] {
        return std::ranges::count_if(lights.Views(), [](const LightObject* view) {
            const auto* glow = view->GetNode().Get<engine::SpriteRenderer>();
            return view->GetNode().IsActiveInHierarchy() && glow && glow->GetColor().a > 0.3f;
        });
    };
    ASSERT_GE(lights.Views().size(), 86u);
    EXPECT_FALSE(Container("Light").IsActiveInHierarchy()) << "the editor opens at day with the lights hidden";
    editor.PressWithControl(Key::F7);
    // The daytime count, compared with the one at the end of the test. The layer is hidden again
    // right after, so that night falls with the lights layer off.
    const auto litByDay = lit();
    EXPECT_GT(litByDay, 40);
    editor.PressWithControl(Key::F7);

    click("TopBar/Menu");
    click("Settings/Time of day");
    click("DaytimePanel/Night");
    editor.Screenshot("editor_night_0s");
    // The light changes over time, and the pictures are named by the seconds advanced since the
    // click: 2 here, and 4 more below make 6.
    editor.Advance(2);
    editor.Screenshot("editor_night_2s");
    // The world and its light map are drawn only within the box around what the panels leave seen.
    const std::optional<engine::PixelBoxes> drawn = Camera().Scissor();
    ASSERT_TRUE(drawn);
    const engine::Camera& light = editor.Application().Scene()->Find("LightCamera")->Require<engine::Camera>();
    // Both cameras must be cut to the same boxes, otherwise the light map would not cover the same
    // pixels as the world it lights.
    EXPECT_TRUE(light.IsEnabled() && light.Target() && light.Scissor() == drawn);
    const glm::ivec2 screen = Camera().PixelSize();
    const std::vector<engine::Rect>& hidden = EditorViewManager::Current().HiddenAreas();
    long long left = 0;
    // Goes through the screen pixel by pixel: one that no drawn box touches must lie under a
    // panel. The boxes are tested with the whole pixel as a 1x1 box, the panels with its centre,
    // hence the added 0.5.
    for (int y = 0; y < screen.y; ++y)
        for (int x = 0; x < screen.x; ++x) {
            const Vec2 pixel{x + 0.5f, y + 0.5f};
            if (std::ranges::none_of(drawn->Boxes(), [&](const engine::PixelBox& box) {
                    return box.Overlaps({{x, y}, {x + 1, y + 1}});
                })) {
                // ASSERT stops at the first uncovered pixel; EXPECT could report one failure for
                // each pixel of a gap.
                ASSERT_TRUE(std::ranges::any_of(hidden, [&](const engine::Rect& area) { return area.Contains(pixel); }))
                    << "pixel " << x << ", " << y << " is seen but not drawn";
                ++left;
            }
        }
    // The loop alone would pass if the boxes covered the whole screen, so this demands that
    // something is left out. On a 1600x900 screen more than 360000 pixels must be.
    EXPECT_GT(left, (long long)screen.x * screen.y / 4) << "the bars, the palette and the open panel are left out";
    editor.Advance(4);
    editor.Screenshot("editor_night_6s");
    EXPECT_GT(lit(), 40) << "the lamps and windows are lit";
    EXPECT_EQ(idsShown(), 0) << "no id crowds the island until the lights are asked for";

    editor.PressWithControl(Key::F7);
    // std::ssize gives a signed count, like the result of count_if, so the two compare without a
    // sign mismatch.
    EXPECT_EQ(idsShown(), std::ssize(lights.Views()));
    editor.Screenshot("editor_night_ids");
    editor.PressWithControl(Key::F7);
    EXPECT_EQ(idsShown(), 0);
    EXPECT_GT(lit(), 40) << "hiding the ids leaves the lamps lit";

    click("DaytimePanel/Day");
    editor.Advance(7);
    EXPECT_FALSE(Container("Light").IsActiveInHierarchy()) << "back at day, as the editor opened";
    editor.PressWithControl(Key::F7);
    EXPECT_EQ(lit(), litByDay) << "by day the layer shows its glows lit again";
}

/// Replaces the first `from` of a file of the folder with `to`.
void Replace(const std::filesystem::path& file, std::string_view from, std::string_view to)
{
    // The whole text is read before the file is opened for writing, because opening it empties it.
    std::string text = support::FileText(file);
    const std::size_t at = text.find(from);
    // If `from` is not found, the function returns before writing and the test is marked as
    // failed, so a changed world file is noticed here rather than in a later check.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the editor reads the file. Binary mode keeps the line ends as they were.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(EditorBadArt, ADecorationAndATileNamingNoSpriteShowTheCheckerAreToldOnceAndAreSavedBackUnchanged)
{
    // The callback alters the world files before Open reads them.
    EditorDriver editor({}, [](const std::filesystem::path& folder) {
        Replace(folder / "sortObjects.json", "\"Name\": \"deco_palm_0\"", "\"Name\": \"deco_nowhere\"");
        Replace(folder / "tiles.json", "\"Name\": \"tile_shallows_0\"", "\"Name\": \"tile_nowhere\"");
    });
    // The [0] holds because the first match in the file is also the first entry of the list. The
    // checks on front() below rest on the same order.
    editor.Errors().Expect("No sprite deco_nowhere (sortObjects.json [0])");
    editor.Errors().Expect("No sprite tile_nowhere (tiles.json [0])");
    editor.Open();
    // Read after the names were altered, so the reference holds the unknown names. Saving the
    // checker's name in their place would make the comparison at the end fail.
    const std::string decoration = support::FileText(editor.Folder() / "sortObjects.json");
    const std::string tiles = support::FileText(editor.Folder() / "tiles.json");

    const game::WorldModel& document = editor.Editor().EditorModel().WorldModel();
    auto& objects = editor.LayerOf<SortObjectsEditController>(EditableType::Sort);
    const game::WorldObject* ghost = objects.ViewOf(*document.SortObjects.front());
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->CurrentSprite()->name, EditorResourceManager::MissingTextureName);
    const game::TileObject* tile = editor.LayerOf<TileEditController>(EditableType::Tile)
                                       .FindTileObjectByPosition(document.Tiles.front()->IndexSource);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->SpriteRenderer()->GetSprite()->name, EditorResourceManager::MissingTextureName);

    // Built again, nothing more is told.
    editor.PressWithControl(Key::R);
    editor.Step(3);
    editor.PressWithControl(Key::S);
    EXPECT_EQ(editor.Editor().EditorData().Status(), "World Saved");
    EXPECT_EQ(support::FileText(editor.Folder() / "sortObjects.json"), decoration);
    EXPECT_EQ(support::FileText(editor.Folder() / "tiles.json"), tiles);
}

TEST(EditorBadArt, AStagePastItsListALightWithoutAGlowAndASoundWithoutAClipAreShownAndKept)
{
    EditorDriver editor({}, [](const std::filesystem::path& folder) {
        // The stage line is put in front of the ID, with the file's own indent.
        Replace(folder / "keyObjects.json", "\"ID\": \"KO_plaza\"",
                "\"CurrentUpgradeID\": 5,\n    \"ID\": \"KO_plaza\"");
        Replace(folder / "light.json", "\"Name\": \"light_hotel_s1_windows\"", "\"Name\": \"light_nowhere\"");
        // Only the first speaker naming this clip is changed. The clip itself still loads, which
        // the audition of "waves" below relies on.
        Replace(folder / "sound.json", "\"AudioClip\": \"waves\"", "\"AudioClip\": \"clip_nowhere\"");
    });
    editor.Errors().Expect("keyObjects.json: KO_plaza has no stage 5");
    editor.Errors().Allow("light_nowhere");
    editor.Open();
    // The lights are hidden when the editor opens, so the layer is switched on first.
    editor.Editor().EditorData().ToggleHidden(HideType::Lights);
    editor.Step();

    auto& buildings = editor.LayerOf<KeyObjectsEditController>(EditableType::KeyObject);
    const auto plaza = std::ranges::find(buildings.KeyObjects(), "KO_plaza", &game::KeyObjectModel::ID);
    ASSERT_NE(plaza, buildings.KeyObjects().end());
    // Two separate facts: the building has a view, and that view has no stage. A wrong stage
    // number must not cost the building its place in the layer.
    ASSERT_TRUE(buildings.ViewOf(**plaza)) << "it opens, with the plaza standing empty";
    EXPECT_FALSE(buildings.ViewOf(**plaza)->CurrentUpgradeObject());

    // Held in a local vector, so that the iterator found below and end() belong to the same
    // container.
    const std::vector<LightObject*> lights = editor.LayerOf<LightEditController>(EditableType::Light).Views();
    const auto unlit = std::ranges::find(lights, "Light_1", &LightObject::Id);
    ASSERT_NE(unlit, lights.end());
    const engine::SpritePtr glow = (*unlit)->GetNode().Require<engine::SpriteRenderer>().GetSprite();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->name, EditorResourceManager::MissingTextureName);
    const auto& sounds = editor.LayerOf<SoundEditController>(EditableType::Sound);
    // The speaker without a clip counts too: a sound that fails to load still gets its view.
    ASSERT_EQ(sounds.Views().size(), editor.Editor().EditorModel().WorldModel().Sounds.size()) << "each a speaker";
    editor.Step();
    for (const SoundObject* speaker : sounds.Views()) {
        EXPECT_FALSE(speaker->AudioSource().IsPlaying()) << speaker->Id() << " plays by itself";
        // One comparison checks both directions: every speaker with a known clip has it loaded,
        // and the one with the unknown name has none.
        EXPECT_EQ(speaker->AudioSource().Clip() != nullptr, speaker->SoundModel().AudioClip != "clip_nowhere")
            << speaker->Id() << ": a clip that loads is the speaker's";
    }
    editor.Screenshot("editor_bad_buildings");

    // Two clips heard at once, each on a source of its own, until stopped; one that does not load is not heard.
    auto& heard = editor.LayerOf<SoundEditController>(EditableType::Sound);
    engine::AudioSource* waves = heard.Audition("waves");
    engine::AudioSource* birds = heard.Audition("birds_01");
    ASSERT_TRUE(waves && birds);
    editor.Step();
    EXPECT_NE(waves, birds);
    EXPECT_TRUE(waves->IsPlaying() && birds->IsPlaying());
    // Stopping one source must leave the other playing, which would fail if the two auditions
    // shared a source.
    waves->Stop();
    editor.Step();
    EXPECT_FALSE(waves->IsPlaying());
    EXPECT_TRUE(birds->IsPlaying());
    EXPECT_EQ(heard.Audition("clip_nowhere"), nullptr);

    editor.PressWithControl(Key::S);
    // The values that could not be resolved must still be in the files, so that opening and saving
    // a world does not lose what its author wrote.
    EXPECT_NE(support::FileText(editor.Folder() / "keyObjects.json").find("\"CurrentUpgradeID\": 5"),
              std::string::npos);
    EXPECT_NE(support::FileText(editor.Folder() / "light.json").find("\"Name\": \"light_nowhere\""), std::string::npos);
    EXPECT_NE(support::FileText(editor.Folder() / "sound.json").find("\"AudioClip\": \"clip_nowhere\""),
              std::string::npos);
}

/// What the editor saved is what the game plays, from the editor's folder: one place of the island, in both.
TEST(EditorToGame, TheGameStartedFromTheEditorPlaysItsWorldFolder)
{
    // Declared outside the block below, because the copy has to outlive the editor that fills it.
    const SavedWorldCopy kept("played");
    const Vec3 place{1800, 700, 0};
    // Used for the editor's camera and for the game's picture alike, so that both frame the same
    // piece of the island.
    constexpr float Size = 400;
    std::string removed;
    {
        // The block ends the editor before the game starts, so the two never run side by side.
        EditorDriver editor;
        editor.Open();
        auto& objects = editor.LayerOf<SortObjectsEditController>(EditableType::Sort);
        game::WorldModel& document = editor.Editor().EditorModel().WorldModel();
        // Copies the pointer instead of referring to the list's first entry, since RemoveObject
        // takes that very entry out. The ID is copied as well, for the check made after the editor
        // is gone.
        const auto gone = document.SortObjects.front();
        removed = gone->ID;
        objects.RemoveObject(*gone);
        editor.PressWithControl(Key::S);
        // Without a finished save the copy would still hold the removed decoration, and the game's
        // checks would mislead.
        ASSERT_EQ(editor.Editor().EditorData().Status(), "World Saved");
        engine::Camera& camera = editor.Editor().WorldController().WorldViewController().MainCamera();
        // Only x and y move; the camera keeps its own depth.
        camera.GetNode().SetPosition({Vec2(place), camera.GetNode().Position().z});
        camera.SetSize(Size);
        editor.Step();
        editor.Screenshot("start_game.editor");
        kept.Take(editor.Folder());
    }

    SavedWorldGame game(kept);
    const auto& played = game::Config().WorldModel->SortObjects;
    EXPECT_TRUE(std::ranges::none_of(played, [&](const auto& object) { return object->ID == removed; }))
        << removed << " was taken out in the editor";
    // Each decoration in the loaded list must also stand in the game's scene, so the removal is
    // checked in the data and in what is built from it.
    EXPECT_EQ(game.World().SortObjectsController().Objects().size(), played.size());
    game.ShowAndSave(Vec2(place), Size, "start_game.game");
}

} // namespace
} // namespace editor::testing
