#pragma once

#include "core/vocabulary.h"
#include "engine/base/ambient.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class SystemController;
struct Platform;

/// What the start scene holds for the whole run.
struct StartScene {
    static void Describe(Fields<StartScene>& fields);

    Ref<Canvas> mainCanvas;     ///< windows and HUD panels
    Ref<Canvas> loaderCanvas;   ///< the loader, and the windows of start-up
    Ref<Canvas> scenarioCanvas; ///< the black screen of scenarios
    Ref<Node> mainTransform;    ///< the parent of the scenes
    Ref<Camera> worldCamera;
    Ref<Camera> lightCamera;
    Ref<Camera> shadowCamera;
    Ref<Node> shadowMesh;
};

/// The game from its first frame to its last: plays the logo, makes the hub, passes focus changes and the quit on to
/// the services, and knows what kind of build this is.
class CoreApplication final : public Component, public engine::Ambient<CoreApplication> {
public:
    static constexpr std::string_view Version = "1.0.100";

    /// Builds the start scene. `arguments` is the command line, the program's name first.
    static CoreApplication& Launch(const Platform& platform, std::vector<std::string> arguments);

    static void Describe(Fields<CoreApplication>& fields);

    /// "a.b.c" as a * 1,000,000 + b * 1,000 + c; 0 when it cannot be read.
    static int ConvertStringVersionToInt(std::string_view version);
    static int GetIntAppVersion();
    static bool IsPlayTestBuild();

    /// The world preview of the design tool: no quests, no daily bonus, no booster unlocks.
    static bool EditorMode() { return Exists() && Current()._editorMode; }
    static void SetEditorMode() { Current()._editorMode = true; }

    /// A build with cheat windows and mock adverts.
    static bool IsTestBuild() { return Exists() && Current()._isTestBuild; }
    static void SetTestBuild() { Current()._isTestBuild = true; }

    /// A build of the match-3 levels alone.
    static constexpr bool NoMetaBuild = false;

    static const Platform& GetPlatform() { return *Current()._platform; }
    static const std::vector<std::string>& Arguments() { return Current()._arguments; }

    /// Tells the design tool that start-up is complete.
    static void SendComplete();

    /// Ends a start-up that cannot go on: says why on stderr and on screen, and makes the exit code non-zero.
    static void FailStartUp(const std::string& reason);

    CoreApplication();
    ~CoreApplication() override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    Routine StartApplication();
    void CreateHub();
    void OnFocusChanged(bool hasFocus);
    void OnQuit();
    void handler_externalCommandReceived(int code, const std::string& text);

    StartScene _scene;
    Ref<Node> _logoAnimation;
    const Platform* _platform = nullptr;
    std::vector<std::string> _arguments;
    std::unique_ptr<SystemController> _systemController;
    bool _editorMode = false;
    bool _isTestBuild = false;
};

} // namespace game
