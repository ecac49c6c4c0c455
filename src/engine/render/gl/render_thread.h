#pragma once

#include "engine/render/frame/draw_commands.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace engine {

class GraphicsContext;

/// The thread that owns the OpenGL context and carries out the main thread's draw commands, one set at a time, while
/// the main thread fills the next. On the software renderer the driver does its share of every triangle and draw call
/// on this thread, and the rasteriser's threads the pixels, so the main thread pays only for the walk and the painting.
class RenderThread {
public:
    /// Starts the thread, which makes `context` current and the device; `context` must outlive it.
    explicit RenderThread(GraphicsContext& context);
    /// Carries out what it was given, frees what the graphics card holds, and ends.
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    /// Hands `commands` over, once those handed over before are done: at most one set is in flight. They must stay as
    /// they are until the next `Submit` or `Run` returns. Rethrows a failure of the set before.
    void Submit(const DrawCommands& commands);
    /// Hands `commands` over and waits until they are done, and the set before them too, whose memory the caller may
    /// then reuse; rethrows the first failure of either. While a set is still in flight, these follow it on the
    /// thread without its falling asleep in between, so that waiting for an answer costs one wait, not two.
    void Run(const DrawCommands& commands);

    /// The processor time that the thread has spent since it started.
    double CpuMilliseconds() const;
    /// Whether the window still holds each frame once it has been shown; false until the thread has taken the context.
    bool WindowKeepsPicture() const { return _windowKeepsPicture; }

private:
    void Run();
    /// Needs the lock.
    std::exception_ptr TakeFailure();

    GraphicsContext& _context;
    std::mutex _mutex;
    std::condition_variable _changed;
    const DrawCommands* _pending = nullptr;
    /// Taken up by the thread as soon as it is done with `_pending`.
    const DrawCommands* _following = nullptr;
    bool _stopping = false;
    std::atomic<bool> _windowKeepsPicture = false;
    std::exception_ptr _failure;
    std::thread _thread;
};

} // namespace engine
