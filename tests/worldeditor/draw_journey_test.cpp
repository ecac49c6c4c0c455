/*
 * Drives the running world editor with pointer and keys to draw tiles and sprites into one look of
 * a building's upgrade stage, then compares the models in memory, the picture in the scene and the
 * JSON files on disk. The fixture opens the editor on a copied world; a journey then frames a
 * spot, enters draw mode, picks a brush and paints. That order counts, because screen points are
 * worked out from the camera as it stands at the call. The last test needs no editor and hands
 * models straight to AddPartToLook.
 */
#include "engine/json/fields.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/world/key_object_model.h"
#include "model/world/world_model.h"
#include "support/core/file_text.h"
#include "world/constructions/building.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_controller.h"
#include "worldeditor/drawing/look_parts.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/tiles_file.h"
#include "worldeditor/world_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace editor::testing {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

// Holds just the buildings of keyObjects.json, read into fresh models, so checks see what was
// written and not the editor's own objects.
struct KeyObjectsFile {
    static void Describe(engine::Fields<KeyObjectsFile>& fields)
    {
        fields.Add("KeyObjects", &KeyObjectsFile::KeyObjects);
    }

    game::Elements<game::KeyObjectModel> KeyObjects;
};

template <class Model>
std::shared_ptr<Model> ById(const game::Elements<Model>& models, std::string_view id)
{
    // A projection by pointer to member also works through a smart pointer, so this list of
    // pointers is searched by ID directly. The first match wins.
    const auto found = std::ranges::find(models, id, &Model::ID);
    return found == models.end() ? nullptr : *found;
}

/// The picture that the ground shows at a cell, or "" where nothing lies.
std::string PictureAt(const game::TileController& ground, Vec2 cell)
{
    const auto tile = ground.Tiles().find(cell);
    if (tile == ground.Tiles().end() || !tile->second || !tile->second->SpriteRenderer()->GetSprite())
        return "";
    return tile->second->SpriteRenderer()->GetSprite()->name;
}

// The underscore ends the brush's name: "sand" gives the prefix "tile_sand_", which fits
// tile_sand_2 but not tile_sandy_2. What follows is left open, so any variant of the brush passes.
bool Paints(const std::string& picture, std::string_view brush)
{
    return picture.starts_with(fmt::format("tile_{}_", brush));
}

// Each test gets its own fixture, hence its own editor on its own folder copy, so what one journey
// saves cannot reach another. The accessors go through the open editor's system controller at each
// call and are good only after Open.
class DrawJourney : public ::testing::Test {
protected:
    DrawJourney()
    {
        editor.Open();
        // Set after Open, since the working state belongs to the opened editor. The fixed seed
        // makes choices drawn from it repeat from run to run.
        editor.Editor().EditorData().Chance = engine::Random(39);
    }

    engine::Camera& Camera() { return editor.Editor().WorldController().WorldViewController().MainCamera(); }
    Vec2 Screen(Vec2 world) { return Camera().WorldToScreen(world); }
    EditorData& Data() { return editor.Editor().EditorData(); }
    game::WorldModel& World() { return editor.Editor().EditorModel().WorldModel(); }
    TileEditController& Ground() { return editor.LayerOf<TileEditController>(EditableType::Tile); }
    KeyObjectsEditController& Buildings() { return editor.LayerOf<KeyObjectsEditController>(EditableType::KeyObject); }
    // Dereferences what ById finds without a check, so the id must be one that the opened world
    // has.
    game::KeyObjectModel& KeyObject(std::string_view id) { return *ById(World().KeyObjects, id); }

    void LookAt(Vec2 centre, float size)
    {
        Camera().GetNode().SetPosition({centre, Camera().GetNode().Position().z});
        Camera().SetSize(size);
        editor.Step();
    }

    /// Draws into a look as its panel's draw mode does.
    void DrawInto(std::string_view keyObject, std::size_t stage, std::size_t look,
                  game::KeyObjectType kind = game::KeyObjectType::Object)
    {
        // Stage and look count from 0, and at() throws past the end, which fails the test there.
        // For KO_cafe, 1 and 1 mean the second look of the second stage, whose ID is
        // KO_cafe_1_Visual_1.
        const auto& upgrade = KeyObject(keyObject).KeyObjectUpgradeModels.at(stage);
        Data().SetDrawMode(upgrade->UpgradeVisualModels.at(look), upgrade, kind);
        editor.Step();
    }

