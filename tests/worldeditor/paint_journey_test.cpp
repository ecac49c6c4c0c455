/*
 * Drives the whole editor with pointer and keys to paint a road across a lawn, then follows the
 * result through a rebuild, a save and a start of the game on the saved files. Clicks find palette
 * controls by name, and strokes turn world points into screen points through the camera that the
 * fixture has placed. After each step the cells' pictures are gathered as text and compared with
 * an earlier snapshot, so a check rarely depends on which picture a brush picked. The second test
 * goes through the ways in which a stroke ends or does not begin.
 */
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "model/config/system_model.h"
#include "support/core/file_text.h"
#include "world/constructions/tile_object.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_brushes.h"
#include "world/ground/tile_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_fixture.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/left_panel.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/saved_world_game.h"
#include "worldeditor/tiles_file.h"
#include "worldeditor/world_view_controller.h"

#include "engine/render/batch/sprite_batch.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace editor::testing {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

/// Where the road goes: along a row of lawn in the island's middle, from (21, 40) to (29, 40).
constexpr float RoadY = 640;
// Columns are 64 wide and rows 16 high, so 21 * 64 = 1344, 29 * 64 = 1856 and 40 * 16 = 640.
constexpr float RoadFrom = 1344, RoadTo = 1856;
// The view is centred on cell (25, 40), the middle of the road: 25 * 64 = 1600.
constexpr Vec2 ViewCentre{1600, 640};
constexpr float ViewSize = 300;

/// What a cell shows: its tile's picture, then each border object's picture as "slot:name"; empty ones show nothing.
using CellLook = std::vector<std::string>;

// A cell without a tile gives an empty look, so reading its first entry with at(0) throws. A tile
// without a sprite still adds "", which keeps the tile at index 0. The slot is part of a border's
// text, so a piece that moves to another slot counts as a change.
CellLook LookOf(const game::TileController& ground, Vec2 cell)
{
    CellLook look;
    const auto tile = ground.Tiles().find(cell);
    if (tile == ground.Tiles().end() || !tile->second)
        return look;
    const engine::SpritePtr& sprite = tile->second->SpriteRenderer()->GetSprite();
    look.push_back(sprite ? sprite->name : "");
    if (const auto borders = ground.Borders().find(cell); borders != ground.Borders().end())
        for (std::size_t slot = 0; slot < borders->second.size(); ++slot)
            if (const auto& border = borders->second[slot]; border && border->CurrentSprite())
                look.push_back(fmt::format("{}:{}", slot, border->CurrentSprite()->name));
    return look;
}

class PaintJourney : public ::testing::Test {
protected:
    PaintJourney()
    {
        editor.Open();
        // A fixed seed makes the brushes' choice among pictures the same in each run. It has to be
        // set after Open() and before the first stroke.
        editor.Editor().EditorData().Chance = engine::Random(29);
        engine::Camera& camera = Camera();
        // Just x and y are moved; the camera keeps its own z.
        camera.GetNode().SetPosition({ViewCentre, camera.GetNode().Position().z});
        camera.SetSize(ViewSize);
        editor.Step();
    }

    engine::Camera& Camera() { return editor.Editor().WorldController().WorldViewController().MainCamera(); }
    TileEditController& Ground() { return editor.LayerOf<TileEditController>(EditableType::Tile); }
    LeftPanelController& Palette() { return EditorInterface::Current().Palette(); }
    const EditorData& Data() { return editor.Editor().EditorData(); }

    Vec2 At(std::string_view name)
    {
        // Controls are found among those shown, so one on a closed palette page gives an error
        // that names it.
        const engine::Rect* area = WidgetMap::Current().Find(name);
        if (!area)
            throw std::runtime_error(fmt::format("no control {} is shown", name));
        return area->Center();
    }

    void Click(std::string_view name)
    {
        const Vec2 point = At(name);
        editor.MovePointer(point);
        editor.TapAt(point);
        // The extra frame lets the palette show what the click opened, so that the next Click can
        // find it, as with "Roads" and then "paving".
        editor.Step();
    }

    /// A left drag over the world from one world point to another, a frame at each step.
    void Stroke(Vec2 from, Vec2 to, int steps = 6)
    {
        const Vec2 start = Camera().WorldToScreen(from);
        editor.MovePointer(start);
        editor.Press(start);
        // Over the whole road, six steps are about 85 units each, wider than a 64-unit cell. The
        // samples miss cells 23 and 27, so the row is paved without gaps only if the editor fills
        // in the cells between two pointer positions.
        for (int i = 1; i <= steps; ++i)
            editor.MovePointer(Camera().WorldToScreen(glm::mix(from, to, float(i) / float(steps))));
        editor.Release(Camera().WorldToScreen(to));
        editor.Step();
    }

