/*
 * Drives components through creation, enabling, starting, the frame phases and destruction. A
 * change of switches or parents first updates the active flags of a whole tree, then creates the
 * components it touched, then enables or disables them. A newly enabled component waits among the
 * newcomers until StartNewcomers puts it on the phase lists that Run walks. Destruction is queued,
 * and DestroyDoomed carries it out once every farewell has been said. Hooks may call back in at
 * almost any step, so flags and lists are updated before the hook that goes with them.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/assets/TypeInfo.h"
#include "engine/base/Guard.h"
#include "engine/base/Remap.h"
#include "engine/scene/Component.h"

// Components are freed only in DestroyDoomed, which nothing here re-enters, so plain pointers to them stay good
// across any call into the game.

namespace {

constexpr Lifecycle::Phase phases[] = {Lifecycle::Phase::Update, Lifecycle::Phase::LateUpdate,
                                       Lifecycle::Phase::PhysicsUpdate};

// In the order they were enabled; one that leaves leaves a gap until the next run.
std::vector<Component*> updating[std::size(phases)];
std::vector<Handle<Component>> newcomers;
std::vector<Handle<Object>> doomedObjects;
std::vector<Handle<Component>> doomedComponents;

// While a tree's components are being created: the ones that will be enabled afterwards.
std::vector<Component*>* creating = nullptr;

int Index(Lifecycle::Phase phase) {
    return static_cast<int>(phase);
}

}  // namespace

template <class Hook>
void Lifecycle::Call(Component& component, Hook hook) {
    // The description is passed as a function, so the path is not put together for calls that
    // never need it.
    Guard([&] { std::invoke(hook, component); }, [&] { return Describe(component); });
}

template <class Hook>
void Lifecycle::Broadcast(Hook hook) {
    std::vector<Component*> all;
    for (const Object* root : roots) std::ranges::copy(root->GetAllInChildren<Component>(), std::back_inserter(all));
    for (Component* component : all) {
        // The search skips inactive children but not an inactive root, and an earlier hook may
        // have switched something off since.
        if (component->created && component->owner->active) Call(*component, hook);
    }
}

std::string Lifecycle::Describe(const Component& component) {
    return component.owner->Path() + ": " + ClassName(typeid(component));
}

void Lifecycle::Refresh(Object& object) {
    std::vector<Component*> changed;
    Propagate(object, changed);
    Settle(changed);
}

void Lifecycle::Populate(const Object& sceneRoot) {
    Remap remap;
    std::vector<Object*> copies;
    // One remap serves all the trees, and fields are copied after the last tree is made, so a
    // reference from one top-level object to another leads to its copy.
    for (const Object* child : sceneRoot.children) copies.push_back(&child->CopyTree(remap));
    for (const Object* child : sceneRoot.children) child->CopyFields(remap);

    std::vector<Component*> changed;
    for (Object* copy : copies) {
        copy->Link(nullptr);
        Propagate(*copy, changed);
    }
    Settle(changed);
}

void Lifecycle::Propagate(Object& object, std::vector<Component*>& changed) {
    const bool active = object.inScene && object.activeSelf && (!object.parent || object.parent->active);
    // Descendants depend on this object only through its active flag, so if that stays the same
    // there is nothing to pass on.
    if (std::exchange(object.active, active) == active) return;
    for (Component* component : object.components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component);
    }
    for (Object* child : object.children) Propagate(*child, changed);
}

// Each step looks at the state as it is by then, since any call may switch objects again.
void Lifecycle::Settle(std::vector<Component*>& changed) {
    // A hook may switch another object and so come back here; the outer list is put back at the
    // end.
    std::vector<Component*>* const outer = std::exchange(creating, &changed);
    // Counts by index because a component added by an OnCreate is appended to this very list.
    // Added has already created it, so Create passes over it.
    for (std::size_t i = 0; i < changed.size(); ++i) Create(*changed[i]);
    // From here on, a component added by a hook is enabled at once by Added, and the list being
    // walked no longer grows.
    creating = nullptr;
    for (Component* component : changed) Switch(*component);
    creating = outer;
}

void Lifecycle::Added(Component& component) {
    Create(component);
    if (creating) {
        creating->push_back(&component);
    } else {
        Switch(component);
    }
}

void Lifecycle::Create(Component& component) {
    if (component.created || component.retired || !component.owner->active) return;
    // Set before the hook, so that OnCreate runs once even if it leads back here.
    component.created = true;
    Call(component, &Component::OnCreate);
}

void Lifecycle::Switch(Component& component) {
    // Running is worked out afresh from all the conditions, so callers may call this after any
    // change; without a difference nothing happens.
    const bool running = component.created && component.enabled && !component.retired && component.owner->active;
    if (std::exchange(component.running, running) == running) return;
    if (!running) {
        for (const Phase phase : phases) Leave(component, phase);
    } else if (component.started) {
        Join(component);
    } else {
        // May queue a component twice if it is switched off and on before its start;
        // StartNewcomers skips the second entry because it is started by then.
        newcomers.emplace_back(component);
    }
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::StartNewcomers() {
    // An OnStart may enable further components. They are appended and started in this same pass.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i];
        // A component that was disabled in the meantime is dropped here, and Switch queues it
        // again when it is next enabled.
        if (!component || !component->running || component->started || component->owner->IsDoomed()) continue;
        component->started = true;
        // Joins before OnStart, so that a component that disables itself there is taken off the
        // lists again.
        Join(*component);
        Call(*component, &Component::OnStart);
    }
    newcomers.clear();
}

void Lifecycle::Join(Component& component) {
    for (const Phase phase : phases) {
        // One bit for each phase: with idlePhases at 5, binary 101, the component joins LateUpdate
        // alone.
        if (component.idlePhases >> Index(phase) & 1) continue;
        component.phaseSlots[Index(phase)] = static_cast<int>(updating[Index(phase)].size());
        updating[Index(phase)].push_back(&component);
    }
}

void Lifecycle::Leave(Component& component, Phase phase) {
    const int slot = std::exchange(component.phaseSlots[Index(phase)], -1);
    // Clears the entry instead of erasing it, because Run may be walking the list and the other
    // components' slots must stay right.
    if (slot >= 0) updating[Index(phase)][slot] = nullptr;
}

void Lifecycle::Idle(Component& component, Phase phase) {
    component.idlePhases |= 1 << Index(phase);
    Leave(component, phase);
}

void Lifecycle::Run(Phase phase) {
    constexpr void (Component::*hooks[])() = {&Component::Update, &Component::LateUpdate, &Component::PhysicsUpdate};
    std::vector<Component*>& list = updating[Index(phase)];
    // The count is taken beforehand, so components that join during the phase wait for the next
    // run. The list may still move in memory, hence the index.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) Call(*list[i], hooks[Index(phase)]);
    }
    if (std::erase(list, nullptr) == 0) return;
    // Closing the gaps has moved components, and Leave relies on their slots.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->phaseSlots[Index(phase)] = static_cast<int>(i);
}

void Lifecycle::Pause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::Quit() {
    Broadcast(&Component::OnQuit);
}

void Lifecycle::DestroyLater(Object& object) {
    doomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component) {
    if (component.owner->inScene) doomedComponents.emplace_back(component);
}

// All are disabled before any is told of its destruction, and none is freed before all were.
void Lifecycle::Retire(std::span<Component* const> components) {
    std::vector<Component*> leaving;
    for (Component* component : components) {
        // A component can be doomed both by itself and through its object; the flag lets it take
        // its leave once.
        if (std::exchange(component->retired, true)) continue;
        leaving.push_back(component);
        component->StopAllRoutines();
        Switch(*component);
    }
    for (Component* component : leaving) component->StopHearingEvents();
    for (Component* component : leaving) {
        if (component->created) Call(*component, &Component::OnDestroy);
    }
}

void Lifecycle::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Farewells may doom more, or add to what is doomed; nothing is freed until none of that is left to tell.
        std::vector<Component*> leaving;
        for (const Handle<Component>& component : doomedComponents) {
            if (component) leaving.push_back(component);
        }
        for (const Handle<Object>& object : doomedObjects) {
            if (!object) continue;
            std::ranges::copy(object->GetAllInChildren<Component>(Inactive::Include), std::back_inserter(leaving));
        }
        // A pass that finds someone still to tell frees nothing and gathers everything again,
        // since the hooks may have added to it.
        if (!std::ranges::all_of(leaving, [](const Component* component) { return component->retired; })) {
            Retire(leaving);
            continue;
        }

        for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            // Taken from its owner first; otherwise the owner's destructor would delete it a
            // second time.
            std::erase(component->owner->components, component.Get());
            delete component.Get();
        }
        for (const Handle<Object>& object : std::exchange(doomedObjects, {})) {
            // The handle is empty if the object went with a doomed ancestor earlier in this loop.
            if (!object) continue;
            object->Unlink();
            delete object.Get();
        }
    }
}

void Lifecycle::DestroyScene(bool all) {
    const auto goes = [all](const Object* root) { return all || !root->survivesScenes; };
    do {
        for (Object* root : roots) {
            // Destroy merely queues the object, so the roots do not change under the loop.
            // Farewells may create new top-level objects, which is why it repeats.
            if (goes(root)) root->Destroy();
        }
        DestroyDoomed();
    } while (std::ranges::any_of(roots, goes));
}
