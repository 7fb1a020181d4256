/*
 * Sends each message to the current sink, or to standard error when there is none, with one lock
 * around both writing and redirecting.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

// Recursive because the sink runs under the lock and may itself log.
std::recursive_mutex mutex;
Log::Sink currentSink;

}  // namespace

Log::Sink Log::Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Log::Write(Level level, std::string_view message) {
    const std::lock_guard lock(mutex);
    if (currentSink) return currentSink(level, message);
    const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", label, static_cast<int>(message.size()), message.data());
}
