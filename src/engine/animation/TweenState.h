#pragma once

#include <array>

#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"

// What a Tween refers to: the delay, passes and callbacks that plain tweens and sequences share.
class TweenState : public Tracked {
public:
    // One walk along a time line. A callback that kills or rewinds the outermost tween breaks it off.
    struct Walk {
        const TweenState& root;
        bool silent = false;
        int rewinds = root.rewinds;

        bool IsBroken() const { return !root.IsAlive() || root.rewinds != rewinds; }
    };

    TweenState(Tracked& target, float seconds) : duration(seconds), target(target.GetLife()) {}

    bool IsAlive() const;
    bool Targets(const Tracked& thing) const { return target == thing.GetLife(); }
    Tracked* Target() const { return target.Target(); }
    bool HasStarted() const { return started; }
    bool HasEnded() const { return ended; }
    // The delay and all passes; infinite for an endless tween.
    double Length() const;
    Event<>& EventAt(Tween::Moment moment) { return events[static_cast<std::size_t>(moment)]; }

    // For a tween that is not inside a sequence.
    void Advance(double seconds);
    void Complete();
    void Kill() { killed = true; }

    // Shows the moment `time` after its beginning, going there from the last one shown.
    void Seek(double time, const Walk& walk);
    // Puts the start values back, as if it had not begun.
    void Rewind();
    // Lets it play again from the values that are there now.
    void Rebase();
    // Settles whatever its length depends on.
    virtual void Prepare() {}

    ::Ease ease = ::Ease::OutQuad;
    Curve curve;  // In place of the ease, unless empty.
    float delay = 0;
    int passes = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    bool reusable = false;
    bool paused = false;
    bool nested = false;

protected:
    // Where a pass takes its start values from.
    enum class Origin { First, Present };

    // Shows a moment within one pass.
    virtual void Show(double /*time*/, const Walk&) {}
    virtual void StartOver(Origin) {}

    // The eased share of a pass at a time in it.
    float Progress(double time) const;

    double duration;  // Of one pass.

private:
    bool Raise(Tween::Moment moment, const Walk& walk);
    bool CrossPasses(int wanted, const Walk& walk);
    void ShowInPass(double time, const Walk& walk);
    void ForgetProgress();

    Life target;
    std::array<Event<>, 4> events;
    double elapsed = 0;
    int pass = 0;
    int rewinds = 0;
    bool started = false;
    bool ended = false;
    bool killed = false;
};