    void PaveTheRow() { Stroke({RoadFrom, RoadY}, {RoadTo, RoadY}); }

    std::map<std::string, CellLook> Looks(const std::vector<Vec2>& cells)
    {
        std::map<std::string, CellLook> looks;
        for (const Vec2 cell : cells)
            looks[game::GeomUtils::indexToKey(cell)] = LookOf(Ground().Ground(), cell);
        return looks;
    }

    static std::vector<Vec2> Row()
    {
        std::vector<Vec2> cells;
        for (int x = 21; x <= 29; ++x)
            cells.push_back({float(x), 40});
        return cells;
    }

    EditorDriver editor;
};

TEST_F(PaintJourney, ARoadPaintedAcrossTheLawnTakesItsBordersIsSavedAndIsWhatTheGameShows)
{
    // The row must be lawn to begin with, or the later checks would prove nothing. rfind with
    // position 0 tests for a prefix.
    for (const Vec2 cell : Row())
        ASSERT_EQ(LookOf(Ground().Ground(), cell).at(0).rfind("tile_grass_", 0), 0u) << "lawn before";
    const std::string before = support::FileText(editor.Folder() / "tiles.json");
    editor.Screenshot("editor_paint_before");

    Click("Palette/Roads");
    Click("Palette/paving");
    ASSERT_TRUE(Data().currentBrush());
    EXPECT_EQ(Data().EditableType, EditableType::Tile);
    PaveTheRow();
    // Whole sprite names are kept here, not just their prefixes, so that the repeated stroke is
    // caught if it picks another picture of the same brush.
    std::map<std::string, CellLook> paved = Looks(Row());
    for (const auto& [key, look] : paved) {
        // Lawn along its edges: one piece of the grass's border, whichever edges it is.
        ASSERT_EQ(look.size(), 2u) << key;
        EXPECT_EQ(look[0].rfind("tile_paving_", 0), 0u) << key;
        EXPECT_EQ(look[1].rfind("0:border_grass_", 0), 0u) << key;
    }
    editor.Screenshot("editor_paint_road");

    // The same stroke again changes no picture, and a painted cell is not painted twice in one stroke.
    PaveTheRow();
    EXPECT_EQ(Looks(Row()), paved);

    // Grass in the middle of the road: the road on either side takes its borders.
    Click("Palette/Grounds");
    Click("Palette/grass");
    auto& batch =
        editor.Editor().WorldEditorController().BuildController().Container("Tiles").Require<engine::SpriteBatch>();
    // This takes up what the paving left to redraw, so that the count read next starts clean and
    // the difference belongs to the grass alone.
    batch.RefreshChunks();
    const int rebuilt = batch.Rebuilds();
    // Start and end are the same point: a press and release on cell (25, 40).
    Stroke({1600, RoadY}, {1600, RoadY}, 1);
    batch.RefreshChunks();
    EXPECT_EQ(batch.Rebuilds() - rebuilt, 1) << "one cell makes only its chunk of " << batch.ChunkCount() << " again";
    EXPECT_EQ(LookOf(Ground().Ground(), {25, 40}).at(0).rfind("tile_grass_", 0), 0u);
    const std::map<std::string, CellLook> crossed = Looks(Row());
    EXPECT_EQ(crossed.at("22_40"), paved.at("22_40")) << "the road away from it is as it was";
    // The borders that followed the stroke are those that the world built afresh gives.
    editor.PressWithControl(Key::R);
    // Nothing has been saved yet, so the world built afresh has to contain the unsaved strokes
    // too.
    editor.WaitUntil([&] { return !Ground().Tiles().empty(); });
    editor.Step();
    EXPECT_EQ(Looks(Row()), crossed);
    editor.Screenshot("editor_paint_grass");

    // Saved, the file differs only in the painted cells' pictures, each in its place.
    editor.PressWithControl(Key::S);
    ASSERT_EQ(Data().Status(), "World Saved");
    const auto was = TilesOf(before), now = TilesOf(support::FileText(editor.Folder() / "tiles.json"));
    // Tiles may be added at the end of the file, but none may go. The loops compare the shared
    // part pair by pair and count each added tile as changed.
    ASSERT_GE(now.size(), was.size());
    std::set<std::string> changed;
    for (std::size_t i = 0; i < was.size(); ++i) {
        ASSERT_EQ(now[i].first, was[i].first) << "every tile keeps its place in the file";
        if (now[i].second != was[i].second)
            changed.insert(now[i].first);
    }
    for (std::size_t i = was.size(); i < now.size(); ++i)
        changed.insert(now[i].first);
    std::set<std::string> row;
    for (const Vec2 cell : Row())
        row.insert(game::GeomUtils::indexToKey(cell));
    // The middle cell went from grass to paving and back to grass. It counts as changed because
    // its grass picture is another one than before, a choice that the fixed seed makes repeatable.
    EXPECT_EQ(changed, row);

    // The game started on that folder shows the same pictures and borders.
    const std::map<std::string, CellLook> edited = Looks(Row());
    // The game runs on a copy of the editor's folder. The copy is declared before the game and so
    // outlives it.
    const SavedWorldCopy kept("painted");
    kept.Take(editor.Folder());
    SavedWorldGame game(kept);
    std::map<std::string, CellLook> played;
    for (const Vec2 cell : Row())
        played[game::GeomUtils::indexToKey(cell)] = LookOf(game.World().TileController(), cell);
    EXPECT_EQ(played, edited);
    game.ShowAndSave(ViewCentre, ViewSize, "editor_paint_in_game");
}

