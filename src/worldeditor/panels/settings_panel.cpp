/*
 * Draws the main menu and carries out what its buttons ask for: saving, opening tool panels,
 * giving buildings their icons, and leaving. Both ways out, and the close of the window, go
 * through Leave, which hands the question a test for edits, a save and the action itself. The
 * question is drawn at the end of DrawContents, so it can appear only while this panel is drawn.
 * Edits to icons are reported to the save controller, which writes them with a later save.
 */
#include "worldeditor/panels/settings_panel.h"

#include "engine/base/log.h"
#include "engine/platform/engine.h"
#include "model/world/key_object_model.h"
#include "worldeditor/editor_core_application.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/top_panel.h"
#include "worldeditor/panels/widgets.h"
#include "worldeditor/save_controller.h"

#include <fmt/format.h>
#include <imgui.h>

namespace editor {
namespace {

constexpr float Width = 300;
constexpr float Margin = 12;

/// The tool panels that the menu opens, with their captions.
constexpr std::pair<EDITOR_PANELS, const char*> ToolPanels[] = {
    {EDITOR_PANELS::AssetsPanel, "Assets"},
    {EDITOR_PANELS::AnimationsPanel, "Animation presets"},
    {EDITOR_PANELS::DaytimePanel, "Time of day"},
    {EDITOR_PANELS::EditPersonagePanel, "Characters"},
    {EDITOR_PANELS::EditBuildersZonePanel, "Builder zones"},
    {EDITOR_PANELS::BuildWorldPanel, "Build world"},
};

// Serves both the Save button and the question's Save. The question leaves only on true, so a
// failed save must answer false.
bool SaveWorld()
{
    // The save says "World Saved", or what failed, in the status line.
    return EditorBaseController::SystemController().SaveController().Save();
}

bool HasEdits()
{
    // Two tests for two kinds of document. With the world open, its text is compared with the
    // files in the world folder, which finds a change however it was made; with anything else
    // open, the save controller's own record of edits decides.
    IEditorSystemController& system = EditorBaseController::SystemController();
    // A zone's document is not the world's files: only what was edited in it counts.
    if (system.SaveController().OpenedDocument() != SaveController::Opened::World)
        return system.SaveController().HasUnsavedEdits();
    return HasUnsavedEdits(system.EditorModel(), system.SaveController().WorldFolder());
}

} // namespace

EditorSettingsPanelController::EditorSettingsPanelController()
{
    // The menu starts hidden, until the top bar's Menu button or a close of the window with
    // unsaved edits shows it.
    SetShown(false);
}

std::optional<EditorPanel::Placement> EditorSettingsPanelController::FirstPlacement() const
{
    // Against the right edge, just under the top bar: on a screen 1920 wide the left edge is at
    // 1920 - 300 - 12 = 1608. The height of 0 leaves it to the auto-resize flag to fit the
    // contents.
    return Placement{ImGui::GetIO().DisplaySize.x - Width - Margin, TopPanelController::Height() + Margin, Width, 0};
}

int EditorSettingsPanelController::WindowFlags() const
{
    return ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse;
}

void EditorSettingsPanelController::DrawContents()
{
    // The button widths must add up to the fixed panel width. With a padding and a spacing of 8,
    // full is 300 - 16 = 284 and third is (284 - 16) / 3, about 89.3. Exit takes one third, Close
    // takes two and the spacing between them, and with the gap that makes 284 again.
    const float full = Width - 2 * ImGui::GetStyle().WindowPadding.x;
    const float third = (full - 2 * ImGui::GetStyle().ItemSpacing.x) / 3;
    if (widgets::Button("Save", full))
        Handler_ClickOpenSavePanel();
    SaveController& save = EditorBaseController::SystemController().SaveController();
    // The checkbox needs a variable to write to, so it gets a copy, and the setter runs only in
    // the frame of a click.
    bool automatic = save.IsAutomatic();
    if (widgets::Checkbox("Automatic saves", automatic))
        save.SetAutomatic(automatic);
    ImGui::Separator();
    for (const auto& [panel, caption] : ToolPanels)
        if (widgets::Button(caption, full))
            OpenPanel(panel);
    if (widgets::Button("Set building icons", full))
        Handler_SetIcons();
    ImGui::Separator();
    if (widgets::Button("Start game", full))
        Handler_StartGame();
    if (widgets::Button("Exit", third))
        Handler_ClickExit();
    ImGui::SameLine();
    if (widgets::Button("Close", 2 * third + ImGui::GetStyle().ItemSpacing.x))
        SetShown(false);
    // Comes after the buttons, so a question asked by Start game or Exit opens in the same frame.
    _question.Draw();
}

void EditorSettingsPanelController::Handler_ClickOpenSavePanel()
{
    SaveWorld();
}

void EditorSettingsPanelController::Handler_StartGame()
{
    // The application is looked up when the action runs, which may be many frames after the click.
    Leave([] { EditorBaseController::SystemController().EditorCoreApplication().StartGame(); });
}

void EditorSettingsPanelController::Handler_ClickExit()
{
    Leave([] { EditorBaseController::SystemController().EditorCoreApplication().Exit(); });
}

// A false answer holds the window open while the question is asked; Exit is then called from the
// question, if the designer chooses to leave.
bool EditorSettingsPanelController::HandleWindowClose()
{
    if (!HasEdits())
        return true;
    // The question is drawn by this panel's contents, so a hidden menu has to be shown first or
    // nothing would appear.
    SetShown(true);
    Handler_ClickExit();
    return false;
}

void EditorSettingsPanelController::Leave(std::function<void()> leave)
{
    // Without edits `leave` runs inside this call; otherwise it is kept and runs from a later
    // Draw, so it must not capture references to locals.
    _question.Ask(HasEdits, SaveWorld, std::move(leave));
}

void EditorSettingsPanelController::Handler_SetIcons()
{
    IEditorSystemController& system = EditorBaseController::SystemController();
    const EditorResourceManager& sprites = system.EditorResourceManager();
    int set = 0, missing = 0;
    for (const auto& building : system.EditorModel().WorldModel().KeyObjects)
        for (const auto& stage : building->KeyObjectUpgradeModels)
            for (const auto& look : stage->UpgradeVisualModels) {
                // A look with the icon "KO_Mill" is passed over, while one with "old_mill" goes on
                // to the sprite check.
                if (look->SpriteIcon.empty() || look->SpriteIcon.find("KO_") != std::string::npos)
                    continue;
                if (sprites.HasSprite(look->ID)) {
                    look->SpriteIcon = look->ID;
                    ++set;
                } else {
                    engine::Log::Error("No sprite {}", look->ID);
                    ++missing;
                }
            }
    // When no icon was set the document is not marked as edited, so a run that found nothing leads
    // to no save.
    if (set > 0)
        system.SaveController().Edited(SaveType::KeyObjects);
    // The counts are of looks, not of buildings: 3 and 1 read "Building icons: 3 set, 1 look has
    // no sprite of its id".
    system.EditorData().SetStatus(fmt::format("Building icons: {} set, {} {} no sprite of {} id", set, missing,
                                              missing == 1 ? "look has" : "looks have",
                                              missing == 1 ? "its" : "their"));
}

void EditorSettingsPanelController::OpenPanel(EDITOR_PANELS panel)
{
    // The menu stays open when the panel could not be shown, so the click is not lost without a
    // trace.
    if (EditorViewManager::ShowPanel(panel))
        SetShown(false);
}

} // namespace editor
