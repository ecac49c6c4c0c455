#pragma once

#include "engine/input/input_event.h"
#include "engine/platform/engine.h"
#include "support/engine/engine_driver.h"
#include "worldeditor/editor_core_application.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/world_folder.h"
#include "worldeditor/world_view_controller.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace editor::testing {

/// The world editor on the real engine and renderer, opened on a copy of the shipped world folder (with the
/// scenarios beside it, as the checkout keeps them), driven by the pointer and the keys as a designer drives it.
class EditorDriver : public support::EngineDriver {
public:
    /// `prepare` may change the copied world folder before the editor opens it.
    explicit EditorDriver(support::DriverOptions options = {},
                          const std::function<void(const std::filesystem::path&)>& prepare = {})
        : EngineDriver(options)
    {
        namespace fs = std::filesystem;
        const fs::path shipped = ShippedWorldFolder();
        fs::create_directories(_folder);
        fs::copy(shipped, _folder, fs::copy_options::recursive);
        fs::remove(_folder / ".worldeditor.lock");
        fs::copy_file(shipped.parent_path() / "scenarios.json", _folder.parent_path() / "scenarios.json");
        if (prepare)
            prepare(_folder);
        _application = std::make_unique<EditorCoreApplication>(EditorCoreApplication::Options{.worldFolder = _folder});
    }

    ~EditorDriver() override
    {
        _application.reset();
        std::filesystem::remove_all(_folder.parent_path());
    }

    /// Steps until the editor's world is built and drawn once.
    void Open()
    {
        WaitUntil([&] { return _application->SystemController() && Built(); }, 60);
        Step();
    }

    IEditorSystemController& Editor() const { return *_application->SystemController(); }
    EditorCoreApplication& Application() const { return *_application; }
    const std::filesystem::path& Folder() const { return _folder; }
    const std::filesystem::path& ShippedFolder() const { return _shipped; }

    /// Shows the whole island in the editor's view, and lets a frame draw it. Answers the view.
    WorldViewController& ShowWholeWorld()
    {
        WorldViewController& view = Editor().WorldController().WorldViewController();
        view.ShowWholeWorld();
        Step();
        return view;
    }

    /// Presses `key` with Control held, as one gesture, and lets a frame see it.
    void PressWithControl(engine::Key key)
    {
        GetEngine().Handle(engine::KeyChanged{engine::Key::Control, true});
        GetEngine().Handle(engine::KeyChanged{key, true});
        Step();
        GetEngine().Handle(engine::KeyChanged{key, false});
        GetEngine().Handle(engine::KeyChanged{engine::Key::Control, false});
        Step();
    }

    /// Hovers a screen point for a frame, as a designer's pointer comes to rest, then clicks it and lets two frames
    /// see the click.
    void ClickAt(engine::Vec2 screen)
    {
        MovePointer(screen);
        Step();
        TapAt(screen);
        Step(2);
    }

    /// Drags with the middle button from one screen point to another, a frame at each step.
    void MiddleDrag(engine::Vec2 from, engine::Vec2 to, int steps = 8)
    {
        GetEngine().Handle(engine::MouseMoved{from});
        GetEngine().Handle(engine::MouseButtonChanged{from, engine::MouseButton::Middle, true});
        Step();
        for (int i = 1; i <= steps; ++i) {
            GetEngine().Handle(engine::MouseMoved{glm::mix(from, to, float(i) / float(steps))});
            Step();
        }
        GetEngine().Handle(engine::MouseButtonChanged{to, engine::MouseButton::Middle, false});
        Step();
    }

    /// The editor's layer of that kind, as its own class.
    template <class Layer>
    Layer& LayerOf(EditableType type) const
    {
        return dynamic_cast<Layer&>(Editor().WorldEditorController().GetController(type));
    }

private:
    bool Built() const
    {
        const WorldEditorController& world = Editor().WorldEditorController();
        return world.HasController(EditableType::Tile) &&
               !dynamic_cast<TileEditController&>(world.GetController(EditableType::Tile)).Tiles().empty();
    }

    std::filesystem::path _shipped = ShippedWorldFolder();
    std::filesystem::path _folder = std::filesystem::temp_directory_path() /
                                    ("editor-" + std::to_string(::getpid()) + "-" + std::to_string(Counter()++)) /
                                    "world";
    std::unique_ptr<EditorCoreApplication> _application;

    static int& Counter()
    {
        static int count = 0;
        return count;
    }
};

} // namespace editor::testing
