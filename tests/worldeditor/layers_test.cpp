/*
 * Builds editor layers from small documents and checks that the document's models, the objects
 * shown for them and the lookup by cell stay in step through edits, rebuilds and reloads. A test
 * fills Document() first and then calls Build(); what is put straight into the document afterwards
 * is shown after a Reload() or Rebuild(). Edits go through a layer's controller, which changes
 * model and view together. Models are mostly compared by pointer, because keeping the same model
 * at the same index is what keeps its place in the file. Calls that rebuild a decoration are
 * awaited before their result is read.
 */
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/components/sprite_renderer.h"
#include "world/constructions/tile_object.h"
#include "world/ground/geom_utils.h"
#include "world/objects/world_object.h"
#include "worldeditor/editor_layers_fixture.h"
#include "worldeditor/layers/object_filter.h"
#include "worldeditor/layers/prefab_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace editor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::GeomUtils;
using game::testing::Decoration;
using game::testing::Tile;

/// A road cell whose upper-right neighbour is grass, and roads elsewhere round it.
constexpr Vec2 Crossing{4, 10};

// Slot 0 of the neighbour table is the upper-right cell. The table is picked by the row, because
// alternate rows are shifted sideways and the same direction has different offsets in each.
Vec2 UpRightOf(Vec2 cell)
{
    return cell + GeomUtils::NeighboursOf(GeomUtils::IsEven(cell.y))[0];
}

// A missing sprite reads as an empty string, so "" in an expectation means that nothing is drawn
// there.
std::string SpriteOf(const engine::SpritePtr& sprite)
{
    return sprite ? sprite->name : "";
}

class TileLayer : public EditorLayers {
protected:
    // The crossing is listed at index 0 and its neighbours follow in slot order, so the grass of
    // slot 0 is at index 1. That makes nine tiles, eight of them roads, and the tests below rely
    // on these indices and counts.
    TileLayer()
    {
        Document().Tiles.push_back(Tile(Crossing, art.road));
        for (const Vec2 offset : GeomUtils::NeighboursOf(GeomUtils::IsEven(Crossing.y)))
            Document().Tiles.push_back(
                Tile(Crossing + offset, offset == UpRightOf(Crossing) - Crossing ? art.grass : art.road));
    }

    std::string ShownAt(Vec2 cell)
    {
        // The cell must hold a tile, since the result of the search is used unchecked.
        return SpriteOf(ground.FindTileObjectByPosition(cell)->SpriteRenderer()->GetSprite());
    }
    // Slot 0 holds the first border piece. A cell without an entry makes at() throw, so this suits
    // cells that are or were roads.
    std::string CrossingEdge() { return SpriteOf(ground.Borders().at(Crossing)[0]->CurrentSprite()); }

    /// How many tiles and border objects stand after this frame, beside the batches' own nodes.
    int LiveTiles() { return Live<game::TileObject>("Tiles"); }
    int LiveBorders() { return Live<game::WorldObject>("Borders"); }

    template <class View>
    int Live(std::string_view container)
    {
        // A frame has to pass first, so that nodes destroyed by the last edit are gone before the
        // children are counted.
        driver.Step();
        int count = 0;
        // Children without the wanted component are passed over, which leaves out the nodes that
        // the batches add to the same container.
        for (const auto& child : Container(container).Children())
            count += child->Get<View>() != nullptr;
        return count;
    }

    TileEditController& ground = Make<TileEditController>();
};

TEST_F(TileLayer, LaysTheDocumentsTilesWithTheBordersTheGameDraws)
{
    Build();
    EXPECT_EQ(ground.Tiles().size(), 9u);
    // The crossing and its seven road neighbours have an entry each and the grass has none. Each
    // entry holds four border objects, drawn or not, hence 8 * 4 = 32 below.
    EXPECT_EQ(ground.Borders().size(), 8u) << "every road cell has its own";
    EXPECT_EQ(CrossingEdge(), art.grassBorder[3]) << "the grass's upper-right edge";
    EXPECT_EQ(ShownAt(Crossing), art.road);
    EXPECT_EQ(LiveTiles(), 9);
    EXPECT_EQ(LiveBorders(), 8 * 4);
    EXPECT_TRUE(ground.GetObjectsByIndex(Crossing).empty()) << "tiles hold nothing to pick";
}

TEST_F(TileLayer, ATileThatCannotBePaintedIsShownAndKeptAsItWasRead)
{
    Document().Tiles.push_back(Tile({9, 9}, "no_such_tile"));
    // There, but no brush paints with it.
    Document().Tiles.push_back(Tile({9, 11}, art.decoration));
    // The fixture has already listed nine tiles, so the two added here are at indices 9 and 10.
    Build();

    EXPECT_EQ(ShownAt({9, 9}), EditorResourceManager::MissingTextureName);
    EXPECT_EQ(ShownAt({9, 11}), art.decoration);
    EXPECT_EQ(Document().Tiles[9]->Name, "no_such_tile") << "the name is never rewritten";
    EXPECT_EQ(Document().Tiles[10]->Name, art.decoration);
    EXPECT_EQ(ground.Tiles().size(), 11u);
    EXPECT_FALSE(ground.Borders().contains({9, 9})) << "no brush, no road";
}

