#include "engine/render/gl/render_thread.h"

#include "engine/render/gl/gl_device.h"
#include "engine/render/graphics_context.h"

#include <pthread.h>

#include <ctime>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

/// Carries out one command on the device.
struct Executor {
    GlDevice& device;
    GraphicsContext& context;

    void operator()(const command::Upload& upload) const { device.Upload(*upload.texture, upload.pixels); }
    void operator()(const command::Patch& patch) const { device.Patch(*patch.texture, patch.min, patch.rows); }
    void operator()(const command::Release& release) const { device.Release(*release.texture); }
    void operator()(const command::Draw& draw) const { device.Draw(draw.pass, *draw.list, draw.damage); }
    void operator()(const command::Read& read) const
    {
        *read.pixels = read.target ? device.Read(*read.target) : device.ReadPicture();
    }
    void operator()(const command::Compile& compile) const { device.Compile(*compile.shader); }
    void operator()(const command::Describe& describe) const { *describe.info = device.Info(); }
    void operator()(const command::Finish&) const { device.Finish(); }
    void operator()(const command::Present&) const
    {
        device.ShowPicture();
        context.Present();
    }
    void operator()(const command::CollectGarbage&) const { device.CollectGarbage(); }
};

} // namespace

RenderThread::RenderThread(GraphicsContext& context) : _context(context), _thread([this] { Run(); }) {}

RenderThread::~RenderThread()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void RenderThread::Submit(const DrawCommands& commands)
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_pending; });
    std::exception_ptr failure = TakeFailure();
    _pending = &commands;
    lock.unlock();
    _changed.notify_all();
    if (failure)
        std::rethrow_exception(failure);
}

void RenderThread::Run(const DrawCommands& commands)
{
    std::unique_lock lock(_mutex);
    // A busy thread finds these once it is done; only an idle one needs waking.
    const bool idle = !_pending;
    (idle ? _pending : _following) = &commands;
    if (idle)
        _changed.notify_all();
    _changed.wait(lock, [this] { return !_pending; });
    if (std::exception_ptr failure = TakeFailure())
        std::rethrow_exception(failure);
}

double RenderThread::CpuMilliseconds() const
{
    clockid_t clock{};
    timespec time{};
    if (pthread_getcpuclockid(const_cast<std::thread&>(_thread).native_handle(), &clock) != 0 ||
        clock_gettime(clock, &time) != 0)
        return 0;
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

void RenderThread::Run()
{
    std::optional<GlDevice> device;
    // The first set of commands fails with what went wrong; each later one with a copy of its message, so that no
    // exception is shared between the threads.
    std::exception_ptr startFailure;
    std::string startFailureMessage;
    try {
        _context.MakeCurrent(true);
        // The check draws each frame whole into a picture of its own to compare, which must then be what the frame in
        // part is drawn into too: the window's pixels may be rounded otherwise than a picture's.
        _windowKeepsPicture = _context.KeepsShownPicture() && !GlDevice::CheckPartialFrames();
        device.emplace(_windowKeepsPicture.load());
    } catch (const std::exception& error) {
        startFailureMessage = error.what();
        startFailure = std::current_exception();
    } catch (...) {
        startFailureMessage = "The graphics device could not be started";
        startFailure = std::current_exception();
    }
    const bool started = device.has_value();

    for (;;) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _pending || _stopping; });
        if (!_pending)
            break;
        const DrawCommands& commands = *_pending;
        lock.unlock();

        std::exception_ptr failure;
        if (!started) {
            failure = startFailure ? std::exchange(startFailure, nullptr)
                                   : std::make_exception_ptr(std::runtime_error(startFailureMessage));
        } else {
            try {
                for (const DrawCommand& command : commands.Commands())
                    std::visit(Executor{*device, _context}, command);
            } catch (...) {
                failure = std::current_exception();
            }
        }

        lock.lock();
        // Handed over whole: from now on only the main thread holds it.
        if (!_failure)
            _failure = std::move(failure);
        _pending = std::exchange(_following, nullptr);
        const bool done = !_pending;
        lock.unlock();
        if (done)
            _changed.notify_all();
    }

    device.reset();
    if (started)
        _context.MakeCurrent(false);
}

std::exception_ptr RenderThread::TakeFailure()
{
    return std::exchange(_failure, nullptr);
}

} // namespace engine
