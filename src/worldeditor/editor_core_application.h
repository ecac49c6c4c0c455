#pragma once

#include "worldeditor/vocabulary.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace editor {

class EditorSystemController;
class InputController;
class IEditorSystemController;
class WorldFolderLock;

/// The world editor from its first frame to its last. It opens the world folder into a new document, makes the
/// working state, the hub and the services before any node of its scene, then the scene and the editor world.
/// A folder that another editor holds, that lacks a file or whose file does not parse ends it with a message and the
/// exit code 1, and nothing is saved over the world.
class EditorCoreApplication final : public Object {
public:
    struct Options {
        /// The folder of the world files; the scenarios lie in its parent.
        std::filesystem::path worldFolder;
        /// The command line, less the program's name, which a restart into the game keeps.
        std::vector<std::string> arguments;
    };

    /// Builds the editor on the current engine.
    explicit EditorCoreApplication(Options options);
    ~EditorCoreApplication() override;

    /// 0, unless the editor could not open its world.
    int ExitCode() const { return _failed ? 1 : 0; }
    /// Null until the world folder is open.
    IEditorSystemController* SystemController() const;
    /// Whether the editor world stands: its first build is over.
    bool IsBuilt() const { return _built; }
    /// The editor's scene, once it is made.
    Node* Scene() const { return _scene.Get(); }
    /// The keys and the mouse as the editor reads them; null until the scene is made. The panels tell it when the
    /// pointer is theirs and when a field takes the keys.
    editor::InputController* InputController() const;

    /// Restarts into the game on the editor's world folder.
    void StartGame();
    /// Ends the editor.
    void Exit();

    /// The arguments of a restart into the game from an editor started with `arguments`, on `worldFolder`.
    static std::vector<std::string> GameArguments(std::vector<std::string> arguments,
                                                  const std::filesystem::path& worldFolder);

private:
    /// Opens the world folder, then makes the hub, the services and the scene, and builds the editor world.
    Task<> Start();
    void MakeServices();
    void MakeScene();
    /// What the editor's keys and mouse do to the camera, the working state and the world.
    void ConnectInput();
    void Fail(const std::string& reason);

    Options _options;
    std::unique_ptr<WorldFolderLock> _lock;
    std::unique_ptr<EditorSystemController> _systemController;
    Ref<Node> _scene;
    bool _built = false;
    bool _failed = false;
};

} // namespace editor
