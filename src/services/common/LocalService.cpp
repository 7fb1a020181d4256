#include "services/common/LocalService.h"

#include <algorithm>

Routine AnswerLater(ServiceFaults faults, std::function<void()> answer) {
    // Always a later frame, as a real service would answer.
    const int frames = 1 + std::max(0, faults.lateFrames);
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    answer();
}
