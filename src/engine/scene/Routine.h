#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

struct RoutineState;

// What a suspended routine waits for.
struct Wait {
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    Phase phase = Phase::Frame;
    float seconds = 0;
    bool unscaled = false;
    bool (*holds)(void* condition) = nullptr;
    void* condition = nullptr;
};

// A timed sequence: a coroutine that does nothing until a component Runs it or another routine awaits it. Its
// parameters should be values, as it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        Coroutine caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        void Suspend(const Wait& wait);
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    // Awaiting a routine runs it to its end as part of the caller.
    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller);
    void await_resume() const {}

private:
    friend struct RoutineState;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

// Holds the one run of a routine that can be stopped or replaced; see Component::Run.
class RoutineSlot {
public:
    bool IsRunning() const;
    // From inside the routine itself, the running step finishes first.
    void Stop();

private:
    friend class Component;
    std::weak_ptr<RoutineState> state;
};

struct WaitAwaiter {
    Wait wait;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine routine) const { routine.promise().Suspend(wait); }
    void await_resume() const {}
};

// Resumes in the next frame, after the updates.
inline WaitAwaiter NextFrame() {
    return {};
}
// Resumes in the first later frame by which that much game time has passed.
inline WaitAwaiter Seconds(float seconds) {
    return {{.seconds = seconds}};
}
// The same, whatever the time scale.
inline WaitAwaiter RealSeconds(float seconds) {
    return {{.seconds = seconds, .unscaled = true}};
}
// Resumes after the next physics step.
inline WaitAwaiter PhysicsStep() {
    return {{.phase = Wait::Phase::PhysicsStep}};
}
// Resumes once this frame is drawn; begun there, at the end of the next.
inline WaitAwaiter EndOfFrame() {
    return {{.phase = Wait::Phase::EndOfFrame}};
}

// Resumes in the first frame in which the condition holds; one that holds already costs no frame.
template <class Condition>
class Until {
    // GCC 12 destroys the temporaries of a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the routine's locals live on");

public:
    explicit Until(Condition condition) : condition(condition) {}

    bool await_ready() { return Holds(&condition); }
    void await_suspend(Routine::Coroutine routine) {
        routine.promise().Suspend({.holds = Holds, .condition = &condition});
    }
    void await_resume() const {}

private:
    static bool Holds(void* condition) { return static_cast<bool>((*static_cast<Condition*>(condition))()); }

    Condition condition;
};
