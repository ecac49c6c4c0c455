/*
 * Builds the editor's interface on a scene node and ties it to the rest of the program. The
 * constructor fills the view manager with its bars and with factories for panels opened later,
 * then lets input and the window's close ask the interface through callbacks. The bars belong to
 * the manager, and the pointers kept here only refer to them.
 */
#include "worldeditor/panels/editor_interface.h"

#include "engine/assets/assets.h"
#include "engine/platform/engine.h"
#include "engine/scene/node.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/input_controller.h"
#include "worldeditor/panels/build_world_panel.h"
#include "worldeditor/panels/daytime_panel.h"
#include "worldeditor/panels/delete_panel.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/left_panel.h"
#include "worldeditor/panels/palette_data.h"
#include "worldeditor/panels/settings_panel.h"
#include "worldeditor/panels/top_panel.h"
#include "worldeditor/save_controller.h"

namespace editor {

EditorInterface::EditorInterface(engine::Node& scene, InputController& input)
    : _layer(engine::Assets::Current().Read(engine::AssetKind::Font, engine::ArtSource::DefaultFontName), FontPixels)
{
    _manager = &scene.Add<EditorViewManager>();
    auto settings = std::make_unique<EditorSettingsPanelController>();
    // Taken before the move below empties `settings`; the top bar also needs the panel to exist
    // already.
    _settings = settings.get();
    _manager->AddBar(std::make_unique<TopPanelController>(*_settings));
    _manager->AddBar(std::move(settings));
    _manager->Register(EDITOR_PANELS::BuildWorldPanel, [] { return std::make_unique<BuildWorldPanel>(); });
    IEditorSystemController& system = EditorBaseController::SystemController();
    // The cast holds because `AddBar` returns the very object just made.
    _palette = &static_cast<LeftPanelController&>(_manager->AddBar(std::make_unique<LeftPanelController>(
        BrushTabs(system.EditorData().Brushes,
                  [&system](const std::string& name) { return system.EditorResourceManager().LoadSprite(name); }))));
    AddObjectTabs(*_palette, system.EditorResourceManager(), scene);
    RegisterDeleteAndNamePanels(*_manager);
    _manager->Register(EDITOR_PANELS::DaytimePanel, [] { return std::make_unique<DaytimePanelController>(); });

    input.pointerOverPanel = [this] { return _layer.WantsPointer(); };
    input.typing = [this] { return _layer.WantsKeyboard(); };
    engine::Engine::Current().SetCloseGuard([this] { return _settings->HandleWindowClose(); });
}

const NameIndex& EditorInterface::Names()
{
    // Reads the names once; later calls reuse them.
    if (!_names) {
        std::filesystem::path world = EditorBaseController::SystemController().SaveController().WorldFolder();
        // A folder written with a closing slash has an empty last part: "maps/Island/" becomes
        // "maps/Island", which then splits into "maps" and "Island".
        if (world.filename().empty())
            world = world.parent_path();
        _names.emplace(world.parent_path(), world.filename().string());
    }
    return *_names;
}

EditorInterface::~EditorInterface()
{
    // The close guard captures `this`, so it must not outlive the interface; the engine may
    // already be gone by now.
    if (engine::Engine::Exists())
        engine::Engine::Current().SetCloseGuard(nullptr);
}

} // namespace editor