TEST_F(TileLayer, ATileAddedReplacedAndRemovedChangesTheDocumentAndTheGroundAlike)
{
    Build();
    const Vec2 upRight = UpRightOf(Crossing);
    // A pointer to the listed grass is kept, so that the same model can be put back after it has
    // been replaced. The assertion guards the index, which depends on the fixture's slot order.
    const auto grass = Document().Tiles[1];
    ASSERT_EQ(grass->IndexSource, upRight);

    auto road = Tile(upRight, art.road);
    // The new model takes over index 1, and the crossing's borders are worked out again although
    // the crossing itself was not touched.
    ground.ReplaceTile(*grass, road);
    EXPECT_EQ(Document().Tiles[1], road) << "in the same place of the file";
    EXPECT_EQ(ground.FindTileObjectByPosition(upRight)->TileModel, road);
    EXPECT_EQ(CrossingEdge(), "") << "road beside road has no edge";
    EXPECT_EQ(LiveTiles(), 9) << "the old tile is not drawn under the new one";

    ground.RemoveTile(*road);
    EXPECT_EQ(Document().Tiles.size(), 8u);
    EXPECT_FALSE(ground.FindTileObjectByPosition(upRight));
    EXPECT_FALSE(ground.Borders().contains(upRight));
    EXPECT_EQ(LiveTiles(), 8);

    // Painted where a listed tile lies, a tile gives that one its sprite and is not listed twice.
    EXPECT_TRUE(ground.AddTile(grass));
    // Listing the grass again brings the crossing's edge back, so adding a tile refreshes its
    // neighbours just as replacing one does.
    EXPECT_EQ(CrossingEdge(), art.grassBorder[3]);
    // The result is false because the cell is already listed. The name passes to the listed model,
    // which is why grass->Name changes while the count stays at nine.
    EXPECT_FALSE(ground.AddTile(Tile(upRight, art.bare)));
    EXPECT_EQ(Document().Tiles.size(), 9u);
    EXPECT_EQ(grass->Name, art.bare);
    EXPECT_EQ(ShownAt(upRight), art.bare);
    EXPECT_EQ(CrossingEdge(), "") << "bare ground has no border";

    // A model that is not listed changes nothing.
    ground.RemoveTile(*Tile(Crossing, art.road));
    // The model passed above equals the listed one in cell and name, but it is another object.
    // Removal goes by identity, so the crossing stays.
    EXPECT_EQ(Document().Tiles.size(), 9u);
    EXPECT_TRUE(ground.FindTileObjectByPosition(Crossing));
}

TEST_F(TileLayer, AReloadBuildsTheGroundAnewOnceWithNothingLeftOfTheLast)
{
    Build();
    // Two reloads in a row would show up tiles, borders or a World node left over from the build
    // before, as the counts would then grow.
    Reload();
    Reload();
    EXPECT_EQ(ground.Tiles().size(), 9u);
    EXPECT_EQ(CrossingEdge(), art.grassBorder[3]);
    EXPECT_EQ(LiveTiles(), 9);
    EXPECT_EQ(LiveBorders(), 8 * 4);
    int worlds = 0;
    for (const auto& node : driver.Root().Children())
        worlds += node->Name() == "World";
    EXPECT_EQ(worlds, 1);
}

class TilePainting : public TileLayer {
protected:
    // The ground is already built when a test body starts. A test that adds to the document by
    // hand must therefore call Reload() before it looks at the result.
    TilePainting() { Build(); }

    const game::WorldEditorBrush& BrushOf(const std::string& sprite)
    {
        // The brush is found by the name of a sprite that it paints with. An unknown name stops
        // the test with a message instead of a null dereference.
        const game::WorldEditorBrush* brush = ground.Ground().GetBrush(sprite);
        if (!brush)
            throw std::runtime_error("no brush paints with " + sprite);
        return *brush;
    }
    // True means that the cell changed, false that it already had this brush.
    bool Paint(Vec2 cell, const std::string& sprite) { return ground.Paint(cell, BrushOf(sprite), chance); }
    std::array<std::string, 4> BordersAt(Vec2 cell)
    {
        std::array<std::string, 4> shown;
        // Both lookups use at(), so a cell without borders, or with fewer than four, fails loudly
        // instead of passing as empty.
        const auto& borders = ground.Borders().at(cell);
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i] = SpriteOf(borders.at(i)->CurrentSprite());
        return shown;
    }
    Vec2 Neighbour(Vec2 cell, int slot) { return cell + GeomUtils::NeighboursOf(GeomUtils::IsEven(cell.y))[slot]; }

    // The seed is fixed, so whatever Paint draws from it is the same in each run.
    engine::Random chance{5};
};

