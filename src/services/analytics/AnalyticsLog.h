#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/common/LocalService.h"

// A parameter of an analytics event: a name and a text or a whole number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, long long> value;
};

// The analytics service of the desktop: events as lines of JSON in a file of the data folder that never grows past
// a bound. When it would, it becomes the one older file and a new one begins.
class AnalyticsLog {
public:
    static constexpr std::string_view fileName = "analytics.jsonl";
    static constexpr std::string_view olderFileName = "analytics.1.jsonl";
    static constexpr std::size_t sizeLimit = 256 * 1024;

    // "available" once the file can be written; anything else names what is wrong.
    using Status = std::string;

    explicit AnalyticsLog(std::string folder) : folder(std::move(folder)) {}

    // Sees whether the file can be written. Slow: call it on a worker thread.
    Status CheckDependencies() const;
    // Appends one line. A file that cannot be written loses the event and says so once.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

    std::string FilePath() const;

    // Read at each check and each event.
    static inline ServiceFaults faults;

private:
    std::string folder;
    bool warned = false;
};
