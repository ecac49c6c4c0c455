#include "engine/platform/desktop_window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <tuple>

namespace engine {
namespace {

constexpr glm::ivec2 SmallestSize{640, 360};

constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_MINUS, Key::Minus},
    {SDLK_KP_MINUS, Key::Minus},
    {SDLK_PLUS, Key::Plus},
    {SDLK_EQUALS, Key::Plus},
    {SDLK_KP_PLUS, Key::Plus},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

struct KeyRun {
    SDL_Keycode first;
    SDL_Keycode last;
    Key firstKey;
};

constexpr KeyRun KeyRuns[] = {{SDLK_a, SDLK_z, Key::A}, {SDLK_0, SDLK_9, Key::Digit0}, {SDLK_F1, SDLK_F12, Key::F1}};

std::optional<Key> ToKey(SDL_Keycode code)
{
    for (const KeyRun& run : KeyRuns)
        if (code >= run.first && code <= run.last)
            return Key(int(run.firstKey) + code - run.first);
    for (const auto& [named, key] : NamedKeys)
        if (named == code)
            return key;
    return std::nullopt;
}

std::optional<MouseButton> ToButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

TouchChanged ToTouch(const SDL_TouchFingerEvent& touch, glm::vec2 screenSize)
{
    const TouchPhase phase = touch.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : touch.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    return {int(touch.fingerId & INT_MAX), glm::vec2(touch.x, 1 - touch.y) * screenSize, phase};
}

/// The display that the pointer is on, or else the first.
int DisplayUnderPointer()
{
    SDL_Point pointer{};
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
        if (SDL_Rect bounds{}; SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&pointer, &bounds))
            return display;
    return 0;
}

/// What the desktop's panels leave of the display; empty when the display cannot say.
SDL_Rect UsableArea(int display)
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return {};
    return usable;
}

} // namespace

glm::ivec2 FitWithin(glm::ivec2 wanted, glm::ivec2 usable)
{
    wanted = glm::max(wanted, 1);
    if (usable.x <= 0 || usable.y <= 0 || (wanted.x <= usable.x && wanted.y <= usable.y))
        return wanted;
    const float scale = std::min(float(usable.x) / float(wanted.x), float(usable.y) / float(wanted.y));
    return glm::max(glm::ivec2(glm::vec2(wanted) * scale), 1);
}

DesktopWindow::VideoSystem::VideoSystem(Kind kind)
{
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to choose, SDL falls back on drivers that show nothing, and the player would wait for a window for ever.
        // SDL_VIDEODRIVER still overrules this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // The engine answers signals itself, also while a step runs long.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // `Input` makes the first finger a mouse by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a missing driver ends the process with an X error before we can say why.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(fmt::format("Cannot open a window: no display was found ({}).", SDL_GetError()));
}

DesktopWindow::VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DesktopWindow::DesktopWindow(Kind kind, const std::string& title, glm::ivec2 size)
    : _video(kind),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext),
      _offscreen(kind == Kind::Offscreen)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    glm::ivec2 position{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    if (kind == Kind::Shown)
        std::tie(size, position) = PlaceOn(DisplayUnderPointer(), size);
    _window.reset(SDL_CreateWindow(title.c_str(), position.x, position.y, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw DisplayError(fmt::format("Cannot draw: OpenGL ES 3.0 is not available ({}).", SDL_GetError()));

    if (kind == Kind::Shown)
        SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    SDL_GL_MakeCurrent(_window.get(), nullptr);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(_window.get(), &system) && system.subsystem == SDL_SYSWM_X11)
        _displaySocket = ConnectionNumber(system.info.x11.display);
#endif
}

DesktopWindow::~DesktopWindow() = default;

std::pair<glm::ivec2, glm::ivec2> DesktopWindow::PlaceOn(int display, glm::ivec2 wanted)
{
    const SDL_Rect usable = UsableArea(display);
    const glm::ivec2 size = FitWithin(wanted, {usable.w, usable.h});
    if (usable.w <= 0)
        return {size, glm::ivec2(int(SDL_WINDOWPOS_CENTERED_DISPLAY(display)))};
    return {size, {usable.x + (usable.w - size.x) / 2, usable.y + (usable.h - size.y) / 2}};
}

void DesktopWindow::Resize(glm::ivec2 wanted)
{
    const int display = std::max(SDL_GetWindowDisplayIndex(_window.get()), 0);
    const auto [size, position] = PlaceOn(display, wanted);
    SDL_SetWindowSize(_window.get(), size.x, size.y);
    SDL_SetWindowPosition(_window.get(), position.x, position.y);
}

glm::ivec2 DesktopWindow::PixelSize() const
{
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 DesktopWindow::DisplaySize() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) != 0)
        return PixelSize();
    return {mode.w, mode.h};
}