TEST_F(TilePainting, GroundPaintedBesideARoadRedrawsItsBordersByTheTable)
{
    // Slot 2 is the lower-left cell, opposite the grass in slot 0. The crossing then has grass on
    // two opposite edges, and the two pieces fill border slots 0 and 1 while the rest stay empty.
    const Vec2 downLeft = Neighbour(Crossing, 2);
    EXPECT_TRUE(Paint(downLeft, art.grass));
    // Opposite edges take a piece each.
    EXPECT_EQ(BordersAt(Crossing), (std::array<std::string, 4>{art.grassBorder[3], art.grassBorder[2], "", ""}));
    // Ground whose brush casts no border counts for nothing.
    EXPECT_TRUE(Paint(downLeft, art.bare));
    // The bare ground replaces the grass at the lower left, so that piece goes and the upper-right
    // one stays in slot 0.
    EXPECT_EQ(BordersAt(Crossing), (std::array<std::string, 4>{art.grassBorder[3], "", "", ""}));

    // The same pattern on a shifted row gives the same borders.
    const Vec2 shifted{12, 21};
    // IsEven holds for row 21, although the number is odd: it tells which set of neighbour offsets
    // a row uses. The assertion makes sure that this part really runs on the set it is meant for.
    ASSERT_TRUE(GeomUtils::IsEven(shifted.y));
    EXPECT_TRUE(Paint(shifted, art.road));
    // None of these cells was in the document, so painting lists them as new tiles. Slots 0 and 6
    // again give two separate pieces, packed from border slot 0 on.
    EXPECT_TRUE(Paint(Neighbour(shifted, 0), art.grass));
    EXPECT_TRUE(Paint(Neighbour(shifted, 6), art.grass));
    EXPECT_EQ(BordersAt(shifted), (std::array<std::string, 4>{art.grassBorder[3], art.grassBorder[10], "", ""}));
}

TEST_F(TilePainting, ARepaintedTileKeepsItsObjectItsModelsPlaceAndItsFourBorderObjects)
{
    // The model, the tile object and the border objects are remembered by pointer, so that a
    // repaint that made equal new ones would be noticed.
    const std::shared_ptr<game::TileModel> listed = Document().Tiles[0];
    const game::TileObject* tile = ground.FindTileObjectByPosition(Crossing);
    const std::vector<engine::Ref<game::WorldObject>> borders = ground.Borders().at(Crossing);

    EXPECT_FALSE(Paint(Crossing, art.road)) << "the brush it has already";
    EXPECT_TRUE(Paint(Crossing, art.grass));
    EXPECT_EQ(Document().Tiles.size(), 9u);
    EXPECT_EQ(Document().Tiles[0], listed) << "in its place in the file";
    EXPECT_EQ(listed->Name, art.grass);
    EXPECT_EQ(ground.FindTileObjectByPosition(Crossing), tile);
    EXPECT_EQ(tile->TileModel, listed) << "the tile shows the model that the document holds";
    EXPECT_EQ(ground.Borders().at(Crossing), borders) << "a former road keeps its border objects";
    // The value-initialised array is four empty strings: the border objects are there but show
    // nothing.
    EXPECT_EQ(BordersAt(Crossing), (std::array<std::string, 4>{}));

    EXPECT_TRUE(Paint(Crossing, art.road));
    EXPECT_EQ(ground.Borders().at(Crossing), borders) << "and takes them up again";
    EXPECT_EQ(CrossingEdge(), art.grassBorder[3]);
    EXPECT_EQ(LiveTiles(), 9);
    // The border count is still 32, so turning the road to grass and back neither lost border
    // objects nor added a second set.
    EXPECT_EQ(LiveBorders(), 8 * 4);
}

TEST_F(TilePainting, ANewCellIsAppendedAtItsPlaceOfTheGridAndAnUnpaintableTileTakesTheBrush)
{
    // Columns are 64 apart and rows 16 apart, and row 11 is shifted by half a column. So (9, 11)
    // stands at (608, 176), while (8, 12) has no shift and stands at (512, 192).
    const std::pair<Vec2, Vec2> cells[] = {{{9, 11}, {9 * 64 + 32, 11 * 16}}, {{8, 12}, {8 * 64, 12 * 16}}};
    for (const auto& [cell, position] : cells) {
        EXPECT_TRUE(Paint(cell, art.road));
        const game::TileModel& added = *Document().Tiles.back();
        EXPECT_EQ(added.IndexSource, cell);
        EXPECT_EQ(added.Even, GeomUtils::IsEven(cell.y));
        EXPECT_EQ(added.Position, position);
        EXPECT_EQ(added.Name, art.road);
        EXPECT_EQ(ground.FindTileObjectByPosition(cell)->TileModel, Document().Tiles.back());
        // A new road cell gets its four border objects at once, even with no ground beside it to
        // cast a border.
        EXPECT_EQ(ground.Borders().at(cell).size(), 4u);
    }
    EXPECT_EQ(Document().Tiles.size(), 11u);

    // A tile whose sprite is missing belongs to no brush: any brush paints it, and it is painted once.
    Document().Tiles.push_back(Tile({2, 30}, "tile_lava_0"));
    // Pushing a model into the document does not touch the built ground, so it has to be built
    // again before the cell can be seen or painted.
    Reload();
    EXPECT_EQ(ShownAt({2, 30}), EditorResourceManager::MissingTextureName);
    EXPECT_TRUE(Paint({2, 30}, art.road));
    // After the first stroke the tile belongs to the road brush, so the second finds nothing to
    // change. The list has nine tiles, the two new cells and this one: twelve.
    EXPECT_FALSE(Paint({2, 30}, art.road));
    EXPECT_EQ(Document().Tiles.back()->Name, art.road);
    EXPECT_EQ(Document().Tiles.size(), 12u);
    EXPECT_EQ(ShownAt({2, 30}), art.road);
}