    void Click(std::string_view control)
    {
        // A missing control ends only Click, as a fatal assertion returns from the function it
        // stands in; the test goes on with the failure recorded. Such an assertion also needs the
        // helper to return void.
        const engine::Rect* area = WidgetMap::Current().Find(control);
        ASSERT_TRUE(area) << control << " is not shown";
        editor.MovePointer(area->Center());
        editor.TapAt(area->Center());
        editor.Step();
    }

    /// A left press and release on the cell, as a one-cell stroke.
    void PaintCell(Vec2 cell)
    {
        const Vec2 at = Screen(Vec2(game::GeomUtils::GetTargetPosition(cell)));
        editor.MovePointer(at);
        editor.Press(at);
        editor.Release(at);
        editor.Step();
        editor.Advance(0.3);
    }

    void ClickWorld(Vec2 world)
    {
        editor.ClickAt(Screen(world));
        editor.Advance(0.3);
    }

    KeyObjectsFile SavedKeyObjects()
    {
        const std::filesystem::path file = editor.Folder() / "keyObjects.json";
        return engine::ReadJson<KeyObjectsFile>(support::FileText(file), "keyObjects.json");
    }

    /// The part of the building's shown look that `model` is.
    const game::UpgradePartComponent* ShownPart(const game::KeyObjectModel& keyObject,
                                                const game::UpgradeComponentModel& model)
    {
        // Walks from building to stage to look. A null on the way carries through to the end, so a
        // building without a view gives null.
        const game::Building* building = Buildings().ViewOf(keyObject);
        const game::UpgradeObject* stage = building ? building->CurrentUpgradeObject() : nullptr;
        const game::UpgradeVisualComponent* look = stage ? stage->CurrentUpgradeVisual() : nullptr;
        // Matched by the model's address, not its ID: a part shown from a copy of the model would
        // not count. This ties the scene to the very model in the look.
        if (look)
            for (const game::UpgradePartComponent* part : look->UpgradePartComponents())
                if (part->UpgradeComponentModel().get() == &model)
                    return part;
        return nullptr;
    }

    // Asks the view and not the model's CurrentVisual, because in draw mode the two can differ:
    // the view shows the look drawn into while the model keeps its choice. An empty answer stands
    // for no view, stage or look.
    std::string ShownLook(const game::KeyObjectModel& keyObject)
    {
        const game::Building* building = Buildings().ViewOf(keyObject);
        const game::UpgradeObject* stage = building ? building->CurrentUpgradeObject() : nullptr;
        return stage && stage->GetCurrentUpgradeVisual() ? stage->GetCurrentUpgradeVisual()->ID : "";
    }

    EditorDriver editor;
};

// A tile of the promenade's looks, the sea off it, and the shallows beside it.
constexpr Vec2 Promenade{45, 28}, Sea{45, 14}, OpenSea{46, 15}, Shallows{46, 28};

