#pragma once

#include "engine/input/input_event.h"
#include "engine/render/graphics_context.h"

#include <atomic>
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

/// The size at which a window of `wanted` opens on a display whose free area is `usable`: as wanted where it fits,
/// otherwise the largest of the same shape that does.
glm::ivec2 FitWithin(glm::ivec2 wanted, glm::ivec2 usable);

/// A resizable window with its OpenGL ES context. F11 toggles full screen. The window is the main thread's; the context
/// is left current on no thread, for the render thread to take.
class DesktopWindow final : public GraphicsContext {
public:
    /// An offscreen window is only there for its context, and needs no display.
    enum class Kind { Shown, Offscreen };

    /// Throws `DisplayError`. A shown window opens on the display under the pointer, centred in what the desktop's
    /// panels leave free of it, and no larger than that.
    DesktopWindow(Kind kind, const std::string& title, glm::ivec2 size);
    ~DesktopWindow() override;

    glm::ivec2 PixelSize() const;
    /// The resolution of the monitor that shows the window.
    glm::ivec2 DisplaySize() const;
    bool IsMinimised() const;
    /// Gives the window `wanted` pixels, as far as its display leaves room for that shape, centred on that display.
    void Resize(glm::ivec2 wanted);
    /// The size that the player last gave the window by resizing it, out of full screen; none until they do.
    std::optional<glm::ivec2> ChosenSize() const { return _chosenSize; }

    /// The next thing that happened, if any.
    std::optional<WindowEvent> Poll();
    /// Sleeps until there is something to poll, for `limit` at most.
    void WaitForEvent(std::chrono::milliseconds limit);
    void KeepScreenAwake(bool awake);

    /// For the render thread.
    void MakeCurrent(bool current) override;
    /// Throws `DisplayError` once the display has gone: the driver would go on sending it the picture for ever.
    void Present() override;
    bool KeepsShownPicture() const override { return _keepsShownPicture; }

private:
    /// Keeps the video system up for as long as the window needs it.
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    std::optional<WindowEvent> Translate(const SDL_Event& event);
    glm::vec2 ToScreen(int x, int y) const;
    /// `wanted` fitted into the free area of `display`, and the position that centres it there.
    static std::pair<glm::ivec2, glm::ivec2> PlaceOn(int display, glm::ivec2 wanted);
    void ToggleFullScreen();
    /// Asks the driver to keep the window's picture through each show, and answers whether it will.
    static bool AskToKeepShownPicture();

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<glm::ivec2> _chosenSize;
    /// The connection to an X display, or -1 on another kind.
    int _displaySocket = -1;
    const bool _offscreen;
    /// Written on the render thread as it takes the context, before it draws anything.
    std::atomic<bool> _keepsShownPicture = false;
};

} // namespace engine
