/*
 * Checks the brush palette from the naming of a brush to the click that makes it current. The
 * fixture turns a small list of brush configurations into tabs, hands the palette to the manager
 * as a bar and steps frames so that its buttons can be pointed at. The tests then switch tabs,
 * search and click, and compare the names in the current content or the state of the shared editor
 * data.
 */
#include "worldeditor/panels/left_panel.h"

#include "panel_fixture.h"

#include "world/ground/tile_brushes.h"

namespace editor {
namespace {

std::shared_ptr<game::WorldEditorBrushConfig> Brush(game::BRUSH_TYPE type, std::vector<std::string> variants)
{
    auto config = std::make_shared<game::WorldEditorBrushConfig>();
    config->WorldEditorBrush.type = type;
    config->WorldEditorBrush.variants = std::move(variants);
    config->Init();
    return config;
}

TEST(PaletteNames, ABrushIsNamedByItsFirstPictureWithoutPrefixAndNumber)
{
    // A leading tile_ and a trailing number are dropped: tile_deep_sea_3 gives deep_sea, while the
    // b of tile_road_b is no number and stays.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"tile_paving_0", "paving"}, {"tile_stone_12", "stone"}, {"tile_deep_sea_3", "deep_sea"},
        {"tile_sand", "sand"},       {"reef_2", "reef"},         {"tile_road_b", "road_b"},
    };
    for (const auto& [picture, name] : cases)
        EXPECT_EQ(BrushName(picture), name) << picture;
}

class Palette : public PanelFixture {
protected:
    Palette()
    {
        const std::vector<std::shared_ptr<const game::WorldEditorBrushConfig>> brushes{
            Brush(game::BRUSH_TYPE::TILE, {"tile_grass_0", "tile_grass_1"}),
            Brush(game::BRUSH_TYPE::ROAD, {"tile_beach_0"}),
            Brush(game::BRUSH_TYPE::ROAD, {}),
            Brush(game::BRUSH_TYPE::ROAD, {"tile_paving_0", "tile_paving_1"}),
            Brush(game::BRUSH_TYPE::TILE, {"tile_garden_0"}),
        };
        // Holds the configurations past the end of this constructor; the current brush points into
        // one, and a test compares that address.
        kept = brushes;
        // The manager owns the bar. The palette pointer borrows the very object handed over, so
        // the downcast fits its type.
        palette = static_cast<LeftPanelController*>(&manager->AddBar(
            std::make_unique<LeftPanelController>(BrushTabs(brushes, [](const std::string&) { return nullptr; }))));
        driver.Step(2);
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (const BrushController* entry : palette->CurrentContent())
            names.push_back(entry->Name());
        return names;
    }

    std::vector<std::shared_ptr<const game::WorldEditorBrushConfig>> kept;
    LeftPanelController* palette = nullptr;
};

TEST_F(Palette, TheWorldsBrushesAreTwoTabsInItsOrderLeavingOutABrushWithoutPictures)
{
    ASSERT_EQ(palette->Tabs().size(), 2u);
    EXPECT_EQ(palette->Tabs()[0].title, "Grounds");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"grass", "garden"}));
    Click("Palette/Roads");
    EXPECT_EQ(palette->CurrentIndex(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"beach", "paving"}));
}

TEST_F(Palette, TheSearchKeepsNamesContainingItIgnoringCase)
{
    palette->handler_tabClick(1);
    TypeInto("Palette/Search", "PAV");
    driver.Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"paving"}));
    // The search stays over another tab, and text of no name leaves it empty.
    Click("Palette/Grounds");
    // The text PAV is in neither grass nor garden.
    EXPECT_TRUE(Shown().empty());
    palette->handler_searchChanged("");
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(Palette, AClickMakesTheBrushCurrentAndTilesWhatTheEditorEdits)
{
    int raised = 0;
    data.BrushActivate.Connect(&data, [&raised](const std::optional<EditorBrush>&) { ++raised; });
    Click("Palette/Roads");
    Click("Palette/paving");
    ASSERT_TRUE(data.currentBrush());
    EXPECT_EQ(data.EditableType, EditableType::Tile);
    // Position 3 of the list is paving, since the brush without pictures still takes position 2
    // there. The pointer must lead into that configuration, not to a copy.
    EXPECT_EQ(data.currentBrush()->tileBrush, &kept[3]->WorldEditorBrush);
    EXPECT_EQ(raised, 1);
    // The name of the button under the pointer shows beneath the buttons.
    driver.MovePointer(At("Palette/beach"));
    driver.Step(2);
    EXPECT_EQ(palette->SpriteName(), "beach");
}

} // namespace
} // namespace editor
