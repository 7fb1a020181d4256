#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CommandLine.h"
#include "launch/FirstScene.h"

class ErrorTrap;
class Session;

struct DriverOptions {
    LaunchOptions launch;  // The data folder must be given.
    Clock::Microseconds now = Clock::simulatedStart;
    std::uint64_t seed = 1;
    std::string saveFile;  // A saved game in its cloud form, put into the store first.
    std::string scene = firstScene;
    std::string language = "en";
    std::string extraContent;  // A folder laid over the content, for a test's own files.
};

// The real game on a simulated clock and desktop, played from outside. The same options and calls give the same run.
// Whatever fails throws, as does the call during which the game logs an error. Points count from the bottom left.
class Driver {
public:
    static constexpr float frameSeconds = 1.0f / 60;
    static constexpr float defaultPatience = 30;

    // Loads the content afresh, opens the store and enters the first scene.
    explicit Driver(const DriverOptions& options);
    ~Driver();

    static int FramesIn(float seconds);
    void Frame(void (*draw)() = nullptr);
    void Wait(float seconds);
    void WaitUntilVisible(std::string_view name, float patience = defaultPatience);
    // Until the town's display takes input, closing what is in its way.
    void WaitForTown();
    // Pauses, moves the clock and resumes.
    void Away(double seconds);

    // The press lasts at least one frame.
    void Press(Vec2 point, float seconds = 0);
    void Press(std::string_view name, float seconds = 0);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void TurnWheel(float notches);
    void PressKey(Key key);

    void Expect(std::string_view name, std::string_view text = {}) const;
    void ExpectNo(std::string_view name) const;
    void Shot(const std::string& file);

    // An orderly quit, if the game has not quit by itself. The store can still be read.
    void Quit();
    // Quits in order and launches again on the same store and content, the clock that many seconds further on.
    void Restart(double secondsAway);
    bool HasQuit() const;

    // Chance for the player's side, apart from the game's own.
    RandomStream& Whim() { return whim; }
    // While this is on, logged errors are only collected, for TakeErrors.
    void TolerateErrors(bool on) { toleratesErrors = on; }
    std::vector<std::string> TakeErrors();

private:
    void Start();
    void FailOnErrors();

    std::unique_ptr<ErrorTrap> errors;
    std::unique_ptr<Session> session;
    RandomStream whim;
    DriverOptions options;
    bool toleratesErrors = false;
};
