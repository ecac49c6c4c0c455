#pragma once

#include "engine/base/task.h"
#include "engine/platform/engine.h"
#include "engine/render/bitmap.h"
#include "engine/scene/node.h"
#include "support/core/error_watch.h"
#include "support/core/temporary_folder.h"

#include <functional>
#include <source_location>

namespace support {

/// The driver could not do what it was told. It ends the test, since the steps after it would mean nothing.
class DriverFailure : public std::runtime_error {
public:
    DriverFailure(std::string_view reason, std::source_location where);
};

struct DriverOptions {
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{1280, 720};
    /// Empty for a temporary one. A second driver on a test's own folder is the game started again.
    std::filesystem::path dataFolder;
    /// Noon of a Wednesday: 15 January 2025.
    std::int64_t utcMilliseconds = 1'736'942'400'000;
    std::vector<std::string> arguments;
    /// Draws into a window shown on the display, for benchmarks that measure frames as the player's window shows them.
    bool drawsInWindow = false;
};

/// Runs the real engine without a window, on a virtual clock, and plays the player. Any error line that the test did
/// not expect fails it.
///
/// Work on other threads and requests on the network take no virtual time: each frame first waits for them.
class EngineDriver {
public:
    using Where = std::source_location;

    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double DefaultLimitSeconds = 30;

    explicit EngineDriver(DriverOptions options = {});
    virtual ~EngineDriver() = default;

    engine::Engine& GetEngine() { return _engine; }
    ErrorWatch& Errors() { return _errors; }
    engine::DetachedDesktop& GetDesktop();
    engine::Node& Root();
    /// Builds a template that is written in the test, at the top of the stage.
    engine::Node& Build(std::string_view templateText);

    void Step(int frames = 1);
    /// Longer frames get through minutes and hours quickly.
    void Advance(double seconds, double frameSeconds = FrameSeconds);
    /// Steps until `condition` holds, and fails if it does not within the limit of virtual time.
    void WaitUntil(const std::function<bool()>& condition, double limitSeconds = DefaultLimitSeconds,
                   Where where = Where::current());
    /// How long, in real time, a frame waits for responses. Make it short where a server is meant to keep silent.
    void SetNetworkPatience(double seconds) { _networkPatienceSeconds = seconds; }

    template <class T>
    T Await(engine::Task<T> task, double limitSeconds = DefaultLimitSeconds, Where where = Where::current())
    {
        WaitUntil([&] { return task.IsDone(); }, limitSeconds, where);
        return task.Result();
    }

    /// The active node at a path such as "Settings/Close", in which levels may be skipped; null when there is none.
    engine::Node* Find(std::string_view path);
    engine::Node& Require(std::string_view path, Where where = Where::current());
    /// Steps until the path names an active node.
    engine::Node& WaitFor(std::string_view path, double limitSeconds = DefaultLimitSeconds,
                          Where where = Where::current());
    /// Where the main camera shows a point of the world.
    engine::Vec2 ToScreen(engine::Vec2 world);

    /// Clicks the middle of a node of the interface, through the real hit testing. Fails if a player could not: when
    /// it is off the screen, covered or disabled.
    void Tap(std::string_view path, Where where = Where::current());
    void Tap(engine::Node& node, Where where = Where::current());
    bool CanTap(std::string_view path);
    /// The same, but first waits for the node to appear and be within reach.
    void TapWhenReady(std::string_view path, double limitSeconds = DefaultLimitSeconds, Where where = Where::current());
    /// Where the middle of a node of the interface is on the screen, with the checks of `Tap`.
    engine::Vec2 MiddleOf(engine::Node& node, Where where = Where::current()) { return Reach(node, where); }
    /// Drags from the middle of a node by so many pixels, with the same checks.
    void DragBy(std::string_view path, engine::Vec2 pixels, Where where = Where::current());
    /// Taps a text field and types into it.
    void TypeInto(std::string_view path, std::string text, Where where = Where::current());

    // These take screen pixels, and press whatever is there.
    void MovePointer(engine::Vec2 point);
    void Press(engine::Vec2 point);
    void Release(engine::Vec2 point);
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    /// Turns the mouse wheel; positive notches turn it away from the player.
    void Wheel(float notches);
    /// Two fingers on either side of `center`, that move from `fromSpread` pixels apart to `toSpread` over `seconds`,
    /// and then lift.
    void Pinch(engine::Vec2 center, float fromSpread, float toSpread, double seconds = 0.3);

    void Type(std::string text);
    void PressKey(engine::Key key);
    void SetFocus(bool focused);

    /// Changes the size of the screen, and lets the scene adapt.
    void Resize(glm::ivec2 size);
    /// The present frame, through the real renderer.
    engine::Bitmap Capture();
    /// Saves the present frame as build/screens/NAME.png.
    std::filesystem::path Screenshot(std::string_view name);
    /// The same at another size, which takes a few frames there and back.
    std::filesystem::path Screenshot(std::string_view name, glm::ivec2 size);

private:
    engine::Vec2 Reach(engine::Node& node, Where where);
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds);
    void StepBy(double seconds);
    void Send(engine::InputEvent event);

    ErrorWatch _errors;
    TemporaryFolder _temporaryFolder;
    engine::Engine _engine;
    double _networkPatienceSeconds = 20;
    int _templatesBuilt = 0;
};

} // namespace support
