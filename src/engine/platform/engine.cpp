/*
 * Builds the engine's services, runs the frame loop and takes them down again. Run polls the
 * window, whose events Handle sends on to the input, the focus, the renderer or the quit flag,
 * then steps the services in a fixed order, draws, and sleeps until the next beat. Leaving the
 * loop leads to Quit, which stores the size the player chose and lets outstanding work finish,
 * while the destructor clears the scene with the services still alive. Headless runs skip the
 * window polling and the drawing.
 */
#include "engine/platform/engine.h"

#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/json/fields.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/termination_watch.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings_store.h"
#include "engine/time/scheduler.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/canvas_set.h"
#include "engine/ui/events/event_system.h"
#include "engine/workers/workers.h"

#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr double LongestStepSeconds = 1.0 / 3;
// Below LongestStepSeconds, so a minimised game, stepped about five times a second, loses no time
// to the cap.
constexpr std::chrono::milliseconds MinimisedFrame{200};
/// How long quitting waits for the last requests to be answered.
constexpr double QuitGraceSeconds = 1;
/// How long a signal to quit may wait for the frame that answers it: far longer than any frame of start-up takes, even
/// drawn in software. Quitting has as long again, besides its grace.
constexpr double SignalAnswerSeconds = 5;

/// The window's size as the player last chose it, in pixels; the next run opens at it.
constexpr std::string_view WindowWidthKey = "window_width";
constexpr std::string_view WindowHeightKey = "window_height";

SortingLayers ReadSortingLayers(const Assets& assets)
{
    constexpr std::string_view Name = "sorting_layers";
    if (!assets.Has(AssetKind::Data, Name))
        return SortingLayers();
    return SortingLayers(ReadJson<std::vector<std::string>>(assets.Read(AssetKind::Data, Name), Name));
}

std::vector<std::string> ReadPhysicsLayers(const Assets& assets)
{
    constexpr std::string_view Name = "physics_layers";
    if (!assets.Has(AssetKind::Data, Name))
        return {};
    return ReadJson<std::vector<std::string>>(assets.Read(AssetKind::Data, Name), Name);
}

} // namespace

/// Each may use those above it.
struct Engine::Services {
    // Members are built in the order of their declaration, not of this list: files must exist
    // before settings, and assets before localization, render and physics, which are built from
    // it.
    Services(const EngineOptions& options, const DataFolders& folders, std::function<GraphicsContext&()> makeContext)
        : settings(files, folders.PersistentData() / "settings"),
          random(options.seed),
          audio(options.headless ? AudioSystem::Output::Silent : AudioSystem::Output::Device),
          assets(options.contentFolder.empty() ? Assets::InstalledFolder() : options.contentFolder),
          screen(options.screenSize),
          render(ReadSortingLayers(assets), std::move(makeContext)),
          physics(ReadPhysicsLayers(assets))
    {
        assets.SetScreenHeight(screen.Height());
        screen.Resized.Connect([this] { assets.SetScreenHeight(screen.Height()); });
        stage.Templates().SetSource([this](std::string_view name) {
            return assets.Has(AssetKind::Template, name) ? assets.GetJson(AssetKind::Template, name) : nullptr;
        });
    }

    FileSystem files;
    SettingsStore settings;
    SharedRandom random;
    WallClock wallClock;
    Scheduler scheduler;
    Workers workers;
    HttpClient http;
    AudioSystem audio;
    Assets assets;
    Localization localization{assets.Folder()};
    Input input;
    Screen screen;
    RenderSystem render;
    TweenPlayer tweens;
    CanvasSet canvases;
    EventSystem events;
    Physics2D physics;
    Stage stage;
};

// The watch is declared before the options, so it reads options.headless before the move empties
// the parameter.
Engine::Engine(EngineOptions options)
    : _termination(options.headless ? nullptr : std::make_unique<TerminationWatch>(SignalAnswerSeconds)),
      _options(std::move(options))
{
    // What may refuse to start comes first, so that its message is all that the player sees.
    _folders =
        std::make_unique<DataFolders>(_options.dataFolder.empty() ? DataFolders::DefaultRoot() : _options.dataFolder);
    if (_options.headless) {
        _desktop = std::make_unique<DetachedDesktop>();
    } else {
        _desktop = std::make_unique<SystemDesktop>();
        _window = std::make_unique<DesktopWindow>(DesktopWindow::Kind::Shown, _options.title, _options.screenSize);
        _options.screenSize = _window->PixelSize();
    }
    _services = std::make_unique<Services>(_options, *_folders, [this]() -> GraphicsContext& { return MakeContext(); });
    // The chosen size is kept in the settings, which exist only now, so the window opens at the
    // size in the options and is then resized.
    if (_window)
        ReopenAtChosenSize();
}

void Engine::ReopenAtChosenSize()
{
    const SettingsStore& settings = _services->settings;
    if (!settings.HasKey(WindowWidthKey) || !settings.HasKey(WindowHeightKey))
        return;
    // The display may have less room than last time, so the size is read back rather than taken as
    // asked.
    _window->Resize({settings.GetInt(WindowWidthKey), settings.GetInt(WindowHeightKey)});
    _options.screenSize = _window->PixelSize();
    _services->screen.SetSize(_options.screenSize);
}

