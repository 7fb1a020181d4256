/*
 * Moves a target's numbers from a start value by a change that Prepare settles once; Show then
 * applies a share of that change, and StartOver decides which start value the next pass uses.
 */
#include "engine/animation/ValueTween.h"

#include <algorithm>

void ValueTween::StartFrom(Value value, int count) {
    Value from = get(*Target());
    count = std::min(count, width);
    for (int i = 0; i < count; ++i) from[i] = value[i];
    start = firstStart = from;
    set(*Target(), from);
}

void ValueTween::Prepare() {
    if (change) return;
    if (!firstStart) start = firstStart = get(*Target());
    change = relative ? to : to - *firstStart;
    // Brings each turn above -180 and up to 180 degrees: from 10 to 350 the change is 340,
    // ceil(0.44) is 1, so it becomes -20 and the end value -10.
    if (shortestTurn && !relative) {
        *change -= 360.0f * glm::ceil(*change / 360.0f - 0.5f);
        to = *firstStart + *change;
    }

    Course course = plot ? plot(*firstStart, *change) : Course{.length = glm::length(*change)};
    shape = std::move(course.shape);
    // Until here the duration holds a speed: a length of 10 at 5 per second takes 2 seconds.
    if (speedBased) duration = duration > 0 ? course.length / duration : 0;
}

void ValueTween::Show(double time, const Walk&) {
    if (!IsAlive()) return;
    if (!start) start = get(*Target());
    const float progress = Progress(time);
    if (shape) {
        set(*Target(), *start + shape(progress));
    } else if (progress == 1 && !relative && start == firstStart) {
        // Rules compare with the end value, which the sum may miss by a rounding.
        set(*Target(), to);
    } else {
        set(*Target(), *start + *change * progress);
    }
}

void ValueTween::StartOver(Origin origin) {
    if (!firstStart) return;
    if (origin == Origin::Present) {
        start.reset();
    } else {
        start = firstStart;
        if (IsAlive()) set(*Target(), *start);
    }
}
