#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "playtest/Driver.h"
#include "support/Paths.h"

// A whole number from the environment, with which a long run is made longer by hand.
int LongRunSetting(const char* name, int otherwise);

// The real game on a temporary data folder, played by script lines (docs/playtest.md). Between lines a test may reach
// into the running game. A line that fails, or an error that the game logs, ends the test. The launch shows no event
// notice unless the test adds one.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    // Adds a content file for this test alone, from the next launch on.
    void AddContent(std::string_view file, std::string_view text);
    // Starts the game; if given a name ("midgame"), from that file of tests/saves.
    void Launch(std::string_view save = {});
    // Quits in good order and starts again on the same data folder, that much later.
    void Restart(double secondsAway = 0);
    // Quits in good order and closes the store, so that the test can tamper with the data folder.
    void Shutdown();

    // Runs script lines and returns what they printed.
    std::string Play(std::string_view script);
    // The running game's driver.
    Driver& Game() { return driver.value(); }
    const std::string& DataFolder() const { return data.Path(); }

    // Read at each launch.
    DriverOptions options;

private:
    TempFolder data, content;
    std::optional<Driver> driver;
};
