/*
 * Drives routines from a list of runs kept in the order they began. Each step resumes the
 * innermost coroutine until one records a wait or the run ends, and ResumeDue later steps the runs
 * whose wait has come due.
 */
#include "engine/scene/RoutineState.h"

#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"

namespace {

// Sixty frames of 1/60 s should count as a second, whatever the rounding.
constexpr double tolerance = 1e-5;

std::vector<std::shared_ptr<RoutineState>> scheduled;

double Now(const Wait& wait) {
    return wait.unscaled ? Time::UnscaledElapsed() : Time::Elapsed();
}

}  // namespace

// innermost is read from outermost, so outermost must stay declared before it.
RoutineState::RoutineState(Component& owner, Routine routine)
    : owner(owner), outermost(std::move(routine)), innermost(outermost->coroutine) {
    innermost.promise().state = this;
}

void RoutineState::Begin(const std::shared_ptr<RoutineState>& state) {
    scheduled.push_back(state);
    state->Step();
}

void RoutineState::ResumeDue(Wait::Phase phase) {
    // The count is taken first, so runs begun during this pass wait for a later one. Indexing
    // survives the list growing, and ended runs are erased only after the loop.
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        RoutineState& state = *scheduled[i];
        if (state.IsDue(phase)) state.Step();
    }
    std::erase_if(scheduled, [](const auto& state) { return state->over; });
}

bool RoutineState::IsDue(Wait::Phase phase) {
    if (over || !wait || wait->phase != phase) return false;
    if (phase != Wait::Phase::Frame) return true;
    if (Time::Frame() == waitFrame) return false;
    if (!wait->holds) return Now(*wait) >= deadline - tolerance;

    std::optional<bool> holds;
    Guard([&] { holds = wait->holds(wait->condition); }, [&] { return Lifecycle::Describe(*owner); });
    // An empty result means that the condition's call did not finish, which ends the run.
    if (!holds) Stop();
    return holds.value_or(false);
}

void RoutineState::Stop() {
    over = true;
    // A coroutine can't be destroyed while it is executing, so a stop from inside leaves that to
    // the end of Step.
    if (!stepping) outermost.reset();
}

void RoutineState::Enter(Routine::Coroutine inner, Routine::Coroutine caller) {
    inner.promise().state = this;
    inner.promise().caller = caller;
    innermost = inner;
}

void RoutineState::Suspend(const Wait& next) {
    wait = next;
    waitFrame = Time::Frame();
    deadline = Now(next) + next.seconds;
}

void RoutineState::Step() {
    stepping = true;
    for (wait.reset(); !wait;) {
        innermost.resume();
        // Either a wait was recorded, which ends the loop, or another routine was entered and is
        // resumed at once.
        if (!innermost.done()) continue;

        const Routine::promise_type& ended = innermost.promise();
        if (ended.error)
            Guard([&] { std::rethrow_exception(ended.error); }, [&] { return Lifecycle::Describe(*owner); });
        // An error ends the whole run, callers included; otherwise the caller goes on within the
        // same step.
        if (ended.error || !ended.caller) {
            over = true;
            break;
        }
        innermost = ended.caller;
    }
    stepping = false;
    if (over) outermost.reset();
}