class SortLayer : public EditorLayers {
protected:
    SortObjectsEditController& objects = Make<SortObjectsEditController>();
};

TEST_F(SortLayer, EachDecorationShowsItsOwnSpriteAndOneMissingShowsTheChecker)
{
    auto palm = Decoration("palm", {70, 40}, art.decoration);
    auto ghost = Decoration("ghost", {300, 40}, "no_such_sprite");
    auto under = Decoration("mat", {100, 100}, art.decoration);
    under->ObjectType = game::OBJECT_TYPE::UNDER;
    Document().SortObjects = {palm, ghost, under};
    // A stroke in progress: the build does not look at its guard.
    data.instanceDrawFlag = true;
    // The brush names another sprite than any of the decorations. A build that took its picture
    // from the brush would fail the comparison below.
    data.SetCurrentBrush(EditorBrush{EditableType::Sort, "deco_boat_1"});
    Build();

    ASSERT_EQ(objects.Objects().size(), 3u);
    EXPECT_EQ(SpriteOf(objects.ViewOf(*palm)->CurrentSprite()), art.decoration) << "its own, not the brush's";
    EXPECT_EQ(SpriteOf(objects.ViewOf(*ghost)->CurrentSprite()), EditorResourceManager::MissingTextureName);
    // The checker is not written back into the model, so the missing name survives.
    EXPECT_EQ(ghost->Name, "no_such_sprite");
    EXPECT_EQ(objects.ViewOf(*under)->GetNode().Parent(), &Container("Under Objects"));
    EXPECT_TRUE(data.instanceDrawFlag) << "painting alone clears it";
    // The two searches run in opposite directions: from an id to the view, and from the view back
    // to its model.
    EXPECT_EQ(objects.FindWorldObject("ghost"), objects.ViewOf(*ghost));
    EXPECT_EQ(objects.FindWorldObjectModel(*objects.ViewOf(*ghost)), ghost);
}

TEST_F(SortLayer, DecorationsSharingAnIdAreBuiltEachWhereItStands)
{
    // Both models have the id "palm", so anything that searched by id during the build would move
    // or return the wrong one.
    auto first = Decoration("palm", {70, 40}, art.decoration);
    auto second = Decoration("palm", {700, 400}, art.decoration);
    Document().SortObjects = {first, second};
    Build();

    EXPECT_EQ(second->Position, Vec2(700, 400)) << "a build moves no model";
    EXPECT_EQ(first->Position, Vec2(70, 40));
    EXPECT_EQ(Document().SortObjects.size(), 2u);
    // ViewOf is given the model and not the id, which is what makes the second decoration
    // reachable at all.
    ASSERT_TRUE(objects.ViewOf(*second));
    EXPECT_EQ(objects.FindWorldObjectModel(*objects.ViewOf(*second)), second) << "told apart by their models";

    // Recorded again, the same model changes nothing; another with a listed id is refused and moves nothing; a new
    // one is appended.
    EXPECT_FALSE(objects.AddSortObject(second));
    EXPECT_EQ(Document().SortObjects.size(), 2u);
    // The expected message is announced before the call that reports it.
    driver.Errors().Expect("palm is taken");
    driver.Await(objects.ApplyObject(Decoration("palm", {5, 5}, art.decoration)));
    EXPECT_EQ(first->Position, Vec2(70, 40));
    EXPECT_EQ(Document().SortObjects.size(), 2u);
    // The refusal leaves all three alike: the listed model's position, the length of the list and
    // the number of views.
    EXPECT_EQ(objects.Objects().size(), 2u) << "a refused model is not shown";
    EXPECT_TRUE(objects.AddSortObject(Decoration("bush", {5, 5}, art.decoration)));
    EXPECT_EQ(Document().SortObjects.size(), 3u);
}