bool DesktopWindow::IsMinimised() const
{
    return SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

std::optional<WindowEvent> DesktopWindow::Poll()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (std::optional<WindowEvent> translated = Translate(event))
            return translated;
    return std::nullopt;
}

void DesktopWindow::WaitForEvent(std::chrono::milliseconds limit)
{
    SDL_WaitEventTimeout(nullptr, int(limit.count()));
}

void DesktopWindow::MakeCurrent(bool current)
{
    if (SDL_GL_MakeCurrent(_window.get(), current ? _context.get() : nullptr) != 0)
        throw DisplayError(fmt::format("Cannot draw: the OpenGL context cannot be used ({}).", SDL_GetError()));
    // The main loop keeps the pace itself, so a swap never waits for the screen.
    if (current) {
        SDL_GL_SetSwapInterval(0);
        // An offscreen window draws into a single buffer, which showing it leaves as it is.
        _keepsShownPicture = _offscreen || AskToKeepShownPicture();
    } else {
        SDL_TLSCleanup(); // What SDL keeps for a thread that it did not start, which is about to end.
    }
}

bool DesktopWindow::AskToKeepShownPicture()
{
    // The context is EGL's (see `VideoSystem`). A driver that copies the picture out at each show, as a software
    // renderer does, can keep it at no cost, and a frame that changes little then draws only those pixels into it.
    const auto getDisplay = reinterpret_cast<EGLDisplay (*)()>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
    const auto getSurface = reinterpret_cast<EGLSurface (*)(EGLint)>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
    const auto setAttribute = reinterpret_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint)>(
        SDL_GL_GetProcAddress("eglSurfaceAttrib"));
    const auto query = reinterpret_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint*)>(
        SDL_GL_GetProcAddress("eglQuerySurface"));
    if (!getDisplay || !getSurface || !setAttribute || !query)
        return false;
    const EGLDisplay display = getDisplay();
    const EGLSurface surface = getSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        !setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED))
        return false;
    EGLint behaviour = 0;
    return query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

void DesktopWindow::Present()
{
    // Mesa's software renderer sends the picture to an X display in pieces until all of it has gone, and a connection
    // whose server has ended takes none: it would spin there for ever.
    pollfd socket{.fd = _displaySocket, .events = POLLRDHUP};
    if (_displaySocket >= 0 && poll(&socket, 1, 0) > 0 && (socket.revents & (POLLRDHUP | POLLHUP | POLLERR)))
        throw DisplayError("Cannot draw: the display has gone.");
    SDL_GL_SwapWindow(_window.get());
}

void DesktopWindow::KeepScreenAwake(bool awake)
{
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::optional<WindowEvent> DesktopWindow::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return QuitRequested{};
    case SDL_MOUSEMOTION: return MouseMoved{ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.preciseY};
    case SDL_TEXTINPUT: return TextTyped{event.text.text};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return ToTouch(event.tfinger, PixelSize());
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = ToButton(event.button.button))
            return MouseButtonChanged{ToScreen(event.button.x, event.button.y), *button,
                                      event.type == SDL_MOUSEBUTTONDOWN};
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Ctrl+F11 is the world editor's, which shows the builder zones.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat &&
            !(event.key.keysym.mod & KMOD_CTRL))
            ToggleFullScreen();
        if (const auto key = ToKey(event.key.keysym.sym))
            return KeyChanged{*key, event.type == SDL_KEYDOWN};
        break;
    case SDL_WINDOWEVENT:
        // Only the player, or their window manager on their behalf, resizes a window from outside.
        if (event.window.event == SDL_WINDOWEVENT_RESIZED &&
            !(SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)))
            _chosenSize = glm::ivec2(event.window.data1, event.window.data2);
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return PictureLost{};
        }
        break;
    }
    return std::nullopt;
}

/// SDL counts window points from the top, and a point may be several pixels wide.
glm::vec2 DesktopWindow::ToScreen(int x, int y) const
{
    glm::ivec2 points{};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return glm::vec2(x + 0.5f, points.y - y - 0.5f) * glm::vec2(PixelSize()) / glm::vec2(glm::max(points, 1));
}

void DesktopWindow::ToggleFullScreen()
{
    const bool isFull = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(_window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine
