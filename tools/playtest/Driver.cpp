/*
 * Runs a game Session on a simulated clock and turns calls into pointer, wheel and key input. Time
 * passes through Frame, which moves the clock, runs one session frame and throws if the game
 * logged an error; waits and input are built on it. Away alone jumps the clock without frames.
 * Checks on what is visible throw with a reason.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "engine/input/Pointers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Session.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Object.h"
#include "launch/RegisterGame.h"
#include "playtest/ErrorTrap.h"
#include "playtest/SavedGame.h"
#include "playtest/Sight.h"

namespace {

constexpr std::string_view townControl = "HUDWorld/BuildButton";
constexpr std::string_view closeButton = "CloseButton";
constexpr float townPatience = 90;
// The display may take input for a moment between one launch notice and the next.
constexpr float townSettleSeconds = 0.5f;
constexpr float glanceSeconds = 0.1f;

// Being marked as never returning lets RequireTapPoint end in a call to it without a return value.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

Object& RequireVisible(std::string_view name) {
    Object* object = Sight::Visible(name);
    if (!object) Fail("{}", Sight::WhyNotVisible(name));
    return *object;
}

Vec2 RequireTapPoint(std::string_view name) {
    const Object& object = RequireVisible(name);
    if (const std::optional<Vec2> point = Pointers::TapPoint(object)) return *point;
    // Looks for what lies on top at the centre of the visible part, so that the message can name
    // the cover.
    const Object* cover = Pointers::TopAt(Pointers::VisibleRect(object)->Centre());
    if (cover) Fail("\"{}\" is covered by \"{}\"", object.Path(), cover->Path());
    Fail("\"{}\" takes no taps", object.Path());
}

}  // namespace

// The trap is set before Start, so errors logged while loading are caught as well. As the first
// member it also outlives the session.
Driver::Driver(const DriverOptions& options)
    : errors(std::make_unique<ErrorTrap>()), whim(options.seed), options(options) {
    Start();
}

void Driver::Start() {
    const LaunchOptions& launch = options.launch;
    Screen::Resize(launch.width, launch.height);
    // The wheel turns where the pointer is.
    Input::SendPointerMove(Screen::Size() * 0.5f);
    Clock::Simulate(options.now);
    Desktop::Simulate({.picturesFolder = launch.settings.dataFolder + "/Pictures", .language = options.language});

    RegisterGame();
    Session::LoadContent(launch.contentFolder, options.extraContent);
    session = std::make_unique<Session>(launch.settings);
    // The saved game has to be in the store before session->Start enters the scene.
    if (!options.saveFile.empty()) StoreSavedGame(options.saveFile);
    Random::Seed(options.seed);
    session->Start(options.scene);
    // So that the first command finds everything started and laid out.
    Frame();
}

void Driver::Restart(double secondsAway) {
    Quit();
    session.reset();
    Rendering::Shutdown();
    // The player comes back to the same store: the saved game is not laid in again.
    options.now = Clock::Now() + static_cast<Clock::Microseconds>(secondsAway * Clock::second);
    options.saveFile.clear();
    Start();
}

// The session is released by hand because members are destroyed only after this body, which would
// be after the rendering has shut down.
Driver::~Driver() {
    session.reset();
    Rendering::Shutdown();
}

// Rounds to the nearest frame: 0.1 s gives 6, and 0.005 s gives 0, so a wait that short runs no
// frame.
int Driver::FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / frameSeconds));
}

void Driver::Frame(void (*draw)()) {
    Clock::Advance(frameSeconds);
    session->Frame(frameSeconds, draw);
    FailOnErrors();
}

void Driver::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

void Driver::WaitUntilVisible(std::string_view name, float patience) {
    // Looks before the first frame and once more after the last, so a patience of 0 still gets one
    // look.
    for (int left = FramesIn(patience); !Sight::Visible(name); --left) {
        if (left <= 0) Fail("after {} s, {}", patience, Sight::WhyNotVisible(name));
        Frame();
    }
}

void Driver::WaitForTown() {
    float settled = 0;
    for (float waited = 0; waited < townPatience; waited += glanceSeconds) {
        if (Sight::TapPoint(townControl)) {
            if (settled >= townSettleSeconds) return;
            settled += glanceSeconds;
        } else {
            // The control has to stay tappable without a break; one glance at which it is not
            // starts the count again.
            settled = 0;
            if (const std::optional<Vec2> close = Sight::TapPoint(closeButton)) Press(*close);
        }
        Wait(glanceSeconds);
    }
    // Out of patience: this throws with what is in the way, or returns normally if the control can
    // be tapped after all.
    RequireTapPoint(townControl);
}

void Driver::Away(double seconds) {
    session->SetPaused(true);
    Clock::Advance(seconds);
    session->SetPaused(false);
    FailOnErrors();
}

void Driver::Press(Vec2 point, float seconds) {
    Input::SendPointerButton(true, point);
    Wait(std::max(seconds, frameSeconds));
    Input::SendPointerButton(false, point);
    Frame();
}

void Driver::Press(std::string_view name, float seconds) {
    Press(RequireTapPoint(name), seconds);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::SendPointerButton(true, from);
    Frame();
    const int steps = std::max(FramesIn(seconds), 1);
    // Starts at 1 because the press already happened at the starting point; the last step lands on
    // the end point. Half a second makes 30 moves.
    for (int step = 1; step <= steps; ++step) {
        Input::SendPointerMove(Lerp(from, to, static_cast<float>(step) / steps));
        Frame();
    }
    Input::SendPointerButton(false, to);
    Frame();
}

void Driver::TurnWheel(float notches) {
    Input::SendWheel(notches);
    Frame();
}

void Driver::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::SendKey(key, down);
        Frame();
    }
}

void Driver::Expect(std::string_view name, std::string_view text) const {
    const Object& object = RequireVisible(name);
    const std::string shown = Sight::TextOf(object);
    // Part of the shown text is enough: "120" is found in "Coins 120".
    if (shown.find(text) == shown.npos) Fail("\"{}\" reads \"{}\"", object.Path(), shown);
}

void Driver::ExpectNo(std::string_view name) const {
    if (const Object* object = Sight::Visible(name)) Fail("\"{}\" is visible", object->Path());
}

void Driver::Shot(const std::string& file) {
    // Like the game's own pictures, a shot by a relative name goes into the data folder.
    const std::string path = (std::filesystem::path(Application::DataFolder()) / file).string();
    if (!Rendering::Screenshot().SavePng(path)) Fail("cannot write {}", path);
    FailOnErrors();
}

void Driver::Quit() {
    session->Quit();
    FailOnErrors();
}

bool Driver::HasQuit() const {
    return session->HasQuit();
}

std::vector<std::string> Driver::TakeErrors() {
    return errors->Take();
}

void Driver::FailOnErrors() {
    // Returns before taking anything, so tolerated errors stay collected for TakeErrors. Any still
    // there when tolerance is switched off make the next check throw.
    if (toleratesErrors) return;
    const std::vector<std::string> logged = TakeErrors();
    if (!logged.empty()) Fail("the game logged an error: {}", fmt::join(logged, "\n"));
}
