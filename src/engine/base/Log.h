#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// A warning is a failure the game has handled. An error is a bug or broken content: it fails tests and playthroughs.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

// Sends messages somewhere other than standard error (empty: back there) and returns the earlier sink.
Sink Redirect(Sink sink);
// Safe from any thread.
void Write(Level level, std::string_view message);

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

}  // namespace Log
