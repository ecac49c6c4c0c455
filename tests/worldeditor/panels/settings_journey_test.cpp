// The settings panel and the top bar by pointer, on the editor over a copy of the shipped world.
#include "core/restart.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "model/world/key_object_model.h"
#include "model/world/world_files.h"
#include "support/core/file_text.h"
#include "support/core/temporary_folder.h"
#include "support/engine/engine_driver.h"
#include "support/game/shipped_world_copy.h"
#include "world/objects/world_object.h"
#include "worldeditor/editor_core_application.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/world_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace editor {
namespace {

namespace fs = std::filesystem;

/// A panel that edits nothing but counts as an edit panel.
class ToolPanel final : public NamedPanel {
public:
    using NamedPanel::NamedPanel;
    void DrawContents() override {}
};

// Runs the whole editor for each test over its own copy of the world, so that saving leaves the
// shipped files alone. Deriving from the driver lets the tests step frames and press keys
// directly.
class SettingsJourney : public support::EngineDriver, public testing::Test {
protected:
    SettingsJourney()
    {
        folder = support::CopyShippedWorld(temporary.Path());
        application = std::make_unique<EditorCoreApplication>(EditorCoreApplication::Options{folder, {}});
        // A non-zero exit code also ends the wait, so a start that fails that way does not hang
        // here. The two frames after it draw the controls that the clicks look up.
        WaitUntil([&] { return application->IsBuilt() || application->ExitCode() != 0; });
        Step(2);
    }

    IEditorSystemController& System() { return *application->SystemController(); }
    const std::string& Status() { return System().EditorData().Status(); }

    // Looks the control up in the current widget map and taps its middle. A control that is not
    // drawn throws, so the test fails with the missing name. The steps afterwards let the result
    // be drawn before the next lookup.
    void Click(std::string_view name)
    {
        const engine::Rect* area = WidgetMap::Current().Find(name);
        if (!area)
            throw std::runtime_error(fmt::format("no control {} is shown", name));
        MovePointer(area->Center());
        TapAt(area->Center());
        Step(2);
    }
    bool IsShown(std::string_view name) { return WidgetMap::Current().Find(name) != nullptr; }

    /// An edit that only a save writes.
    void EditALight() { System().EditorModel().WorldModel().Lights.front()->HEXcolor = "#123456"; }

    // Reads the files in the order of AllWorldFiles, so two results can be compared as wholes.
    std::vector<std::string> WorldFileTexts()
    {
        std::vector<std::string> texts;
        for (const game::WorldFile file : game::AllWorldFiles)
            texts.push_back(support::FileText(folder / game::FileNameOf(file)));
        return texts;
    }

