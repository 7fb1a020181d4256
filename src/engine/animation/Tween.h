#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class TweenState;
struct Curve;

// How one pass of a tween follows another.
enum class Loop {
    Restart,
    BackAndForth,
    Accumulate,  // Each pass goes on from where the last one ended.
};
constexpr std::string_view EnumNames(Loop) {
    return "Restart BackAndForth Accumulate";
}

// Refers to a change over time, made by one of the functions of Tweens. Copy it or drop it freely: the tween runs until
// it ends, is killed or loses its target, and from then on every call does nothing. Chain the options on at once.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    // ---- Options

    // Out-quad unless told otherwise; a sequence's own time is linear.
    Tween Ease(::Ease ease) const;
    // The curve is stretched over the tween's length.
    Tween Ease(const Curve& curve) const;
    // Starts from this value, which is applied now. One number stands for every axis.
    Tween From(float value) const;
    Tween From(Vec2 value) const;
    Tween From(Vec3 value) const;
    Tween From(Color value) const;
    // The end value is an offset from the start.
    Tween Relative(bool on = true) const;
    // A rotation turns through the angles as written, not the shortest way.
    Tween FullTurns() const;
    // The "seconds" it was given are units per second.
    Tween SpeedBased() const;
    // Waits once, before the first pass.
    Tween Delay(float seconds) const;
    // The number of passes in all, or `forever`.
    Tween Loops(int passes, Loop kind = Loop::Restart) const;
    // Runs whatever the time scale.
    Tween Unscaled() const;
    // Stays, paused, when it has ended or is rewound, so that it can be restarted.
    Tween Reusable() const;

    // ---- Callbacks: a method of the receiver or a lambda. None runs once the receiver or the target is gone.

    // When its delay is over.
    template <class Receiver, class Handler>
    Tween OnStart(Receiver* receiver, Handler handler) const {
        return On(Moment::Start, receiver, std::move(handler));
    }
    // After each step.
    template <class Receiver, class Handler>
    Tween OnUpdate(Receiver* receiver, Handler handler) const {
        return On(Moment::Update, receiver, std::move(handler));
    }
    // Between two passes.
    template <class Receiver, class Handler>
    Tween OnLoop(Receiver* receiver, Handler handler) const {
        return On(Moment::Loop, receiver, std::move(handler));
    }
    // At the end of the last pass; not when it is killed.
    template <class Receiver, class Handler>
    Tween OnComplete(Receiver* receiver, Handler handler) const {
        return On(Moment::Complete, receiver, std::move(handler));
    }

    // ---- Control. A tween inside a sequence is controlled through the sequence only.

    bool IsAlive() const;
    // Alive and not paused.
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    // Goes back to the start values and plays again, delay included.
    void Restart() const;
    // Goes back to the start values and ends there.
    void Rewind() const;
    // Jumps to the end, with the callbacks on the way. An endless tween goes on.
    void Complete() const;
    // Ends where it is.
    void Kill() const;

    enum class Moment { Start, Update, Loop, Complete };

protected:
    friend class Sequence;

    // Null once the tween has ended.
    TweenState* State() const;

private:
    template <class Receiver, class Handler>
    Tween On(Moment moment, Receiver* receiver, Handler handler) const {
        if (Event<>* event = EventAt(moment)) event->Subscribe(receiver, std::move(handler));
        return *this;
    }
    Event<>* EventAt(Moment moment) const;

    Handle<TweenState> state;
};

// Tweens and calls on one time line, made by Tweens::Sequence. Give a tween its options before adding it, and the
// sequence its own after the last step.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    Sequence Append(Tween tween) const;
    // Together with what was appended last.
    Sequence Join(Tween tween) const;
    // At that time from the sequence's start.
    Sequence Insert(float time, Tween tween) const;
    // A pause before whatever is appended next; a negative one lets that begin early.
    Sequence Wait(float seconds) const;

    // A call after everything so far.
    template <class Receiver, class Handler>
    Sequence Call(Receiver* receiver, Handler handler) const {
        return Append(Instant().OnComplete(receiver, std::move(handler)));
    }
    // A call at that time from the sequence's start.
    template <class Receiver, class Handler>
    Sequence CallAt(float time, Receiver* receiver, Handler handler) const {
        return Insert(time, Instant().OnComplete(receiver, std::move(handler)));
    }

private:
    Tween Instant() const;
};
