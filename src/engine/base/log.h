#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log, on stderr. Safe on any thread.
class Log {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Logs an exception that reached a boundary, as an error.
    static void Exception(std::exception_ptr error, std::string_view origin);

    /// A log that is off prints errors only, unless BRAMBLEFORD_LOG=debug is set.
    static void SetEnabled(bool enabled);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Hears every error line for as long as it lives, on the thread that logged it. An error that a hook logs itself is
/// printed but not heard.
class ErrorHook {
public:
    /// `origin` says where an exception was caught, and is empty for a plain error line.
    using Listener = std::function<void(const std::string& message, const std::string& origin)>;

    explicit ErrorHook(Listener listener);
    ErrorHook(const ErrorHook&) = delete;
    ErrorHook& operator=(const ErrorHook&) = delete;
    ~ErrorHook();

private:
    Listener _listener;
};

std::string MessageOf(std::exception_ptr error);

/// Runs `action` as a boundary: an exception is logged with its origin and goes no further.
template <class Action>
void Guarded(std::string_view origin, Action&& action)
{
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception(), origin);
    }
}

} // namespace engine
