#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The process's log, on standard error. Any thread may write to it.
namespace Cordial::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below this level are not printed; taps still hear them.
void SetPrintedLevel(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it lives. The listener must not log.
class Tap {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Tap(Listener listener);
    ~Tap();
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;

private:
    Listener listener;
};

}  // namespace Cordial::Log
