/*
 * Formats log lines, prints them to stderr and passes errors on to the registered hooks. `Write`
 * filters by level first, while `Exception` prints at once, since errors pass the filter anyway.
 * The list of hooks is shared by all threads under one mutex, which stays locked while the
 * listeners run.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::atomic<bool> logEnabled = true;

std::mutex hooksMutex;
std::vector<const ErrorHook::Listener*> hooks;
// One flag per thread, so a hook at work here does not keep another thread's errors from being
// heard.
thread_local bool insideHook = false;

bool IsPrinted(LogLevel level)
{
    // The environment is read once, at the first call; later changes to the variable have no
    // effect.
    static const bool verbose = [] {
        const char* setting = std::getenv("BRAMBLEFORD_LOG");
        return setting && std::string_view(setting) == "debug";
    }();
    return verbose || level == LogLevel::Error || (logEnabled && level != LogLevel::Debug);
}

void Print(LogLevel level, std::string_view line)
{
    static spdlog::logger logger = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_level(spdlog::level::debug);
        made.set_pattern("%H:%M:%S.%e %l: %v");
        return made;
    }();
    // Indexed by `LogLevel`, so the order must match that enumeration: `Error` is 3 and picks
    // `err`.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    logger.log(Levels[static_cast<int>(level)], spdlog::string_view_t(line));
}

void TellHooks(const std::string& message, const std::string& origin)
{
    // Must come before the lock: an error logged by a hook gets back here on the same thread,
    // which already holds the mutex.
    if (insideHook)
        return;

    const std::scoped_lock lock(hooksMutex);
    insideHook = true;
    // A listener that throws has its exception printed, and the remaining listeners are still
    // called.
    for (const ErrorHook::Listener* hook : hooks)
        Guarded("an error hook", [&] { (*hook)(message, origin); });
    insideHook = false;
}

} // namespace

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    if (!IsPrinted(level))
        return;

    const std::string line = fmt::vformat(format, args);
    Print(level, line);
    if (level == LogLevel::Error)
        TellHooks(line, "");
}

void Log::Exception(std::exception_ptr error, std::string_view origin)
{
    const std::string message = MessageOf(error);
    Print(LogLevel::Error, fmt::format("{} (in {})", message, origin));
    TellHooks(message, std::string(origin));
}

void Log::SetEnabled(bool enabled)
{
    logEnabled = enabled;
}

ErrorHook::ErrorHook(Listener listener) : _listener(std::move(listener))
{
    const std::scoped_lock lock(hooksMutex);
    // The list holds the address of the member, which stays valid because an `ErrorHook` can be
    // neither copied nor moved.
    hooks.push_back(&_listener);
}

ErrorHook::~ErrorHook()
{
    const std::scoped_lock lock(hooksMutex);
    std::erase(hooks, &_listener);
}

std::string MessageOf(std::exception_ptr error)
{
    // Rethrowing is how the type behind the pointer is found; `error` must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace engine
