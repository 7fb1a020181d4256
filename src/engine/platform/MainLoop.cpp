#include "engine/platform/MainLoop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/Session.h"
#include "engine/platform/Window.h"

namespace {

using Steady = std::chrono::steady_clock;

// Anything shorter is the gap between reading one clock and the next.
constexpr Clock::Microseconds shortestSleep = Clock::second;

std::atomic<bool> signalled = false;

}  // namespace

void MainLoop::CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = true; });
}

MainLoop::MainLoop(Session& session, const Clock::Reading& now) : session(session), last(now) {
    Clock::Anchor(now);
}

void MainLoop::Run(Window& window) {
    Steady::time_point due = Steady::now();
    while (!session.HasQuit()) {
        window.PollEvents();
        if (signalled) Application::Quit();
        Turn(Clock::ReadMachine(), window.IsMinimised(), Window::Present);

        if (session.IsPaused()) {
            window.WaitForEvent();
        } else {
            // Late frames are not made up for.
            due = std::max(due + std::chrono::microseconds(Clock::second / Application::FrameRate()), Steady::now());
            std::this_thread::sleep_until(due);
        }
    }
}

void MainLoop::Turn(const Clock::Reading& now, bool minimised, void (*draw)()) {
    // A sleep is only noticed after it. The pause comes while the clock still shows the last frame before it, so that
    // the game sees how long it was away.
    if (now.asleep - last.asleep >= shortestSleep) session.SetPaused(true);
    const Clock::Microseconds played =
        session.IsPaused() ? Clock::second / Application::FrameRate() : now.sinceBoot - last.sinceBoot;
    last = now;
    Clock::Follow(now);

    // Quitting while minimised resumes first, so the time away counts as such.
    session.SetPaused(minimised && !Application::IsQuitting());
    if (Application::IsQuitting()) {
        session.Quit();
    } else if (!session.IsPaused()) {
        session.Frame(static_cast<float>(played) / Clock::second, draw);
    }
}
