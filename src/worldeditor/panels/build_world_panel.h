#pragma once

#include "worldeditor/panels/editor_panel.h"
#include "worldeditor/panels/unsaved_edits.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
struct BuilderZoneModel;
}

namespace editor {

/// A button naming one builder zone; a click raises `Click`.
class BuildZoneButton {
public:
    void Init(std::shared_ptr<game::BuilderZoneModel> zone);
    const std::shared_ptr<game::BuilderZoneModel>& BuilderZoneModel() const { return _builderZoneModel; }
    /// Draws it `width` wide; raises `Click` when pressed.
    void Draw(float width);

    std::function<void()> Click;

private:
    std::shared_ptr<game::BuilderZoneModel> _builderZoneModel;
};

/// What the editor builds from the world files: the whole world, every builder zone's files together, for looking, or
/// one zone's, whose folder its saves then go into. Opening asks first about unsaved edits, and reads into a new
/// document.
class BuildWorldPanel final : public NamedPanel {
public:
    BuildWorldPanel();

    void DrawContents() override;
    bool IsEditPanel() const override { return false; }
    int WindowFlags() const override;

    /// Lists a button for each builder zone of the document.
    void Init();
    void Handler_LoadAll();
    void Handler_LoadZones();
    const std::vector<BuildZoneButton>& Buttons() const { return _buttons; }

    /// Receives the choice: the zone chosen, or none with `EditorData::BuildType` saying which of the other two.
    std::function<void(std::shared_ptr<game::BuilderZoneModel>)> Load;

    /// Opens into a new document what the working state's `BuildType` and `zone` say, and builds the world anew.
    /// Answers why not. `zone` is held by value: it may be one of the document's own zones, which the opening replaces.
    static std::optional<std::string> OpenDocument(std::shared_ptr<game::BuilderZoneModel> zone);

private:
    void Choose(std::shared_ptr<game::BuilderZoneModel> zone);

    std::vector<BuildZoneButton> _buttons;
    UnsavedEditsQuestion _question;
};

} // namespace editor