TEST_F(SortLayer, ThePanelsChangesReachModelAndViewAndATypeChangeMovesTheModelLast)
{
    auto palm = Decoration("Sort_7", {100, 48}, art.decoration);
    auto deep = Decoration("Sort_12", {100, 48}, art.decoration, 2);
    auto flat = Decoration("Sort_x", {300, 40}, art.decoration, 0);
    Document().SortObjects = {palm, deep, flat};
    Build();
    // Depth is y divided by the ZScale: 48 / 1 = 48 for the first, 48 / 2 = 24 for the second. The
    // third has a ZScale of 0 and so gets 40 / 1 = 40.
    EXPECT_EQ(objects.ViewOf(*palm)->GetNode().LocalPosition().z, 48);
    EXPECT_EQ(objects.ViewOf(*deep)->GetNode().LocalPosition().z, 24);
    EXPECT_EQ(objects.ViewOf(*flat)->GetNode().LocalPosition().z, 40) << "a ZScale of 0 is read as 1";
    EXPECT_EQ(flat->ZScale, 0) << "and kept in the file";
    // The next id is one above the highest number in use, compared as numbers: 12 beats 7.
    // "Sort_x" has no number and does not count.
    EXPECT_EQ(objects.NextId(), "Sort_13");

    objects.SetScale("Sort_7", 2, Axis::X);
    objects.SetScale("Sort_7", 3, Axis::Y);
    // The model's scale has just x and y, so the value for Z is dropped and the view's z scale
    // stays 0.
    objects.SetScale("Sort_7", 9, Axis::Z);
    EXPECT_EQ(palm->Scale, Vec2(2, 3));
    EXPECT_EQ(objects.ViewOf(*palm)->GetNode().LocalScale(), Vec3(2, 3, 0));
    objects.SetRotate("Sort_7", 10, Axis::X);
    // The model's second rotation value turns the view about z, not y: 20 ends up as the third
    // Euler angle. The 30 given for Z is dropped.
    objects.SetRotate("Sort_7", 20, Axis::Y);
    objects.SetRotate("Sort_7", 30, Axis::Z);
    EXPECT_EQ(palm->Rotate, Vec2(10, 20));
    EXPECT_EQ(objects.ViewOf(*palm)->GetNode().LocalEulerAngles(), Vec3(10, 0, 20));
    objects.SetLayer("Sort_7", 4);
    EXPECT_EQ(palm->SortLayer, 4);
    EXPECT_EQ(objects.ViewOf(*palm)->GetSpriteRenderer()->SortingOrder(), 4);
    // The model's RotateX is a mirror flag. It is shown as the renderer's FlipX and adds nothing
    // to the rotation.
    objects.SetFlip("Sort_7", true);
    EXPECT_TRUE(palm->RotateX);
    EXPECT_TRUE(objects.ViewOf(*palm)->GetSpriteRenderer()->FlipX());

    // A shadow tilts it back whatever its rotation; rebuilt, it keeps its place in the file.
    data.instanceDrawFlag = true;
    driver.Await(objects.SetShadow("Sort_7", true));
    EXPECT_TRUE(palm->IsCastShadow);
    // The view is looked up anew after each awaited change, as a rebuild may have put another
    // object in place of the old one.
    ASSERT_TRUE(objects.ViewOf(*palm)) << "a rebuild does not look at the stroke's guard";
    EXPECT_EQ(objects.ViewOf(*palm)->GetNode().LocalEulerAngles(), Vec3(-30, 0, 0));
    EXPECT_EQ(Document().SortObjects.front(), palm);

    driver.Await(objects.SetType("Sort_7", int(game::OBJECT_TYPE::ABOVE)));
    EXPECT_EQ(palm->ObjectType, game::OBJECT_TYPE::ABOVE);
    EXPECT_EQ(Document().SortObjects.back(), palm) << "a new type lists it last";
    EXPECT_EQ(objects.ViewOf(*palm)->GetNode().Parent(), &Container("Above Objects"));
    // Two of the three decorations are left here, so the view that moved to the other container
    // has not left a copy behind.
    EXPECT_EQ(LiveChildren(Container("Sort Objects")), 2);

    // Nothing happens for an id that is not listed.
    objects.SetScale("Sort_99", 5, Axis::X);
    // Both calls are given an id that no model has. They return without an error, and the list
    // keeps its three models.
    driver.Await(objects.SetType("Sort_99", 0));
    EXPECT_EQ(Document().SortObjects.size(), 3u);
}

TEST_F(SortLayer, AMovedDecorationIsFiledUnderItsNewCell)
{
    auto palm = Decoration("Sort_1", {70, 40}, art.decoration);
    Document().SortObjects = {palm};
    Build();
    // Three columns of 64 to the right on the same y: 70 + 192 = 262. The row stays the same, so
    // the column alone has to bring the decoration to a new cell.
    const Vec2 to{70 + 64 * 3, 40};
    driver.Await(objects.ChangePosition(*palm, to));
    EXPECT_EQ(palm->Position, to);
    // The old cell is worked out from the literal position, because the model already holds the
    // new one by now.
    EXPECT_TRUE(objects.GetObjectsByIndex(GeomUtils::CalcTileIndex({70, 40, 0})).empty());
    ASSERT_EQ(objects.GetObjectsByIndex(GeomUtils::CalcTileIndex({to, 0})).size(), 1u);
}

