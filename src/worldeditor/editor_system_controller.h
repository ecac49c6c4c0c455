#pragma once

#include "engine/base/ambient.h"

#include <stdexcept>

namespace editor {

class EditorCharactersController;
class EditorCoreApplication;
class EditorData;
class EditorModel;
class EditorResourceManager;
class EditorWorldObjectController;
class SaveController;
class WorldController;
class WorldEditorController;

/// The editor's service hub: the open document, the working state and the services, made once when the editor
/// starts and kept until it ends. Editor code reaches it through `EditorBaseController::SystemController`; in the
/// game there is none.
class IEditorSystemController : public engine::Ambient<IEditorSystemController> {
public:
    virtual ~IEditorSystemController() = default;

    virtual editor::EditorModel& EditorModel() const = 0;
    virtual editor::EditorData& EditorData() const = 0;
    virtual editor::SaveController& SaveController() const = 0;
    virtual editor::EditorResourceManager& EditorResourceManager() const = 0;
    virtual editor::WorldEditorController& WorldEditorController() const = 0;
    virtual EditorWorldObjectController& WorldObjectController() const = 0;
    virtual editor::WorldController& WorldController() const = 0;
    virtual editor::EditorCoreApplication& EditorCoreApplication() const = 0;
    virtual editor::EditorCharactersController& EditorCharactersController() const = 0;
};

/// Base of the editor's plain controllers, which reach the hub and its document through it.
class EditorBaseController {
public:
    /// Throws when no editor runs.
    static IEditorSystemController& SystemController() { return IEditorSystemController::Current(); }
    static bool HasSystemController() { return IEditorSystemController::Exists(); }
    static editor::EditorModel& EditorModel() { return SystemController().EditorModel(); }

protected:
    EditorBaseController() = default;
    ~EditorBaseController() = default;
};

/// What the editor's scene components read of the running editor: its working state and its document. The first
/// value handed in is kept, later ones change nothing; in the game both stay absent.
class BaseMonoController {
public:
    static void SetSystemData(editor::EditorData& data)
    {
        if (!_editorData)
            _editorData = &data;
    }
    static void SetSystemModel(editor::EditorModel& model)
    {
        if (!_editorModel)
            _editorModel = &model;
    }
    /// Null outside the editor.
    static editor::EditorData* EditorData() { return _editorData; }
    static editor::EditorModel* EditorModel() { return _editorModel; }

    /// Forgets both, as the editor does when it ends, so that a later editor in the same process keeps its own.
    static void ForgetSystem()
    {
        _editorData = nullptr;
        _editorModel = nullptr;
    }

private:
    static inline editor::EditorData* _editorData = nullptr;
    static inline editor::EditorModel* _editorModel = nullptr;
};

} // namespace editor
