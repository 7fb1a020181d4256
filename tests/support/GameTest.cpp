/*
 * Runs the whole game through a Driver that Launch creates and Shutdown quits, on one temporary
 * data folder that outlasts each launch. `options` carries the settings from launch to launch,
 * including the time at which the last run ended.
 */
#include "support/GameTest.h"

#include <fmt/core.h>

#include <cstdlib>
#include <sstream>

#include "playtest/Script.h"

int LongRunSetting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // Unset and empty both give `otherwise`; text that does not start with a number makes
    // std::stoi throw.
    return value && *value ? std::stoi(value) : otherwise;
}

GameTest::GameTest() {
    options.launch.settings.dataFolder = data.Path();
    options.launch.contentFolder = ProjectPath("content");
    options.extraContent = content.Path();
    // The shipped picture of the controls would hold every launch; a test that wants it adds it again.
    AddContent("Database/EventNotices/controls.json", R"({ "class": "GameEventNotice", "ID": 1, "IsActive": false })");
}

void GameTest::TearDown() {
    Shutdown();
}

void GameTest::AddContent(std::string_view file, std::string_view text) {
    content.Write(file, text);
}

void GameTest::Launch(std::string_view save) {
    Shutdown();
    // A copy, so that a named save serves this launch alone.
    DriverOptions launch = options;
    if (!save.empty()) launch.saveFile = ProjectPath(fmt::format("tests/saves/{}.json", save));
    driver.emplace(launch);
}

void GameTest::Restart(double secondsAway) {
    // Must come before the time is moved on, since Shutdown overwrites options.now with the clock.
    Shutdown();
    options.now += static_cast<Clock::Microseconds>(secondsAway * Clock::second);
    // Otherwise a save file set by the test would be handed to this launch too.
    options.saveFile.clear();
    Launch();
}

void GameTest::Shutdown() {
    if (!driver) return;
    EXPECT_NO_THROW(driver->Quit());
    driver.reset();
    options.now = Clock::Now();
}

std::string GameTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::ostringstream output;
    RunScript(Game(), lines, output);
    return std::move(output).str();
}
