#pragma once

#include <functional>

#include "engine/scene/Routine.h"

// What a test may ask of a local stand-in for a platform service.
struct ServiceFaults {
    bool fail = false;     // Every request fails.
    int lateFrames = 0;    // Frames added before each answer.
    bool offline = false;  // The service cannot be reached.
};

// Waits the frames that a service takes to answer, then answers. Run it on the service's component, so that an answer
// never reaches a service that has gone.
Routine AnswerLater(ServiceFaults faults, std::function<void()> answer);
