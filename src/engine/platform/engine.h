#pragma once

#include "engine/base/ambient.h"
#include "engine/base/signal.h"
#include "engine/platform/desktop.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/device_info.h"

#include <filesystem>
#include <functional>

namespace engine {

class DataFolders;
class Input;
class TerminationWatch;

struct EngineOptions {
    /// Shows no window, makes no sound and leaves the desktop alone. OpenGL starts only if a picture is asked for.
    bool headless = false;
    /// Headless, but drawing into a window shown on the display rather than offscreen, so that a frame that is shown
    /// costs what it costs the player's window.
    bool drawsInWindow = false;
    std::string title;
    glm::ivec2 screenSize{1280, 720};
    /// Empty for the player's own.
    std::filesystem::path dataFolder;
    /// Empty for the one beside the executable.
    std::filesystem::path contentFolder;
    std::uint64_t seed = 0;
    /// The command line, less the program's name.
    std::vector<std::string> arguments;
};

/// Owns the engine's services for one run, and steps them. Each is reached by its own `Current`.
class Engine : public Ambient<Engine> {
public:
    /// Throws `DisplayError` or `DataFolderInUse`, whose messages are for the player.
    explicit Engine(EngineOptions options);
    ~Engine();

    /// Polls, steps and draws at the target rate until quitting is requested, and then quits. With a window, SIGINT and
    /// SIGTERM request it too, and end the process if a frame runs too long to answer them.
    void Run();

    /// One frame of everything but drawing.
    void Step(double seconds);
    /// Shows the frame in the window, if there is one.
    void Draw();
    /// Takes what the window reports, or what a test makes up.
    void Handle(const WindowEvent& event);

    /// Ends `Run` after this frame.
    void RequestQuit() { _quitRequested = true; }
    /// Asked when the window is closed: answering false keeps the run going, as a tool with unsaved work does while it
    /// asks what to do, and then quits itself. None quits at once.
    void SetCloseGuard(std::function<bool()> guard) { _closeGuard = std::move(guard); }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Raises `Quitting`, once, and lets the work that it starts finish.
    void Quit();

    /// Destroys every node and abandons every task, while the services are still there. The destructor does so too;
    /// call it earlier if objects that nodes rely on go before the engine.
    void ClearScene();

    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    void KeepScreenAwake(bool awake);

    const std::vector<std::string>& Arguments() const { return _options.arguments; }
    Input& GetInput();
    /// A `DetachedDesktop` when headless.
    Desktop& GetDesktop() { return *_desktop; }
    /// Asks the system afresh.
    DeviceInfo Device() const;

    Signal<bool> FocusChanged;
    Signal<> Quitting;
    /// Raised once a frame has been handed to the render thread, which shows it in the window.
    Signal<> Presented;

private:
    struct Services;

    DesktopWindow& MakeContext();
    void PollWindow();
    void SetFocus(bool focused);
    void ReopenAtChosenSize();
    void RememberChosenSize();

    /// Null when headless. It goes last, so that a signal is answered until the very end.
    std::unique_ptr<TerminationWatch> _termination;
    EngineOptions _options;
    std::unique_ptr<DataFolders> _folders;
    std::unique_ptr<Desktop> _desktop;
    std::unique_ptr<DesktopWindow> _window;
    std::unique_ptr<Services> _services;
    std::function<bool()> _closeGuard;
    int _targetFrameRate = 60;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

} // namespace engine