void Engine::RememberChosenSize()
{
    if (!_window || !_window->ChosenSize())
        return;
    _services->settings.SetInt(WindowWidthKey, _window->ChosenSize()->x);
    _services->settings.SetInt(WindowHeightKey, _window->ChosenSize()->y);
}

Engine::~Engine()
{
    ClearScene();
}

void Engine::Run()
{
    auto lastStep = Clock::now();
    auto nextFrame = lastStep;
    while (!_quitRequested) {
        PollWindow();
        const auto now = Clock::now();
        // A stall of 2 seconds is stepped as a third of a second, and lastStep still moves to now,
        // so the rest is dropped.
        Step(std::min(Seconds(now - std::exchange(lastStep, now)).count(), LongestStepSeconds));

        // A minimised window is still stepped but not drawn; an event ends the wait early.
        if (_window && _window->IsMinimised()) {
            _window->WaitForEvent(MinimisedFrame);
            continue;
        }
        Draw();
        // Frames keep to a beat, so that sleeping a little too long does not lower the rate. A late one starts it anew.
        nextFrame += std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(_targetFrameRate, 1);
        // At 60 frames a second the beat is about 16.7 ms. A frame that took 40 ms puts it in the
        // past; moving it to now means no sleep, and no burst of frames to catch up.
        nextFrame = std::max(nextFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    Quit();
}

void Engine::Step(double seconds)
{
    Services& services = *_services;
    services.scheduler.Advance(seconds);
    services.wallClock.Advance(seconds);
    services.workers.Dispatch();
    services.http.Dispatch();
    services.input.BeginFrame();
    services.events.Update(services.input);

    // Read only after Advance has taken in this step. The stage and the tweens follow this time,
    // while audio and the wall clock take the seconds as passed in.
    const float scaledSeconds = services.scheduler.DeltaTime();
    services.stage.Update(scaledSeconds);
    services.scheduler.RunDue();
    services.tweens.Advance(scaledSeconds);
    // Runs after tasks and tweens, so nodes can react to where those have put things; the layout
    // follows once the nodes have settled.
    services.stage.LateUpdate();
    services.stage.EndFrame();
    services.canvases.LayOut();
    services.audio.Update(seconds);
}

void Engine::Draw()
{
    if (_options.headless)
        return;
    Guarded("drawing", [this] {
        _services->render.ShowFrame();
        Presented.Raise();
    });
}

void Engine::Handle(const WindowEvent& event)
{
    // The last branch is the closed window, the one kind left over, so a new kind of event needs a
    // branch before it. The signal FocusChanged hides the event type of that name in this class,
    // hence the qualified name below.
    if (const auto* input = std::get_if<InputEvent>(&event))
        _services->input.Push(*input);
    else if (const auto* focus = std::get_if<engine::FocusChanged>(&event))
        SetFocus(focus->focused);
    else if (std::holds_alternative<PictureLost>(event))
        _services->render.ForgetShownFrame();
    else if (!_closeGuard || _closeGuard())
        RequestQuit();
}

void Engine::Quit()
{
    if (std::exchange(_hasQuit, true))
        return;
    // Told before any handler runs, so that slow ones count against the 1 + 5 = 6 seconds too.
    if (_termination)
        _termination->Quitting(QuitGraceSeconds + SignalAnswerSeconds);
    Guarded("quitting", [this] { Quitting.Raise(); });
    RememberChosenSize();
    _services->workers.Drain();
    _services->http.WaitBeforeQuitting(QuitGraceSeconds);
    _services->http.Dispatch();
    // Answers handed out by Dispatch may have started more work, hence the second drain.
    _services->workers.Drain();
}

void Engine::ClearScene()
{
    // Work that is still running may use what the tasks hold.
    _services->workers.WaitForWork();
    _services->stage.Clear();
    _services->tweens.Clear();
    AbandonAllTasks();
}

void Engine::KeepScreenAwake(bool awake)
{
    if (!_options.headless)
        _window->KeepScreenAwake(awake);
}

Input& Engine::GetInput()
{
    return _services->input;
}

DeviceInfo Engine::Device() const
{
    DeviceInfo device = DeviceInfo::OfThisMachine();
    device.resolution = _options.headless ? _services->screen.Size() : _window->DisplaySize();
    if (!_options.headless)
        device.graphics = _services->render.Graphics();
    return device;
}

// Makes a window only in headless runs, as the constructor has opened one otherwise. The services
// must be stored by then, since the size comes from them: the renderer may not ask for its context
// while it is being built.
DesktopWindow& Engine::MakeContext()
{
    const auto kind = _options.drawsInWindow ? DesktopWindow::Kind::Shown : DesktopWindow::Kind::Offscreen;
    if (!_window)
        _window = std::make_unique<DesktopWindow>(kind, _options.title, _services->screen.Size());
    return *_window;
}

void Engine::PollWindow()
{
    if (_options.headless)
        return;
    if (_termination->Requested())
        RequestQuit();
    while (const std::optional<WindowEvent> event = _window->Poll())
        Handle(*event);
    Guarded("resizing", [this] { _services->screen.SetSize(_window->PixelSize()); });
}

void Engine::SetFocus(bool focused)
{
    // Focus starts as held, so a first report of gaining it raises nothing.
    if (std::exchange(_hasFocus, focused) == focused)
        return;
    if (!focused)
        _services->input.Push(InputInterrupted());
    Guarded("changing focus", [&] { FocusChanged.Raise(focused); });
}

} // namespace engine
