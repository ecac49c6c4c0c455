/*
 * Lets the user choose which part of the world to edit and replaces the open document with it. A
 * choice goes through the question about unsaved edits before it reaches Load, which by default
 * opens the document. Opening reads the files into a separate document, moves its contents into
 * the shared one, and then brings the save controller, the current zones and the view into line
 * with it.
 */
#include "worldeditor/panels/build_world_panel.h"

#include "model/world/world_model.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/widgets.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/world_folder.h"

#include <imgui.h>

namespace editor {
namespace {

constexpr float Width = 280;

bool HasEdits()
{
    // With the whole world open, the check is made on the document against its folder; for zones
    // the save controller gives the answer.
    IEditorSystemController& system = EditorBaseController::SystemController();
    if (system.SaveController().OpenedDocument() == SaveController::Opened::World)
        return HasUnsavedEdits(system.EditorModel(), system.SaveController().WorldFolder());
    return system.SaveController().HasUnsavedEdits();
}

} // namespace

void BuildZoneButton::Init(std::shared_ptr<game::BuilderZoneModel> zone)
{
    _builderZoneModel = std::move(zone);
}

void BuildZoneButton::Draw(float width)
{
    if (widgets::Button(_builderZoneModel->ID.c_str(), width) && Click)
        Click();
}

BuildWorldPanel::BuildWorldPanel() : NamedPanel(EDITOR_PANELS::BuildWorldPanel)
{
    // The returned error can be dropped here, because OpenDocument also puts it in the status.
    Load = [](const std::shared_ptr<game::BuilderZoneModel>& zone) { OpenDocument(zone); };
    Init();
}

int BuildWorldPanel::WindowFlags() const
{
    return ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse;
}

void BuildWorldPanel::Init()
{
    // Clearing first lets the list be built again without doubling the buttons.
    _buttons.clear();
    for (const auto& zone : EditorBaseController::EditorModel().WorldModel().BuilderZoneModels) {
        BuildZoneButton& button = _buttons.emplace_back();
        button.Init(zone);
        // Captures the panel and the zone rather than the button, so the callback does not depend
        // on where the button is stored.
        button.Click = [this, zone] {
            EditorBaseController::SystemController().EditorData().BuildType = BuildType::Zones;
            Choose(zone);
        };
    }
}

void BuildWorldPanel::Handler_LoadAll()
{
    EditorBaseController::SystemController().EditorData().BuildType = BuildType::Full;
    // Without a zone, OpenDocument goes by the BuildType set just before: Full opens the whole
    // world, Zones opens all builder zones.
    Choose(nullptr);
}

void BuildWorldPanel::Handler_LoadZones()
{
    EditorBaseController::SystemController().EditorData().BuildType = BuildType::Zones;
    Choose(nullptr);
}

void BuildWorldPanel::Choose(std::shared_ptr<game::BuilderZoneModel> zone)
{
    // Passes on the test for edits, the way to save them and the step that opens the choice. The
    // zone is captured by value, since the question may be answered in a later frame.
    _question.Ask(
        HasEdits, [] { return EditorBaseController::SystemController().SaveController().Save(); },
        [this, zone] {
            if (Load)
                Load(zone);
            Close();
        });
}

void BuildWorldPanel::DrawContents()
{
    if (widgets::Button("Whole world", Width))
        Handler_LoadAll();
    if (widgets::Button("All builder zones", Width))
        Handler_LoadZones();
    if (!_buttons.empty()) {
        ImGui::Separator();
        for (BuildZoneButton& button : _buttons)
            button.Draw(Width);
    }
    _question.Draw();
}

std::optional<std::string> BuildWorldPanel::OpenDocument(std::shared_ptr<game::BuilderZoneModel> zone)
{
    IEditorSystemController& system = EditorBaseController::SystemController();
    SaveController& save = system.SaveController();
    EditorData& data = system.EditorData();
    const std::filesystem::path& folder = save.WorldFolder();
    // All reading goes into this separate document, so a read that fails halfway leaves the open
    // one as it was.
    EditorModel fresh;
    SaveController::Opened opened = SaveController::Opened::World;
    try {
        if (zone) {
            OpenZoneFolders(folder, {zone->ID}, fresh);
            std::vector<std::string> ids;
            for (const auto& each : fresh.WorldModel().BuilderZoneModels)
                ids.push_back(each->ID);
            // Uses the ids of the zones now held by the fresh document, so that ids found in the
            // remaining files can be avoided when something new is placed.
            fresh.Elsewhere() = ReadIdsElsewhere(folder, ids);
            opened = SaveController::Opened::Zone;
        } else if (data.BuildType == BuildType::Zones) {
            // The zones are listed from the document still open, as the fresh one is empty at this
            // point.
            std::vector<std::string> ids;
            for (const auto& each : system.EditorModel().WorldModel().BuilderZoneModels)
                ids.push_back(each->ID);
            OpenZoneFolders(folder, ids, fresh);
            opened = SaveController::Opened::AllZones;
        } else {
            // The kind of document keeps its initial value, World.
            OpenWorldFolder(folder, fresh);
        }
    } catch (const WorldFolderError& error) {
        // A failure returns before anything is replaced, so the save controller still describes
        // the document that stays open.
        data.SetStatus(error.what());
        return error.what();
    }
    // The layers hold the document's own lists, which take the new contents in place.
    system.EditorModel().WorldModel() = std::move(fresh.WorldModel());
    system.EditorModel().ScenariosModel() = std::move(fresh.ScenariosModel());
    system.EditorModel().AnimationPresetModel() = std::move(fresh.AnimationPresetModel());
    system.EditorModel().Elsewhere() = std::move(fresh.Elsewhere());
    // Recorded once the contents are in place, because HasEdits picks its check by this kind. The
    // zone is still valid although the old document's list is gone: the parameter shares ownership
    // of it.
    save.SetOpened(opened, zone ? zone->ID : std::string());
    // The current zones belonged to the replaced contents; keeping them would let tools go on
    // editing models that the document no longer holds.
    data.CurrentBuilderZone.reset();
    data.CurrentLockZone.reset();
    data.SetStatus(zone                                         ? "Opened the zone " + zone->ID
                   : opened == SaveController::Opened::AllZones ? "Opened every builder zone, for looking"
                                                                : "Opened the whole world");
    // The reload comes last, when the contents, the kind of document and the cleared zones already
    // agree.
    system.WorldEditorController().BuildController().HandlerReload();
    return std::nullopt;
}

} // namespace editor
