#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class Tracked;

// Names one life of a tracked thing. Slots are reused; the generation tells the lives apart.
struct Life {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    // The thing, or null once it is gone.
    Tracked* Target() const {
        return generation != 0 && slots[slot].generation == generation ? slots[slot].target : nullptr;
    }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };
    static inline Slot* slots = nullptr;
};

// Base of whatever a Handle can point at and an Event can call: objects, components, assets, and any plain class
// that needs the same. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life GetLife() const { return life; }
    // False from the moment the thing is being torn down.
    bool HearsEvents() const { return hearsEvents; }

protected:
    Tracked();
    void StopHearingEvents() { hearsEvents = false; }

private:
    Life life;
    bool hearsEvents = true;
};

// The part of a Handle that does not depend on its type.
struct HandleBase {
    void* pointer = nullptr;
    Life life;

    [[noreturn]] static void ThrowEmpty();
};

// Points at something it does not own, and reads as null once that is destroyed. T may be incomplete, and may be an
// interface that a tracked class implements. Using an empty handle throws; the frame logs that and goes on.
template <class T>
class Handle : private HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target) {
        if (!target) return;
        pointer = const_cast<std::remove_const_t<T>*>(static_cast<T*>(target));
        if constexpr (std::is_base_of_v<Tracked, U>) {
            life = target->GetLife();
        } else {
            life = dynamic_cast<const Tracked&>(*target).GetLife();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return life.Target() ? static_cast<T*>(pointer) : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.Target()) ThrowEmpty();
        return static_cast<T*>(pointer);
    }
};