TEST_F(PaintJourney, TheSearchNarrowsThePaletteAndEscapeAReleaseAnywhereOrTheLostFocusEndAStroke)
{
    Click("Palette/Roads");
    // The search handler is called directly instead of typing into the field. "pav" leaves a
    // single entry in the palette.
    Palette().handler_searchChanged("pav");
    editor.Step();
    ASSERT_EQ(Palette().CurrentContent().size(), 1u);
    Click("Palette/paving");
    // This is taken before any stroke, as the picture of an untouched row.
    const std::map<std::string, CellLook> lawn = Looks(Row());

    // Escape drops the brush: a drag then paints nothing.
    editor.PressKey(Key::Escape);
    EXPECT_FALSE(Data().currentBrush());
    PaveTheRow();
    EXPECT_EQ(Looks(Row()), lawn);

    // A stroke whose release falls on the palette ends there.
    Click("Palette/paving");
    const Vec2 start = Camera().WorldToScreen({RoadFrom, RoadY});
    editor.MovePointer(start);
    editor.Press(start);
    editor.MovePointer(At("Palette/paving"));
    editor.Release(At("Palette/paving"));
    // A new snapshot is taken here, since the press has already painted at least its own cell.
    // What matters is that nothing changes from now on.
    const std::map<std::string, CellLook> afterRelease = Looks(Row());
    EXPECT_NE(afterRelease.at("21_40"), lawn.at("21_40")) << "the press painted its cell";
    // The pointer goes from x 1394 to 1844, over nearly the whole row, so a stroke still open
    // would pave it.
    for (int frame = 1; frame <= 10; ++frame)
        editor.MovePointer(Camera().WorldToScreen({RoadFrom + 50.f * float(frame), RoadY}));
    EXPECT_EQ(Looks(Row()), afterRelease) << "ten frames over the map after it paint nothing";

    // Losing the window's focus ends a stroke as a release does.
    editor.MovePointer(Camera().WorldToScreen({RoadTo, RoadY}));
    editor.Press(Camera().WorldToScreen({RoadTo, RoadY}));
    editor.SetFocus(false);
    // The focus is back before the pointer moves again, so the check also covers that regaining it
    // does not resume the stroke.
    editor.SetFocus(true);
    const std::map<std::string, CellLook> unfocused = Looks(Row());
    EXPECT_NE(unfocused.at("29_40"), lawn.at("29_40"));
    // This time the pointer runs from the right end back to x 1356, again over cells that an open
    // stroke would paint.
    for (int frame = 1; frame <= 10; ++frame)
        editor.MovePointer(Camera().WorldToScreen({RoadTo - 50.f * float(frame), RoadY}));
    EXPECT_EQ(Looks(Row()), unfocused);

    // A press over a panel paints nothing either, nor does the right button.
    editor.Press(At("Palette/Search"));
    editor.MovePointer(Camera().WorldToScreen({RoadTo, RoadY}));
    editor.Release(Camera().WorldToScreen({RoadTo, RoadY}));
    // The paving brush is still chosen, so it is the button alone that keeps this press from
    // painting cell (25, 40).
    const Vec2 right = Camera().WorldToScreen({1600, RoadY});
    editor.GetEngine().Handle(engine::MouseButtonChanged{right, engine::MouseButton::Right, true});
    editor.Step();
    editor.GetEngine().Handle(engine::MouseButtonChanged{right, engine::MouseButton::Right, false});
    editor.Step();
    EXPECT_EQ(Looks(Row()), unfocused);
    // The strokes that did paint must have marked the tiles as unsaved, even though each was cut
    // short.
    EXPECT_TRUE(editor.Editor().SaveController().HasUnsavedEdits(SaveType::Tiles));
}

} // namespace
} // namespace editor::testing