TEST_F(SortLayer, ADecorationMovedRebuiltAndRemovedIsFiledWhereItStandsAndKeepsItsPlaceInTheFile)
{
    auto palm = Decoration("palm", {70, 40}, art.decoration);
    auto bush = Decoration("bush", {200, 40}, art.decoration);
    Document().SortObjects = {palm, bush};
    Build();
    // The cell is taken before any change, so that the old entry can still be asked for after the
    // decoration has left it.
    const Vec2 before = GeomUtils::CalcTileIndex({palm->Position, 0});
    ASSERT_EQ(objects.GetObjectsByIndex(before).size(), 1u);

    auto moved = Decoration("palm", {70, 400}, art.decoration);
    const Vec2 after = GeomUtils::CalcTileIndex({moved->Position, 0});
    // The new model has the same id, which a replacement accepts. From here on the document holds
    // `moved` and no longer `palm`, so later calls must be given the new one.
    driver.Await(objects.ReplaceObject(*palm, moved));
    EXPECT_EQ(Document().SortObjects.front(), moved);
    EXPECT_TRUE(objects.GetObjectsByIndex(before).empty());
    ASSERT_EQ(objects.GetObjectsByIndex(after).size(), 1u);
    EXPECT_EQ(objects.GetObjectsByIndex(after)[0], objects.ViewOf(*moved));

    // The type is set straight on the model, and Rebuild then makes a view to match. Unlike
    // SetType, this leaves the model at its index.
    moved->ObjectType = game::OBJECT_TYPE::ABOVE;
    driver.Await(objects.Rebuild(*moved));
    EXPECT_EQ(Document().SortObjects.front(), moved) << "a rebuild does not move it to the end of the file";
    EXPECT_EQ(objects.ViewOf(*moved)->GetNode().Parent(), &Container("Above Objects"));
    EXPECT_EQ(LiveChildren(Container("Sort Objects")), 1);
    EXPECT_EQ(LiveChildren(Container("Above Objects")), 1);

    // Removal has to clear three places: the document, the lookup by cell and the scene. The bush
    // stays listed.
    objects.RemoveObject(*moved);
    EXPECT_EQ(Document().SortObjects, game::Elements<game::SortObjectModel>{bush});
    EXPECT_FALSE(objects.ViewOf(*moved));
    EXPECT_TRUE(objects.GetObjectsByIndex(after).empty());
    EXPECT_EQ(LiveChildren(Container("Above Objects")), 0);
}

class PrefabLayer : public EditorLayers {
protected:
    // The model made here belongs to no list yet; a test puts it into the document or hands it to
    // the controller. Its depth is 0 unless one is given.
    static std::shared_ptr<game::PrefabObjectModel> Placed(std::string id, std::string prefab, Vec2 position,
                                                           float z = 0)
    {
        auto model = std::make_shared<game::PrefabObjectModel>();
        model->ID = std::move(id);
        model->PrefabName = std::move(prefab);
        model->Position = position;
        model->ZPosition = z;
        return model;
    }

    PrefabObjectsEditController& prefabs = Make<PrefabObjectsEditController>();
};

TEST_F(PrefabLayer, PlacesTheGamesTemplatesInTheirOrderEachOnItsTile)
{
    auto boat = Placed("Prefab_1", "WorldBobbingBoat", {96, 40}, 500);
    auto low = Placed("Prefab_2", "WorldBobbingBoat", {96, 40});
    Document().Prefabs = {boat, low};
    data.instanceDrawFlag = true;
    Build();

    const std::vector<PrefabObject*> placed = prefabs.Objects();
    ASSERT_EQ(placed.size(), 2u);
    // Objects() follows the order of the document, even though the first template lies much deeper
    // than the second.
    EXPECT_EQ(placed[0], prefabs.ViewOf(*boat));
    EXPECT_EQ(placed[0]->ObjectName(), "WorldBobbingBoat");
    EXPECT_EQ(placed[0]->GetNode().Position(), engine::Vec3(96, 40, 500));
    EXPECT_TRUE(placed[0]->GetNode().Find("Boat")) << "the game's own template";
    // Row 3 is a shifted one, so cell (1, 3) stands at (64 + 32, 3 * 16) = (96, 48), near both
    // boats. The depths 500 and 0 do not enter into it.
    for (PrefabObject* each : placed)
        EXPECT_EQ(each->IndexSource(), Vec2(1, 3)) << "whatever its depth";
    EXPECT_EQ(prefabs.GetObjectsByIndex({1, 3}).size(), 2u);
    EXPECT_EQ(placed[0]->ObjectType(), game::OBJECT_TYPE::SORT);
    // Move takes x and y from its argument; the 7 given as z is ignored in favour of the model's
    // 500.
    placed[0]->Move({10, 20, 7});
    EXPECT_EQ(placed[0]->GetNode().Position().z, 500) << "it keeps its model's depth";
    EXPECT_TRUE(data.instanceDrawFlag);
}