// The counts build on each other: a new cell adds one tile to the look, a cell it already has adds
// none. The sea takes it to lookBefore + 1 and the shallows to lookBefore + 2.
TEST_F(DrawJourney, TilesPaintedIntoALookAreThatLooksShownAsTheGameDrawsItAndSavedWithTheBuildings)
{
    LookAt({2880, 360}, 300);
    const std::string tilesBefore = support::FileText(editor.Folder() / "tiles.json");
    // Taken before anything is painted: the save drops exactly this ground tile, and by then the
    // cell shows the look's picture instead.
    const std::string shallows = PictureAt(Ground().Ground(), Shallows);
    const std::size_t groundBefore = World().Tiles.size();
    game::KeyObjectModel& promenade = KeyObject("KO_promenade");
    const auto& look = promenade.KeyObjectUpgradeModels.at(1)->UpgradeVisualModels.at(1);
    const std::size_t lookBefore = look->UpgradeTileModels->size();
    const int chosen = promenade.KeyObjectUpgradeModels.at(1)->CurrentVisual;
    // The look drawn into must not be the stage's own, or a draw mode that overwrote the stage's
    // choice with 1 would go unnoticed after the save.
    ASSERT_NE(chosen, 1);
    ASSERT_TRUE(Paints(PictureAt(Ground().Ground(), Promenade), "sand")) << "the first stage's look shows";

    // In draw mode the building shows the look drawn into, whichever its description names.
    DrawInto("KO_promenade", 1, 1, game::KeyObjectType::Tile);
    EXPECT_EQ(ShownLook(promenade), "KO_promenade_1_Visual_1");
    EXPECT_TRUE(Paints(PictureAt(Ground().Ground(), Promenade), "stone"));

    Click("Palette/Roads");
    Click("Palette/paving");
    // A cell of the sea joins the look, laid as a ground tile would be; one of the look takes the new picture.
    PaintCell(Sea);
    PaintCell(Promenade);
    // Two strokes, one new entry: the sea cell is appended, the promenade cell is changed in
    // place. That leaves the sea's tile last, which the next line relies on.
    ASSERT_EQ(look->UpgradeTileModels->size(), lookBefore + 1);
    // Refers to the tile itself and not to its slot in the list, so it stays good as the list
    // grows, and laid.Name follows the later repainting with stone.
    const game::UpgradeTileModel& laid = *look->UpgradeTileModels->back();
    EXPECT_EQ(laid.IndexSource, Sea);
    EXPECT_FALSE(laid.Even);
    // For this cell x is 45 * 64 = 2880 and y is 14 * 16 = 224.
    EXPECT_EQ(laid.Position, Vec2(2880, 224));
    EXPECT_TRUE(Paints(laid.Name, "paving")) << laid.Name;
    EXPECT_EQ(PictureAt(Ground().Ground(), Sea), laid.Name);
    const std::string repaved = PictureAt(Ground().Ground(), Promenade);
    EXPECT_TRUE(Paints(repaved, "paving")) << repaved;
    EXPECT_EQ(World().Tiles.size(), groundBefore) << "no ground was laid";
    editor.Screenshot("draw_mode.look_tiles");

    // A cell painted again in the same look: with the brush it has, nothing changes; with another, its picture.
    PaintCell(Sea);
    EXPECT_EQ(look->UpgradeTileModels->size(), lookBefore + 1);
    EXPECT_EQ(PictureAt(Ground().Ground(), Sea), laid.Name);
    Click("Palette/stone");
    PaintCell(Sea);
    EXPECT_EQ(look->UpgradeTileModels->size(), lookBefore + 1);
    EXPECT_TRUE(Paints(laid.Name, "stone")) << laid.Name;
    EXPECT_EQ(PictureAt(Ground().Ground(), Sea), laid.Name);

    // On the shallows the look takes the cell and shows its tile there, as the game does once the world is saved.
    PaintCell(Shallows);
    ASSERT_EQ(look->UpgradeTileModels->size(), lookBefore + 2);
    EXPECT_EQ(PictureAt(Ground().Ground(), Shallows), look->UpgradeTileModels->back()->Name);
    EXPECT_EQ(World().Tiles.size(), groundBefore) << "the ground stays in the document until the save";

    // Saved with the buildings: the look's tiles in its place, the stage's own look as it was; the ground under the
    // building's tile is left out, the rest as it was.
    editor.PressWithControl(Key::S);
    ASSERT_EQ(Data().Status(), "World Saved");
    const auto saved = ById(SavedKeyObjects().KeyObjects, "KO_promenade");
    ASSERT_TRUE(saved);
    const auto& savedStage = *saved->KeyObjectUpgradeModels.at(1);
    EXPECT_EQ(savedStage.CurrentVisual, chosen);
    const auto& savedTiles = *savedStage.UpgradeVisualModels.at(1)->UpgradeTileModels;
    ASSERT_EQ(savedTiles.size(), lookBefore + 2);
    // New tiles follow the old ones in the order they were painted. With 10 tiles before, index 10
    // would be the sea and index 11 the shallows.
    EXPECT_EQ(savedTiles[lookBefore]->IndexSource, Sea);
    EXPECT_EQ(savedTiles[lookBefore]->Name, laid.Name);
    EXPECT_EQ(savedTiles[lookBefore + 1]->IndexSource, Shallows);
    EXPECT_EQ(saved->KeyObjectUpgradeModels.at(0)->UpgradeVisualModels.at(0)->UpgradeTileModels->size(), lookBefore);
    const auto groundWas = TilesOf(tilesBefore), groundNow = TilesOf(support::FileText(editor.Folder() / "tiles.json"));
    auto expected = groundWas;
    std::erase(expected, std::pair(game::GeomUtils::indexToKey(Shallows), shallows));
    // Guards the comparison below: had the pair not been in the old file, nothing would be erased,
    // and a file still holding all its ground would pass.
    EXPECT_EQ(expected.size(), groundWas.size() - 1);
    EXPECT_TRUE(groundNow == expected);

    // Escape ends draw mode: the building shows its own look again, and painting lays ground once more.
    editor.PressKey(Key::Escape);
    editor.Step();
    EXPECT_FALSE(Data().CurrentVisual());
    EXPECT_FALSE(Data().CurrentUpgrade());
    EXPECT_EQ(ShownLook(promenade), "KO_promenade_0_Visual_0");
    EXPECT_TRUE(Paints(PictureAt(Ground().Ground(), Promenade), "sand"));
    EXPECT_EQ(PictureAt(Ground().Ground(), Sea), "") << "the drawn look's tiles went with it";
    Click("Palette/Roads");
    Click("Palette/sand");
    // Counted anew, because groundBefore dates from before the save, which left out the ground
    // under the look's shallows tile.
    const std::size_t groundSaved = World().Tiles.size();
    PaintCell(OpenSea);
    ASSERT_EQ(World().Tiles.size(), groundSaved + 1);
    EXPECT_EQ(World().Tiles.back()->IndexSource, OpenSea);
    EXPECT_EQ(PictureAt(Ground().Ground(), OpenSea), World().Tiles.back()->Name);
    EXPECT_EQ(look->UpgradeTileModels->size(), lookBefore + 2);
    EXPECT_TRUE(editor.Editor().SaveController().HasUnsavedEdits(SaveType::Tiles));
}