    // Members are destroyed in reverse order, so the application goes before the folder it works
    // in.
    support::TemporaryFolder temporary;
    fs::path folder;
    std::unique_ptr<EditorCoreApplication> application;
};

TEST_F(SettingsJourney, SaveWritesTheUneditedWorldBackByteForByteAndLeavesTheMenuOpen)
{
    ASSERT_TRUE(application->IsBuilt());
    const std::vector<std::string> before = WorldFileTexts();
    Click("TopBar/Menu");
    Screenshot("editor_settings");
    Click("Settings/Save");
    EXPECT_EQ(Status(), "World Saved");
    // Writing the model back must reproduce the text it was read from, so formatting and key order
    // count as well as values.
    EXPECT_EQ(WorldFileTexts(), before);
    EXPECT_TRUE(IsShown("Settings/Save"));

    Click("TopBar/Save");
    EXPECT_EQ(Status(), "World Saved");
    EXPECT_EQ(WorldFileTexts(), before);
}

TEST_F(SettingsJourney, LeavingWithUnsavedEditsAsksOnceToSaveDiscardOrStay)
{
    EditALight();
    Click("TopBar/Menu");
    Click("Settings/Exit");
    ASSERT_TRUE(IsShown("Settings/Unsaved edits/Cancel"));
    Screenshot("editor_unsaved_edits");
    // Cancel closes the question and drops the request to leave. The edit stays unsaved, so the
    // next way out asks again.
    Click("Settings/Unsaved edits/Cancel");
    EXPECT_FALSE(IsShown("Settings/Unsaved edits/Cancel"));
    EXPECT_FALSE(GetEngine().IsQuitRequested());

    Click("Settings/Start game");
    Click("Settings/Unsaved edits/Save");
    EXPECT_EQ(Status(), "World Saved");
    EXPECT_THAT(support::FileText(folder / "light.json"), testing::HasSubstr("#123456"));
    // After the save the interrupted start carries on, and the restart arguments must name the
    // folder just saved to.
    const std::optional<std::vector<std::string>> restart = game::TakeRestart();
    ASSERT_TRUE(restart);
    EXPECT_THAT(*restart, testing::Contains(folder.string()));
}

TEST_F(SettingsJourney, DiscardLeavesTheFilesAsTheyWereAndAnUneditedWorldLeavesAtOnce)
{
    const std::vector<std::string> before = WorldFileTexts();
    Click("TopBar/Menu");
    Click("Settings/Start game");
    EXPECT_FALSE(IsShown("Settings/Unsaved edits/Cancel")) << "nothing to lose, nothing asked";
    EXPECT_TRUE(game::TakeRestart());

    // The edit comes after the first way out, which had to find nothing unsaved. A requested
    // restart does not stop the driver, so the same test can go on.
    EditALight();
    Click("Settings/Exit");
    Click("Settings/Unsaved edits/Discard");
    EXPECT_TRUE(GetEngine().IsQuitRequested());
    EXPECT_EQ(WorldFileTexts(), before);
}

TEST_F(SettingsJourney, ClosingTheWindowOfAnUneditedWorldQuitsAtOnce)
{
    // No frame runs between the event and the check, so the quit must be decided while the event
    // is handled.
    GetEngine().Handle(engine::QuitRequested{});
    EXPECT_TRUE(GetEngine().IsQuitRequested()) << "an unedited world closes at once";
}

TEST_F(SettingsJourney, ClosingTheWindowWithEditsShowsTheQuestion)
{
    EditALight();
    // With edits the event must open the question instead of quitting, although the menu was never
    // clicked. The two frames draw its buttons.
    GetEngine().Handle(engine::QuitRequested{});
    Step(2);
    EXPECT_FALSE(GetEngine().IsQuitRequested());
    EXPECT_TRUE(IsShown("Settings/Unsaved edits/Save"));
    Click("Settings/Unsaved edits/Discard");
    EXPECT_TRUE(GetEngine().IsQuitRequested());
}

TEST_F(SettingsJourney, AToolPanelNotBuiltSaysSoAndAKindButtonDoesNothingWhileAPanelIsOpen)
{
    Click("TopBar/Menu");
    Click("Settings/Assets");
    EXPECT_EQ(Status(), "AssetsPanel is not built yet");
    EXPECT_TRUE(IsShown("Settings/Save")) << "nothing opened, so the menu stays";

    EditorViewManager& manager = EditorViewManager::Current();
    // Registering a factory makes the kind available to the editor already running, so the Lights
    // button can open it.
    manager.Register(EDITOR_PANELS::CreateLightPanel,
                     [] { return std::make_unique<ToolPanel>(EDITOR_PANELS::CreateLightPanel); });
    Click("TopBar/Lights");
    ASSERT_EQ(manager.OpenPanels().size(), 1);
    Click("TopBar/Lights");
    EXPECT_EQ(manager.OpenPanels().size(), 1);
    // The slide takes time, so the clock moves on before the position is read. Larger y is lower:
    // a top edge at 720 or more is below the view.
    Advance(1);
    EXPECT_GE(WidgetMap::Current().Find("TopBar/Lights")->min.y, 720) << "the bar slid out of view over the panel";
    manager.OpenPanels()[0]->Close();
    Advance(1);
    EXPECT_LT(WidgetMap::Current().Find("TopBar/Lights")->max.y, 720) << "and back once it closed";
}

TEST_F(SettingsJourney, BuildingIconsAreTakenFromTheLooksOwnSpritesWhereTheIconNamesNoBuilding)
{
    game::WorldModel& world = System().EditorModel().WorldModel();
    // Gives the first look of the first stage of a building. It is a pointer into the world, so
    // assignments through it change what the button will process.
    const auto look = [&](int building) {
        return world.KeyObjects[std::size_t(building)]->KeyObjectUpgradeModels[0]->UpgradeVisualModels[0];
    };
    // A look whose id names a sprite of the art, one whose id names none, an empty icon, and a building's icon.
    std::string withSprite;
    // Takes the first sprite name that the art really has; once one is found, the empty test skips
    // further lookups.
    for (const auto& each : world.KeyObjects)
        for (const auto& stage : each->KeyObjectUpgradeModels)
            for (const auto& visual : stage->UpgradeVisualModels)
                for (const auto& part : visual->UpgradeComponentModels)
                    if (withSprite.empty() && System().EditorResourceManager().HasSprite(part->SpriteName))
                        withSprite = part->SpriteName;
    // The other looks keep out of it with empty icons.
    for (const auto& each : world.KeyObjects)
        for (const auto& stage : each->KeyObjectUpgradeModels)
            for (const auto& visual : stage->UpgradeVisualModels)
                visual->SpriteIcon.clear();
    // The four looks are set up after the clearing loop, which would otherwise wipe their icons
    // too.
    look(0)->ID = withSprite;
    ASSERT_TRUE(System().EditorResourceManager().HasSprite(withSprite)) << withSprite;
    look(0)->SpriteIcon = "old_icon";
    look(1)->ID = "Look_without_art";
    look(1)->SpriteIcon = "old_icon";
    look(2)->SpriteIcon = "";
    const std::string building = look(3)->SpriteIcon = "KO_hotel_icon";
    // The error is announced before the click that raises it.
    Errors().Expect("No sprite Look_without_art");

    Click("TopBar/Menu");
    Click("Settings/Set building icons");
    EXPECT_EQ(look(0)->SpriteIcon, withSprite);
    EXPECT_EQ(look(1)->SpriteIcon, "old_icon");
    EXPECT_EQ(look(2)->SpriteIcon, "");
    EXPECT_EQ(look(3)->SpriteIcon, building);
    // Look 0 is the one set and look 1 the one without a sprite; the empty icon and the one naming
    // KO_hotel count in neither number.
    EXPECT_EQ(Status(), "Building icons: 1 set, 1 look has no sprite of its id");
}

// Positions in the paths count from 0, so Scenarios/5 is the sixth scenario and steps/3 its fourth
// step.
TEST_F(SettingsJourney, TheNameIndexReadsTheConfigurationBesideTheWorldFolder)
{
    // The copy holds only the scenarios beside the world, so only their two steps name the hotel.
    EXPECT_EQ(EditorInterface::Current().Names().Warning("KO_hotel", System().EditorModel().WorldModel()),
              "KO_hotel is still named by scenarios.json /ScenariosModel/Scenarios/5/steps/3/buildingId, "
              "scenarios.json /ScenariosModel/Scenarios/27/steps/4/buildingId");
}

TEST_F(SettingsJourney, TheFilterShowsThePlacedObjectsWhoseNamesItHoldsAndLeavesThoseWithoutASprite)
{
    Node& container = *System().WorldEditorController().BuildController().Containers()[4];
    const auto place = [&](std::string_view name, bool withSprite) -> game::BaseEditorObject& {
        Node& node = container.AddChild(std::string(name));
        if (withSprite) {
            engine::SpritePtr sprite =
                engine::Sprite::Of(std::make_shared<engine::Texture>(engine::Bitmap({4, 4}, engine::Pixel(255))));
            // The sprite pointer is to const, so naming this new sprite needs a cast.
            std::const_pointer_cast<engine::Sprite>(sprite)->name = name;
            node.Add<engine::SpriteRenderer>().SetSprite(sprite);
        }
        return node.Add<game::BaseEditorObject>();
    };
    game::BaseEditorObject& palm = place("palm_big", true);
    game::BaseEditorObject& rock = place("rock_grey", true);
    game::BaseEditorObject& bare = place("marker", false);
    Step();
    Click("TopBar/Filter");
    // PALM matches palm_big whatever the case, but not rock_grey. The marker has no renderer to
    // switch, and the filter must pass over it.
    Type("PALM");
    Step();
    EXPECT_TRUE(palm.GetSpriteRenderer()->IsEnabled());
    EXPECT_FALSE(rock.GetSpriteRenderer()->IsEnabled());
    EXPECT_EQ(bare.GetSpriteRenderer(), nullptr);

    // The click selects the text of the field, so one Backspace clears all of it.
    Click("TopBar/Filter");
    PressKey(engine::Key::Backspace);
    Step();
    EXPECT_TRUE(rock.GetSpriteRenderer()->IsEnabled()) << "an empty filter shows every object";
}

} // namespace
} // namespace editor
