#pragma once

#include "engine/input/input_event.h"
#include "engine/render/graphics_context.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The machine has no display, or none that can draw the game. The message is one line for the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FocusChanged {
    bool focused = false;
};

/// The window was closed.
struct QuitRequested {};

/// What the window showed has to be drawn again: it was uncovered, shown again or resized.
struct PictureLost {};

using WindowEvent = std::variant<InputEvent, FocusChanged, QuitRequested, PictureLost>;

/// A resizable window with its OpenGL ES context. F11 toggles full screen. The window is the main thread's; the context
/// is left current on no thread, for the render thread to take.
class DesktopWindow final : public GraphicsContext {
public:
    /// An offscreen window is only there for its context, and needs no display.
    enum class Kind { Shown, Offscreen };

    /// Throws `DisplayError`.
    DesktopWindow(Kind kind, const std::string& title, glm::ivec2 size);
    ~DesktopWindow() override;

    glm::ivec2 PixelSize() const;
    /// The resolution of the monitor that shows the window.
    glm::ivec2 DisplaySize() const;
    bool IsMinimised() const;

    /// The next thing that happened, if any.
    std::optional<WindowEvent> Poll();
    /// Sleeps until there is something to poll, for `limit` at most.
    void WaitForEvent(std::chrono::milliseconds limit);
    void KeepScreenAwake(bool awake);

    /// For the render thread.
    void MakeCurrent(bool current) override;
    void Present() override;

private:
    /// Keeps the video system up for as long as the window needs it.
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    std::optional<WindowEvent> Translate(const SDL_Event& event);
    glm::vec2 ToScreen(int x, int y) const;
    void ToggleFullScreen();

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace engine
