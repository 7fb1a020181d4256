/*
 * Reads the options, prepares the script and a data folder, and lets a Driver play the script.
 * Every failure below main arrives there as an exception, and becomes one line on standard error
 * and exit code 1.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/TempFolder.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

void Play(DriverOptions options, const std::string& scriptFile) {
    const bool fromInput = scriptFile == "-";
    std::ifstream file;
    // Opening a directory as a stream can succeed on Linux, and would then read as an empty
    // script, so it is refused first.
    if (!fromInput && !std::filesystem::is_directory(scriptFile)) file.open(scriptFile);
    if (!fromInput && !file.is_open()) throw std::runtime_error(fmt::format("Cannot read the script {}.", scriptFile));

    // Declared before the driver so that it is destroyed after it, and the folder lasts as long as
    // the game that uses it.
    std::optional<TempFolder> temporary;
    // A reference, so the temporary path lands in the options that the driver is given.
    std::string& dataFolder = options.launch.settings.dataFolder;
    if (dataFolder.empty()) dataFolder = temporary.emplace().Path();

    Driver driver(options);
    RunScript(driver, fromInput ? std::cin : file, std::cout);
    driver.Quit();
}

Clock::Microseconds ReadTime(const std::string& text) {
    if (const auto time = Clock::Parse(text)) return *time;
    throw std::runtime_error("--now takes a time such as 2026-03-01T12:00:00Z.");
}

}  // namespace

int main(int count, char** arguments) try {
    DriverOptions options;
    std::string now, script;
    CommandLine commandLine("playtest", "Plays Tuftwick by script, on a simulated clock.", options.launch);
    commandLine.Option("--now", "TIME", now, "When the run begins (default: 2026-03-01T12:00:00Z)");
    commandLine.Option("--seed", "N", options.seed, "The seed of all chance (default: 1)");
    commandLine.Option("--save", "FILE", options.saveFile, "A saved game to put into the store first");
    commandLine.Option("--scene", "NAME", options.scene, "Begin in another scene");
    commandLine.Option("--language", "en|ko", options.language, "The system's language (default: en)");
    commandLine.Argument("SCRIPT", script, "The script, or - for standard input");
    if (!commandLine.Parse(count, arguments)) return 0;

    // Without --now, the time already in the options stands.
    if (!now.empty()) options.now = ReadTime(now);
    Play(options, script);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