TEST_F(PrefabLayer, AMissingTemplateShowsTheCheckerIsToldOnceAndIsKept)
{
    Document().Prefabs = {Placed("Prefab_1", "NoSuchTemplate", {96, 40}), Placed("Prefab_2", "NoSuchTemplate", {0, 0})};
    // Two models name the missing template, but one message is expected, with the index of the
    // first of them.
    driver.Errors().Expect("prefabs.json: [0] No template NoSuchTemplate");
    Build();

    ASSERT_EQ(prefabs.Objects().size(), 2u);
    for (PrefabObject* each : prefabs.Objects()) {
        // The checker is drawn by a sprite renderer on the object's own node, as there is no
        // template to draw anything.
        const auto* checker = each->GetNode().Get<engine::SpriteRenderer>();
        ASSERT_TRUE(checker);
        EXPECT_EQ(SpriteOf(checker->GetSprite()), EditorResourceManager::MissingTextureName);
        EXPECT_EQ(each->ObjectName(), "NoSuchTemplate");
    }
    EXPECT_EQ(Document().Prefabs[0]->PrefabName, "NoSuchTemplate");
}

TEST_F(PrefabLayer, ATemplateReplacedAndRemovedLeavesNothingPlaced)
{
    auto boat = Placed("Prefab_1", "WorldBobbingBoat", {96, 40});
    Document().Prefabs = {boat, Placed("Prefab_2", "WorldBobbingBoat", {500, 40})};
    Build();
    // The replacement shares the id of the model it replaces, which is accepted here, while
    // ApplyObject refuses an id that another model has.
    auto farther = Placed("Prefab_1", "WorldBobbingBoat", {900, 40});
    prefabs.ReplaceObject(*boat, farther);
    EXPECT_EQ(Document().Prefabs.front(), farther);
    EXPECT_FALSE(prefabs.ViewOf(*boat));
    EXPECT_EQ(prefabs.ViewOf(*farther)->IndexSource(), GeomUtils::CalcTileIndex({900, 40, 0}));
    // Still two children: the old boat's node went when the new one was placed.
    EXPECT_EQ(LiveChildren(Container("Prefabs")), 2);

    prefabs.RemoveObject(*farther);
    EXPECT_EQ(Document().Prefabs.size(), 1u);
    EXPECT_EQ(prefabs.Objects().size(), 1u);
    EXPECT_EQ(LiveChildren(Container("Prefabs")), 1);
}

TEST_F(PrefabLayer, ANewTemplateTakesTheNextNumberATakenIdIsRefusedAndAMoveKeepsItSortedByItsY)
{
    // One template has a depth equal to its y (40 and 40), the other a depth of its own (900
    // against 40). That difference decides what a move does to the depth.
    auto boat = Placed("Prefab_7", "WorldBobbingBoat", {96, 40}, 40);
    auto high = Placed("Prefab_2", "WorldBobbingBoat", {500, 40}, 900);
    Document().Prefabs = {boat, high};
    Build();
    // The highest number counts, not the last one listed: 7 + 1 = 8, although Prefab_2 comes after
    // Prefab_7.
    EXPECT_EQ(prefabs.NextId(), "Prefab_8");
    EXPECT_EQ(prefabs.ViewOf(*boat)->IndexSource(), Vec2(1, 3)) << "its cell, whatever its depth";

    driver.Errors().Expect("Prefab_2 is taken");
    // The refused model differs in template and position from the listed Prefab_2, so any part of
    // it taken over would show in the checks that follow.
    prefabs.ApplyObject(Placed("Prefab_2", "WorldBuoy", {5, 5}));
    EXPECT_EQ(high->Position, Vec2(500, 40));
    EXPECT_EQ(Document().Prefabs.size(), 2u);
    EXPECT_EQ(prefabs.Objects().size(), 2u);

    // The depth was equal to y before the move, so it follows to 400. For the other template 900
    // differs from 40, so the move to y 80 leaves it alone.
    prefabs.ChangePosition(*boat, {864, 400});
    EXPECT_EQ(boat->Position, Vec2(864, 400));
    EXPECT_EQ(boat->ZPosition, 400) << "sorted by its y before, and so after";
    EXPECT_EQ(prefabs.ViewOf(*boat)->IndexSource(), GeomUtils::CalcTileIndex({864, 400, 0}));
    prefabs.ChangePosition(*high, {500, 80});
    EXPECT_EQ(high->ZPosition, 900) << "a depth of its own stays";
    EXPECT_EQ(Document().Prefabs.front(), boat);
    EXPECT_EQ(LiveChildren(Container("Prefabs")), 2);
}

