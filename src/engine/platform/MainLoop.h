#pragma once

#include "engine/platform/Clock.h"

class Session;
class Window;

// Runs a session in real time.
class MainLoop {
public:
    // From now on SIGINT, SIGTERM and SIGHUP ask the loop for an orderly quit.
    static void CatchSignals();

    // Sets the clock, so make it before the session starts.
    MainLoop(Session& session, const Clock::Reading& now);

    // Returns when the game has quit.
    void Run(Window& window);
    // One turn of the loop: pauses or resumes as need be, and runs a frame unless the game is paused.
    void Turn(const Clock::Reading& now, bool minimised, void (*draw)());

private:
    Session& session;
    Clock::Reading last;
};
