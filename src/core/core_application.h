#pragma once

#include "core/vocabulary.h"
#include "engine/base/ambient.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace game {

class ISystemController;
struct Platform;
struct StartScene;

/// Makes the hub on the start scene and sets off the chain that fills it, from the end of the logo to the first scene.
/// The chain makes the services of every folder, so it is built above the core and handed to the application.
using StartUpChain = std::function<std::unique_ptr<ISystemController>(Ref<StartScene> scene)>;

/// The link to the desktop design tool, which the test tools make: the application opens it on the start scene once the
/// hub is made, connecting only when the game was started for the tool, and tells it when start-up is complete.
class DesignToolLink {
public:
    virtual ~DesignToolLink() = default;

    virtual void Open(engine::Node& startScene, bool connect) = 0;
    virtual void SendComplete(engine::Node& startScene) = 0;
};

/// A test build carries the cheat window, and plays mock adverts. A command-line flag cannot make one, since mock
/// adverts reward for nothing.
enum class BuildKind { Normal, Test };

/// The game from its first frame to its last: plays the logo, makes the hub, passes focus changes and the quit on to
/// the services, and knows what kind of build this is.
class CoreApplication final : public Object, public engine::Ambient<CoreApplication> {
public:
    static constexpr std::string_view Version = "1.0.100";

    /// Builds the start scene on the current engine, and starts up by `startUp` once the logo has played. That,
    /// `platform` and `link` outlive the application.
    CoreApplication(const Platform& platform, StartUpChain startUp, DesignToolLink& link,
                    BuildKind kind = BuildKind::Normal);
    ~CoreApplication() override;

    /// 0, unless start-up has failed.
    int ExitCode() const { return _failed ? 1 : 0; }

    /// "a.b.c" as a * 1,000,000 + b * 1,000 + c; 0 when it cannot be read.
    static int ConvertStringVersionToInt(std::string_view version);
    static int GetIntAppVersion();
    static bool IsPlayTestBuild();

    /// The world preview of the design tool: no quests, no daily bonus, no booster unlocks.
    static bool EditorMode() { return Exists() && Current()._editorMode; }
    static void SetEditorMode() { Current()._editorMode = true; }

    /// A build with cheat windows and mock adverts: set by the cheat canvas, which only a test build has.
    static bool IsTestBuild() { return Exists() && Current()._isTestBuild; }
    static void SetTestBuild() { Current()._isTestBuild = true; }

    /// A build of the match-3 levels alone.
    static constexpr bool NoMetaBuild = false;

    /// The level file that "-testlevel" names. With one, the game plays only that level and saves nothing.
    static std::optional<std::string> TestLevelPath() { return Exists() ? Current()._testLevelPath : std::nullopt; }
    static void SetTestLevelPath(std::string path) { Current()._testLevelPath = std::move(path); }

    static const Platform& GetPlatform() { return Current()._platform; }

    /// Tells the design tool that start-up is complete.
    static void SendComplete();

    /// Ends a start-up that cannot go on: says why on stderr and on screen, and makes the exit code non-zero.
    static void FailStartUp(const std::string& reason);

private:
    Task<> StartApplication();
    void OnFocusChanged(bool hasFocus);
    void OnQuit();

    const Platform& _platform;
    StartUpChain _startUp;
    DesignToolLink& _link;
    Ref<StartScene> _scene;
    std::unique_ptr<ISystemController> _systemController;
    std::optional<std::string> _testLevelPath;
    bool _editorMode = false;
    bool _isTestBuild = false;
    bool _failed = false;
};

} // namespace game
