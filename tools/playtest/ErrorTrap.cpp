/*
 * Swaps the log's sink for one that keeps errors in a list, and puts the earlier sink back at the
 * end; a mutex guards the list.
 */
#include "playtest/ErrorTrap.h"

#include <utility>

ErrorTrap::ErrorTrap() {
    earlierSink = Log::Redirect([this](Log::Level level, std::string_view message) {
        const std::lock_guard guard(mutex);
        if (level == Log::Level::Error) errors.emplace_back(message);
        if (level == Log::Level::Warning) fmt::print(stderr, "warning: {}\n", message);
    });
}

ErrorTrap::~ErrorTrap() {
    Log::Redirect(std::move(earlierSink));
}

std::vector<std::string> ErrorTrap::Take() {
    const std::lock_guard guard(mutex);
    return std::exchange(errors, {});
}
