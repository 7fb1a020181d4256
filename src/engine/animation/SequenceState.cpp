/*
 * Lays tweens out on one time line and shows the moment that a pass has reached. The base class
 * walks through delay and passes and calls Show, which eases the time and compares it with
 * `shown`: forward goes through ShowLater, backward through ShowEarlier. Both depend on the order
 * of `steps`.
 */
#include "engine/animation/SequenceState.h"

#include <algorithm>
#include <cmath>
#include <utility>

void SequenceState::Append(std::unique_ptr<TweenState> tween) {
    lastAppend = nextAppend;
    Join(std::move(tween));
}

void SequenceState::Insert(double time, std::unique_ptr<TweenState> tween) {
    if (!tween) return;
    time = std::max(time, 0.0);
    tween->nested = true;
    nextAppend = std::max(nextAppend, time + tween->Length());
    // Never shrinks: a 2 s step and then Wait(-0.5) leave `nextAppend` at 1.5 but the length at 2.
    duration = std::max(duration, nextAppend);
    steps.insert(std::ranges::upper_bound(steps, time, {}, &Step::start), {time, std::move(tween)});
}

void SequenceState::Wait(float seconds) {
    lastAppend = nextAppend;
    nextAppend = std::max(nextAppend + seconds, 0.0);
    duration = std::max(duration, nextAppend);
}

void SequenceState::Show(double time, const Walk& walk) {
    const bool isEased = ease != ::Ease::Linear || !curve.IsEmpty();
    // An endless line has no share to ease: zero times infinity is no number.
    if (isEased && std::isfinite(duration)) time = Progress(time) * duration;
    if (time >= std::exchange(shown, time)) {
        ShowLater(time, walk);
    } else {
        // Silent, or an ease that swings back would repeat callbacks.
        ShowEarlier(time, Walk{walk.root, true});
    }
}

// By index, as a callback may add steps.
void SequenceState::ShowLater(double time, const Walk& walk) {
    for (std::size_t i = 0; i < steps.size() && !walk.IsBroken(); ++i) {
        // A step still ahead gets a negative time, which Seek ignores until it has started.
        if (!steps[i].tween->HasEnded()) steps[i].tween->Seek(time - steps[i].start, walk);
    }
}

// Last step first, so that the earliest start value is the one that stays.
void SequenceState::ShowEarlier(double time, const Walk& walk) {
    for (std::size_t i = steps.size(); i-- > 0;) {
        TweenState& tween = *steps[i].tween;
        const double inStep = time - steps[i].start;
        if (inStep < 0) {
            if (tween.HasStarted()) tween.Rewind();
        } else if (inStep < tween.Length()) {
            tween.Seek(inStep, walk);
        }
    }
}

void SequenceState::StartOver(Origin origin) {
    shown = 0;
    for (std::size_t i = steps.size(); i-- > 0;) {
        if (origin == Origin::First) {
            steps[i].tween->Rewind();
        } else {
            steps[i].tween->Rebase();
        }
    }
}
