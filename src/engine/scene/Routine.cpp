/*
 * Connects coroutines and slots to the RoutineState that drives them.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineState.h"

void Routine::promise_type::Suspend(const Wait& wait) {
    state->Suspend(wait);
}

// Nothing is resumed here: the inner routine becomes the innermost one, and the loop in
// RoutineState::Step resumes it.
void Routine::await_suspend(Coroutine caller) {
    caller.promise().state->Enter(coroutine, caller);
}

bool RoutineSlot::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->IsOver();
}

void RoutineSlot::Stop() {
    if (const auto routine = std::exchange(state, {}).lock()) routine->Stop();
}
