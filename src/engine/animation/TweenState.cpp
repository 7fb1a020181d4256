/*
 * Moves a tween along its delay and passes. Advance, and a sequence for its steps, call Seek,
 * which waits out the delay, finishes the passes on the way and lets the subclass display the
 * moment through Show. A callback can kill or rewind the outermost tween in the middle of this, so
 * Raise reports whether the walk may go on.
 */
#include "engine/animation/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Sums of frame times fall a hair short of the round lengths they add up to.
constexpr double timeTolerance = 1e-6;

}  // namespace

bool TweenState::IsAlive() const {
    const Tracked* thing = target.Target();
    return !killed && thing && thing->HearsEvents();
}

double TweenState::Length() const {
    // Without a duration the passes add nothing, not even endless ones. Otherwise a delay of 1 and
    // 3 passes of 2 give 7.
    if (duration <= 0) return delay;
    return passes == Tween::forever ? std::numeric_limits<double>::infinity() : delay + duration * passes;
}

float TweenState::Progress(double time) const {
    const float share = duration > 0 ? static_cast<float>(time / duration) : 1;
    return curve.IsEmpty() ? Eased(ease, share) : curve.Evaluate(share * curve.Duration());
}

void TweenState::Advance(double seconds) {
    if (ended) return;
    elapsed += seconds;
    Seek(elapsed, Walk{*this});
    if (ended && !reusable) Kill();
}

void TweenState::Complete() {
    Prepare();
    if (std::isfinite(Length())) Advance(Length() - elapsed);
}

void TweenState::Seek(double time, const Walk& walk) {
    if (!IsAlive() || (!started && time + timeTolerance < delay)) return;
    if (!std::exchange(started, true)) {
        if (!Raise(Tween::Moment::Start, walk)) return;
        Prepare();
    }

    const bool ends = time + timeTolerance >= Length();
    const double played = std::max(time - delay, 0.0);
    const int lastPass = std::max(passes - 1, 0);
    // At the end the last pass is shown in full: 3 passes of 1 s at time 3 would otherwise count
    // as a fourth pass at 0.
    if (!CrossPasses(ends ? lastPass : static_cast<int>(played / duration), walk)) return;
    // The first pass may be endless, and zero times that is no number.
    ShowInPass(ends ? duration : pass == 0 ? played : played - pass * duration, walk);
    if (!Raise(Tween::Moment::Update, walk)) return;

    // Set before the callback, so that an OnComplete which restarts the tween clears it again and
    // Advance does not kill it.
    const bool hadEnded = std::exchange(ended, ends);
    if (ends && !hadEnded) Raise(Tween::Moment::Complete, walk);
}

// Finishes each pass on the way, so that a long frame skips no call. Says whether the walk goes on.
bool TweenState::CrossPasses(int wanted, const Walk& walk) {
    while (pass < wanted) {
        ShowInPass(duration, walk);
        // A rewind in the callback has already reset `pass`, so it must not be counted up after
        // that.
        if (!Raise(Tween::Moment::Loop, walk)) return false;
        ++pass;
        if (loop == Loop::Accumulate) {
            StartOver(Origin::Present);
        } else if (loop == Loop::Restart || pass % 2 == 0) {
            // Going back and forth, an odd pass runs back over the one before and needs no fresh
            // start.
            StartOver(Origin::First);
        }
    }
    pass = wanted;
    return true;
}

void TweenState::ShowInPass(double time, const Walk& walk) {
    const bool backward = loop == Loop::BackAndForth && pass % 2 == 1;
    Show(backward ? duration - time : time, walk);
}

bool TweenState::Raise(Tween::Moment moment, const Walk& walk) {
    if (!walk.silent && !walk.IsBroken()) EventAt(moment).Raise();
    return !walk.IsBroken();
}

void TweenState::Rewind() {
    ForgetProgress();
    if (IsAlive()) StartOver(Origin::First);
}

void TweenState::Rebase() {
    ForgetProgress();
    StartOver(Origin::Present);
}

void TweenState::ForgetProgress() {
    // Breaks off a walk whose root this is. Steps rewound by their sequence do not, as a walk
    // watches its root alone.
    ++rewinds;
    elapsed = 0;
    pass = 0;
    started = ended = false;
}