// No save key is pressed in this journey, so finding the palm in keyObjects.json shows that
// placing it wrote the file.
TEST_F(DrawJourney, ASpritePlacedInDrawModeBecomesAPartOfTheLookWhereItWasPlacedAndIsSavedAtOnce)
{
    const Vec2 at{3120, 560};
    LookAt({3060, 600}, 150);
    game::KeyObjectModel& cafe = KeyObject("KO_cafe");
    const auto& look = cafe.KeyObjectUpgradeModels.at(1)->UpgradeVisualModels.at(1);
    const std::size_t partsBefore = look->UpgradeComponentModels.size();
    const std::size_t decorationsBefore = World().SortObjects.size();
    const std::string decorationsFile = support::FileText(editor.Folder() / "sortObjects.json");

    DrawInto("KO_cafe", 1, 1);
    EXPECT_EQ(ShownLook(cafe), "KO_cafe_1_Visual_1");
    Click("Palette/Plants");
    Click("Palette/deco_palm_0");
    editor.MovePointer(Screen(at) + Vec2(300, 0));
    editor.Step(2);
    editor.Screenshot("draw_mode.before_part");
    ClickWorld(at);

    // A part of the look, not a decoration, standing where it was placed, drawn there at once.
    ASSERT_EQ(look->UpgradeComponentModels.size(), partsBefore + 1);
    const game::UpgradeComponentModel& palm = *look->UpgradeComponentModels.back();
    // Numbered by the rule that the AddPartToLook test checks: the count of parts plus one if that
    // is free, so 14 parts would give 15.
    EXPECT_EQ(palm.ID, "KO_cafe_1_Visual_1_Part_15");
    EXPECT_EQ(palm.SpriteName, "deco_palm_0");
    EXPECT_EQ(palm.ObjectType, game::OBJECT_TYPE::SORT);
    // Stored as an offset from the building and not as a world position, with the depth equal to
    // the y offset for the SORT kind. The small tolerance leaves room for rounding between world
    // and screen.
    EXPECT_NEAR(palm.UpgradePosition.x, at.x - cafe.Position.x, 0.01);
    EXPECT_NEAR(palm.UpgradePosition.y, at.y - cafe.Position.y, 0.01);
    EXPECT_NEAR(palm.UpgradePosition.z, at.y - cafe.Position.y, 0.01);
    EXPECT_EQ(World().SortObjects.size(), decorationsBefore);
    const game::UpgradePartComponent* shown = ShownPart(cafe, palm);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->GetNode().Position().x, at.x, 0.5);
    EXPECT_NEAR(shown->GetNode().Position().y, at.y, 0.5);
    ASSERT_TRUE(shown->CurrentSpriteRenderer() && shown->CurrentSpriteRenderer()->GetSprite());
    EXPECT_EQ(shown->CurrentSpriteRenderer()->GetSprite()->name, "deco_palm_0");
    EXPECT_TRUE(shown->CurrentSpriteRenderer()->GetNode().IsActiveInHierarchy());
    editor.Step();
    editor.Screenshot("draw_mode.part");

    // Saved at once with the buildings; the decorations' file is as it was.
    const auto saved = ById(SavedKeyObjects().KeyObjects, "KO_cafe");
    ASSERT_TRUE(saved);
    const auto savedPalm =
        ById(saved->KeyObjectUpgradeModels.at(1)->UpgradeVisualModels.at(1)->UpgradeComponentModels, palm.ID);
    ASSERT_TRUE(savedPalm);
    EXPECT_EQ(savedPalm->UpgradePosition, palm.UpgradePosition);
    ASSERT_EQ(savedPalm->AnimationUpgradeModels.size(), 1u);
    EXPECT_EQ(savedPalm->AnimationUpgradeModels[0]->AnimationId, "None");
    EXPECT_TRUE(support::FileText(editor.Folder() / "sortObjects.json") == decorationsFile);

    // Escape: the building shows its own stage again, and a palm placed then is a decoration.
    editor.PressKey(Key::Escape);
    editor.Step();
    EXPECT_EQ(ShownLook(cafe), "KO_cafe_0_Visual_0");
    EXPECT_FALSE(ShownPart(cafe, palm));
    Click("Palette/deco_palm_0");
    ClickWorld(at);
    EXPECT_EQ(look->UpgradeComponentModels.size(), partsBefore + 1);
    EXPECT_EQ(World().SortObjects.size(), decorationsBefore + 1);
    EXPECT_EQ(World().SortObjects.back()->Position, at);

    // A look with no parts yet takes its first, and shows it.
    game::KeyObjectModel& gazebo = KeyObject("KO_gazebo");
    // Appended, it must land at index 3, which DrawInto asks for below, so the stage has to hold
    // three looks beforehand.
    auto fresh = std::make_shared<game::UpgradeVisualModel>();
    fresh->ID = "KO_gazebo_1_Visual_3";
    gazebo.KeyObjectUpgradeModels.at(1)->UpgradeVisualModels.push_back(fresh);
    LookAt(gazebo.Position, 300);
    DrawInto("KO_gazebo", 1, 3);
    EXPECT_EQ(ShownLook(gazebo), "KO_gazebo_1_Visual_3");
    const Vec2 there = gazebo.Position + Vec2(-40, 10);
    ClickWorld(there);
    ASSERT_EQ(fresh->UpgradeComponentModels.size(), 1u);
    EXPECT_EQ(fresh->UpgradeComponentModels[0]->ID, "KO_gazebo_1_Visual_3_Part_1");
    const game::UpgradePartComponent* first = ShownPart(gazebo, *fresh->UpgradeComponentModels[0]);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->GetNode().Position().x, there.x, 0.5);
    EXPECT_NEAR(first->GetNode().Position().y, there.y, 0.5);
}