// Both layers are needed, because the containers that can be hidden are divided between
// decorations and ground.
class HiddenLayers : public EditorLayers {
protected:
    SortObjectsEditController& objects = Make<SortObjectsEditController>();
    TileEditController& ground = Make<TileEditController>();
};

TEST_F(HiddenLayers, EachKindHidesAndShowsItsContainerAndARebuildKeepsIt)
{
    auto palm = Decoration("palm", {70, 40}, art.decoration);
    Document().SortObjects = {palm};
    Document().Tiles = {Tile(Crossing, art.road), Tile(UpRightOf(Crossing), art.grass)};
    Build();
    const std::pair<HideType, const char*> kinds[] = {{HideType::Sort, "Sort Objects"},
                                                      {HideType::Above, "Above Objects"},
                                                      {HideType::Under, "Under Objects"},
                                                      {HideType::Tiles, "Tiles"},
                                                      {HideType::Borders, "Borders"}};
    for (const auto& [kind, name] : kinds) {
        data.ToggleHidden(kind);
        // All five containers are looked at for each kind, so that a switch that hid a neighbour's
        // container as well would be caught.
        for (const auto& [other, otherName] : kinds)
            EXPECT_EQ(Container(otherName).IsActiveSelf(), other != kind) << name << " hidden, " << otherName;
        data.ToggleHidden(kind);
        EXPECT_TRUE(Container(name).IsActiveSelf()) << name;
    }

    // The hidden state is set before the reload, and the containers looked at after it must have
    // taken that state over.
    data.ToggleHidden(HideType::Sort);
    data.ToggleHidden(HideType::Tiles);
    Reload();
    EXPECT_FALSE(Container("Sort Objects").IsActiveSelf());
    EXPECT_FALSE(Container("Tiles").IsActiveSelf());
    data.ToggleHidden(HideType::Sort);
    data.ToggleHidden(HideType::Tiles);
    // Both kinds are shown again and a frame is run before the pictures are read, to see that
    // building under a hidden container left nothing out.
    driver.Step();
    EXPECT_EQ(SpriteOf(objects.ViewOf(*palm)->CurrentSprite()), art.decoration) << "built whole while hidden";
    EXPECT_EQ(SpriteOf(ground.FindTileObjectByPosition(Crossing)->SpriteRenderer()->GetSprite()), art.road);
}

class ObjectFilter : public EditorLayers {
protected:
    SortObjectsEditController& objects = Make<SortObjectsEditController>();
    PrefabObjectsEditController& prefabs = Make<PrefabObjectsEditController>();
    TileEditController& ground = Make<TileEditController>();
};

TEST_F(ObjectFilter, ShowsTheObjectsWhoseNameHoldsTheTextAndLeavesTheGroundAlone)
{
    auto palm = Decoration("palm", {70, 40}, art.decoration);
    // The text searched for below is in capitals, while this sprite's name has "boat" in small
    // letters, so the match must ignore case.
    auto boatSprite = Decoration("boat", {170, 40}, "deco_boat_1");
    auto boat = std::make_shared<game::PrefabObjectModel>();
    boat->ID = "Prefab_1";
    boat->PrefabName = "WorldBobbingBoat";
    Document().SortObjects = {palm, boatSprite};
    Document().Prefabs = {boat};
    Document().Tiles = {Tile(Crossing, art.road), Tile(UpRightOf(Crossing), art.grass)};
    Build();
    // The checks below go by index: 0 is the palm, 1 the boat sprite, 2 the template, and from 3
    // on come the crossing's border objects.
    std::vector<game::BaseEditorObject*> all{objects.ViewOf(*palm), objects.ViewOf(*boatSprite), prefabs.ViewOf(*boat)};
    for (const auto& border : ground.Borders().at(Crossing))
        all.push_back(border.Get());
    // Objects with a sprite renderer are hidden by disabling it. A template has none of its own,
    // so its whole node is switched off instead.
    const auto shown = [](const game::BaseEditorObject* object) {
        return object->GetSpriteRenderer() ? object->GetSpriteRenderer()->IsEnabled()
                                           : object->GetNode().IsActiveSelf();
    };

    FilterObjectsByName(all, "BOAT");
    EXPECT_FALSE(shown(all[0]));
    EXPECT_TRUE(shown(all[1]));
    EXPECT_TRUE(shown(all[2])) << "a template by its name";
    EXPECT_TRUE(all[3]->GetBatchedSprite()->IsEnabled()) << "the ground's borders are no objects to search";

    // The new text replaces the earlier one: the palm, hidden by the last search, comes back, and
    // both boats go.
    FilterObjectsByName(all, "palm");
    EXPECT_TRUE(shown(all[0]));
    EXPECT_FALSE(shown(all[1]));
    EXPECT_FALSE(shown(all[2]));

    // Empty text matches every name, so it undoes the search for all three objects.
    FilterObjectsByName(all, "");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shown(all[i]));
}

} // namespace
} // namespace editor::testing
