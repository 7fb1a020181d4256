/*
 * Forwards calls on a Tween or Sequence to the state behind it. The calls ask State() first and do
 * nothing once the state is dead, so a handle may outlive its tween. Options that only a value
 * tween knows go through AsValue and pass over timers and sequences. Control calls go through
 * Outermost, which leaves steps to their sequence. Adding a step moves its ownership from
 * RunningTweens to the sequence.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/animation/RunningTweens.h"
#include "engine/animation/SequenceState.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/ValueTween.h"
#include "engine/base/Log.h"

namespace {

ValueTween* AsValue(TweenState* state) {
    return dynamic_cast<ValueTween*>(state);
}

SequenceState* AsSequence(TweenState* state) {
    return dynamic_cast<SequenceState*>(state);
}

// Null for a tween that its sequence controls.
TweenState* Outermost(TweenState* state) {
    return state && !state->nested ? state : nullptr;
}

// Null, whether from a dead handle or a refusal, goes on to SequenceState::Insert, which ignores
// it. A tween that is already `nested` belongs to another time line.
std::unique_ptr<TweenState> TakeStep(TweenState* tween, const TweenState& sequence) {
    if (!tween) return nullptr;
    if (tween->nested || tween == &sequence) {
        Log::Error("A tween can be a step of one other sequence only");
        return nullptr;
    }
    // The time line needs the step's length now.
    if (ValueTween* value = AsValue(tween); value && value->speedBased) value->Prepare();
    return RunningTweens::Take(*tween);
}

}  // namespace

Tween::Tween(TweenState& state) : state(state) {}

TweenState* Tween::State() const {
    // A killed state, or one whose target is gone, may still be in memory, so the handle alone
    // does not settle it.
    return state && state->IsAlive() ? state.Get() : nullptr;
}

Event<>* Tween::EventAt(Moment moment) const {
    return State() ? &state->EventAt(moment) : nullptr;
}

Tween Tween::Ease(::Ease ease) const {
    if (State()) state->ease = ease;
    return *this;
}

Tween Tween::Ease(const Curve& curve) const {
    if (State()) state->curve = curve;
    return *this;
}

Tween Tween::From(float value) const {
    // Spread over all four numbers, while the vector overloads fill up with zeros.
    if (ValueTween* tween = AsValue(State())) tween->StartFrom(glm::vec4(value), 3);
    return *this;
}

Tween Tween::From(Vec2 value) const {
    if (ValueTween* tween = AsValue(State())) tween->StartFrom({value, 0, 0}, 2);
    return *this;
}

Tween Tween::From(Vec3 value) const {
    if (ValueTween* tween = AsValue(State())) tween->StartFrom({value, 0}, 3);
    return *this;
}

Tween Tween::From(Color value) const {
    if (ValueTween* tween = AsValue(State())) tween->StartFrom({value.r, value.g, value.b, value.a}, 4);
    return *this;
}

Tween Tween::Relative(bool on) const {
    if (ValueTween* tween = AsValue(State())) tween->relative = on;
    return *this;
}

Tween Tween::FullTurns() const {
    if (ValueTween* tween = AsValue(State())) tween->shortestTurn = false;
    return *this;
}

Tween Tween::SpeedBased() const {
    if (ValueTween* tween = AsValue(State())) tween->speedBased = true;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (State()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int passes, Loop kind) const {
    if (State()) {
        // Any negative count is endless, and 0 becomes 1: a tween runs at least one pass.
        state->passes = passes < 0 ? forever : std::max(passes, 1);
        state->loop = kind;
    }
    return *this;
}

Tween Tween::Unscaled() const {
    if (State()) state->unscaled = true;
    return *this;
}

Tween Tween::Reusable() const {
    if (State()) state->reusable = true;
    return *this;
}

bool Tween::IsAlive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    // A reusable tween that has ended is still alive, hence the last test.
    return State() && !state->paused && !state->HasEnded();
}

void Tween::Pause() const {
    if (Outermost(State())) state->paused = true;
}

void Tween::Resume() const {
    if (Outermost(State())) state->paused = false;
}

void Tween::Restart() const {
    if (!Outermost(State())) return;
    // Reaches an ended tween only if it is reusable; any other was killed at its end.
    state->Rewind();
    state->paused = false;
}

void Tween::Rewind() const {
    if (!Outermost(State())) return;
    state->Rewind();
    state->paused = true;
    // Killed last, as TweenState::Rewind puts the start values back only while the state is alive.
    if (!state->reusable) state->Kill();
}

void Tween::Complete() const {
    if (Outermost(State())) state->Complete();
}

void Tween::Kill() const {
    if (Outermost(State())) state->Kill();
}

Sequence Sequence::Append(Tween tween) const {
    if (SequenceState* line = AsSequence(State())) line->Append(TakeStep(tween.State(), *line));
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (SequenceState* line = AsSequence(State())) line->Join(TakeStep(tween.State(), *line));
    return *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    if (SequenceState* line = AsSequence(State())) line->Insert(time, TakeStep(tween.State(), *line));
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (SequenceState* line = AsSequence(State())) line->Wait(seconds);
    return *this;
}

Tween Sequence::Instant() const {
    // A timer of no length starts and completes in the same Seek, so its OnComplete is raised when
    // the line reaches it. If the sequence is dead, the empty Tween makes the calls chained to it
    // do nothing.
    return State() ? Tweens::Timer(State()->Target(), 0) : Tween();
}
