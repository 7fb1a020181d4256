#pragma once

#include <optional>

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

class Component;

// One run of a routine, with the routines it awaits.
struct RoutineState {
    RoutineState(Component& owner, Routine routine);

    // Runs the first step and schedules the rest.
    static void Begin(const std::shared_ptr<RoutineState>& state);
    // Resumes, in the order they began, the routines whose wait for this phase is over.
    static void ResumeDue(Wait::Phase phase);

    bool IsOver() const { return over; }
    void Stop();

    void Enter(Routine::Coroutine inner, Routine::Coroutine caller);
    void Suspend(const Wait& next);

private:
    bool IsDue(Wait::Phase phase);
    void Step();

    Handle<Component> owner;
    std::optional<Routine> outermost;
    Routine::Coroutine innermost;
    std::optional<Wait> wait;
    std::uint64_t waitFrame = 0;
    double deadline = 0;
    bool stepping = false;
    bool over = false;
};
