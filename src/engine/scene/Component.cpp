/*
 * Holds a component's routines and leaves switching, destruction and idle phases to Lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineState.h"

Component::~Component() {
    StopAllRoutines();
}

const TypeInfo* Component::DescribedType() const {
    // The typeid of the dereferenced pointer is that of the derived class. An unregistered class
    // gives null.
    const TypeRegistry::Entry* entry = TypeRegistry::Get().Find(typeid(*this));
    return entry ? entry->info : nullptr;
}

void Component::SetEnabled(bool on) {
    enabled = on;
    Lifecycle::Switch(*this);
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void Component::Run(Routine routine) {
    RoutineSlot unused;
    Run(unused, std::move(routine));
}

void Component::Run(RoutineSlot& slot, Routine routine) {
    // The slot's earlier routine ends even if the new one is then refused.
    slot.Stop();
    if (!owner->IsActive() || retired) return;
    // Finished routines stay in the list until the next Run clears them out.
    std::erase_if(routines, [](const auto& each) { return each->IsOver(); });

    // The slot is filled before the first step, so a restart from inside that step is the one it keeps.
    const auto state = routines.emplace_back(std::make_shared<RoutineState>(*this, std::move(routine)));
    slot.state = state;
    RoutineState::Begin(state);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a Stop that leads back here cannot disturb the loop.
    for (const auto& routine : std::exchange(routines, {})) routine->Stop();
}

void Component::Update() {
    // Reached when a class does not override the phase, which Lifecycle is then told.
    Lifecycle::Idle(*this, Lifecycle::Phase::Update);
}

void Component::LateUpdate() {
    Lifecycle::Idle(*this, Lifecycle::Phase::LateUpdate);
}

void Component::PhysicsUpdate() {
    Lifecycle::Idle(*this, Lifecycle::Phase::PhysicsUpdate);
}