/// A placed object made a part of a look: where it stands from the building and its stage, and its depth by its kind.
TEST(AddPartToLook, StandsWhereTheObjectStoodAtTheDepthOfItsKindUnderTheFirstFreeNumber)
{
    game::KeyObjectModel building;
    building.Position = {250, 150};
    game::KeyObjectUpgradeModel stage;
    stage.Position = {20, 0};
    game::SortObjectModel object;
    object.Position = {300, 200};
    object.Name = "deco_palm_0";
    object.Scale = {1.5f, 2};
    object.Rotate = {10, 20};
    object.RotateX = true;
    object.SortLayer = 3;
    object.BrushSide = game::BrushSide::LEFT;

    struct Case {
        game::OBJECT_TYPE kind;
        float depth;
    };
    // The 50 for SORT is the part's y offset, worked out below; the other kinds are each given a
    // depth that is not that offset.
    for (const Case& each : {Case{game::OBJECT_TYPE::SORT, 50}, Case{game::OBJECT_TYPE::UNDER, 8000},
                             Case{game::OBJECT_TYPE::ABOVE, -9000}, Case{game::OBJECT_TYPE::UNDER_WATER, 0},
                             Case{game::OBJECT_TYPE::NONE, 0}}) {
        object.ObjectType = each.kind;
        game::UpgradeVisualModel look;
        look.ID = "KO_a_0_Visual_0";
        const auto part = AddPartToLook(object, building, stage, look);
        SCOPED_TRACE(EnumName(each.kind));
        ASSERT_EQ(look.UpgradeComponentModels.size(), 1u);
        // The part returned is the one in the list and not a copy, so a change through either
        // pointer is seen by both.
        EXPECT_EQ(look.UpgradeComponentModels[0], part);
        // Building and stage are both taken off: 300 - 250 - 20 = 30 and 200 - 150 - 0 = 50.
        EXPECT_EQ(part->UpgradePosition, Vec3(30, 50, each.depth));
        EXPECT_EQ(part->ID, "KO_a_0_Visual_0_Part_1");
        EXPECT_EQ(part->ObjectType, each.kind);
        // Some fields change name on the way: Name becomes SpriteName and RotateX becomes Flip.
        EXPECT_EQ(part->SpriteName, "deco_palm_0");
        EXPECT_EQ(part->Scale, Vec2(1.5f, 2));
        EXPECT_EQ(part->Rotate, Vec2(10, 20));
        EXPECT_TRUE(part->Flip);
        EXPECT_EQ(part->SortLayer, 3);
        EXPECT_EQ(part->BrushSide, game::BrushSide::LEFT);
        EXPECT_FALSE(part->NeedCollider);
        ASSERT_EQ(part->AnimationUpgradeModels.size(), 1u);
        EXPECT_EQ(part->AnimationUpgradeModels[0]->AnimationId, "None");
        EXPECT_EQ(part->AnimationUpgradeModels[0]->Delay, 0);
        EXPECT_TRUE(part->DisappearingAnimationUpgradeModels.empty());
    }

    // The count of the parts plus one, or the first number past it that no part has.
    const auto partsNamed = [](std::vector<std::string> ids) {
        game::UpgradeVisualModel look;
        look.ID = "KO_a_0_Visual_0";
        for (std::string& id : ids) {
            look.UpgradeComponentModels.push_back(std::make_shared<game::UpgradeComponentModel>());
            look.UpgradeComponentModels.back()->ID = std::move(id);
        }
        return look;
    };
    // Three parts, so 4 is tried first and is free. Numbers 2 and 3 are free too, but they lie
    // below the count plus one, and such gaps are not filled.
    game::UpgradeVisualModel three = partsNamed({"KO_a_0_Visual_0_Part_0", "KO_a_0_Visual_0_Part_1", "x"});
    EXPECT_EQ(AddPartToLook(object, building, stage, three)->ID, "KO_a_0_Visual_0_Part_4");
    game::UpgradeVisualModel taken = partsNamed({"KO_a_0_Visual_0_Part_2", "KO_a_0_Visual_0_Part_3"});
    EXPECT_EQ(AddPartToLook(object, building, stage, taken)->ID, "KO_a_0_Visual_0_Part_4");
    // The part just added makes three, so the count gives 4, which that part now has, and 5
    // follows.
    EXPECT_EQ(AddPartToLook(object, building, stage, taken)->ID, "KO_a_0_Visual_0_Part_5");
}

} // namespace
} // namespace editor::testing
