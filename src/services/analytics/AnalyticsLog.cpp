/*
 * Writes each event as one JSON object on its own line, opening and closing the file every time.
 * CheckDependencies also creates the folder, which LogEvent does not, so a new folder needs the
 * check first.
 */
#include "services/analytics/AnalyticsLog.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"

namespace {

std::string Timestamp() {
    const std::time_t seconds = static_cast<std::time_t>(Clock::Now() / Clock::second);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

std::string AnalyticsLog::FilePath() const {
    return (std::filesystem::path(folder) / fileName).string();
}

AnalyticsLog::Status AnalyticsLog::CheckDependencies() const {
    // A late service, as a test may ask for: the check takes that many frames' worth of time.
    if (faults.lateFrames > 0) std::this_thread::sleep_for(std::chrono::milliseconds(faults.lateFrames * 1000 / 60));
    if (faults.fail) return "unavailable (told to fail)";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Opening for append creates a missing file and leaves existing lines alone. It also settles
    // the outcome, as an error from creating the folder is not looked at.
    std::ofstream file(FilePath(), std::ios::app);
    if (!file) return "unavailable (the file " + FilePath() + " cannot be written)";
    return "available";
}

void AnalyticsLog::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "{\"time\":";
    AppendJsonString(line, Timestamp());
    line += ",\"event\":";
    AppendJsonString(line, name);
    line += ",\"params\":{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) line += ',';
        AppendJsonString(line, parameters[i].name);
        line += ':';
        if (const auto* text = std::get_if<std::string>(&parameters[i].value)) {
            AppendJsonString(line, *text);
        } else {
            // Numbers go in without quotes, as in "params":{"level":3}.
            line += std::to_string(std::get<long long>(parameters[i].value));
        }
    }
    line += "}}\n";

    std::error_code error;
    const std::filesystem::path path = FilePath();
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The new line counts towards the limit of 262144 bytes: 262100 plus a line of 60 moves the
    // file aside, while a sum equal to the limit still fits. A missing file sets the error and
    // skips this.
    if (!error && size + line.size() > sizeLimit) {
        std::filesystem::rename(path, std::filesystem::path(folder) / olderFileName, error);
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line;
    file.flush();
    // The exchange runs only after a failure, so the first one warns and later ones stay quiet.
    if ((faults.fail || !file) && !std::exchange(warned, true)) {
        Log::Warning("Analytics cannot write {}; events are lost", path.string());
    }
}
