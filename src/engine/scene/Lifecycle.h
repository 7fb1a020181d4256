#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

class Component;
class Object;

// Makes the calls of a component's life at the right moments. For the engine alone.
class Lifecycle {
public:
    enum class Phase { Update, LateUpdate, PhysicsUpdate };

    // Brings an object and its descendants in line with their switches and their parent.
    static void Refresh(Object& object);
    // Copies the children of a scene's root to the top level, and brings them to life as one.
    static void Populate(const Object& sceneRoot);
    // A component has joined an active object.
    static void Added(Component& component);
    // Enables or disables a component, if that is due.
    static void Switch(Component& component);

    static void StartNewcomers();
    static void Run(Phase phase);
    // The component has nothing to do in this phase, now or later.
    static void Idle(Component& component, Phase phase);
    static void Pause(bool paused);
    static void Quit();

    static void DestroyLater(Object& object);
    static void DestroyLater(Component& component);
    static void DestroyDoomed();
    // Destroys the top-level objects now; those kept across scenes only if `all`.
    static void DestroyScene(bool all);

    // "Town/Mill: Spinner", for error messages.
    static std::string Describe(const Component& component);

    static inline std::vector<Object*> roots;
    static inline std::size_t objectCount = 0;

private:
    template <class Hook>
    static void Call(Component& component, Hook hook);
    template <class Hook>
    static void Broadcast(Hook hook);

    static void Propagate(Object& object, std::vector<Component*>& changed);
    static void Settle(std::vector<Component*>& changed);
    static void Create(Component& component);
    static void Join(Component& component);
    static void Leave(Component& component, Phase phase);
    static void Retire(std::span<Component* const> components);
};
