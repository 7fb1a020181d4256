#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

class ContentCheck;
struct TypeInfo;
template <class T>
class Schema;

// A behaviour or a look of an object. Constructors only set defaults: templates hold instances that never run.
class Component : public Tracked {
public:
    ~Component() override;

    Object& Owner() const { return *owner; }
    // Its description, or null for a class that is not registered.
    const TypeInfo* DescribedType() const;

    // Its own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    // Between its OnEnable and its OnDisable.
    bool IsActiveAndEnabled() const { return running; }
    // Destroys this component alone, at the end of the frame.
    void Destroy();

    // Starts a routine, whose first step runs before this returns. It ends when the object is deactivated or the
    // component destroyed; on an inactive object it does not start.
    void Run(Routine routine);
    // The same, in place of whatever the slot was running.
    void Run(RoutineSlot& slot, Routine routine);
    void StopAllRoutines();

    // Reports what the field descriptions cannot tell. Called on the instances in templates and scenes.
    virtual void Check(ContentCheck&) const {}
    // Called after an animation has written to described fields.
    virtual void OnAnimated() {}

protected:
    Component() = default;

    // At the object's first activation, even if the component is disabled. All of a template's come before any
    // enabling.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if it was created. Handles to whatever goes with it are still good.
    virtual void OnDestroy() {}
    // The game was minimised or restored. Reaches the created components of active objects.
    virtual void OnPause(bool /*paused*/) {}
    // The game is about to quit in good order. Reaches the same.
    virtual void OnQuit() {}

private:
    friend class Lifecycle;
    friend class Object;
    friend class TemplateBuilder;

    // Each frame, each frame after tweens and animators, and each physics step, while started and enabled. These
    // defaults take the component off the list, so one that overrides none costs nothing.
    virtual void Update();
    virtual void LateUpdate();
    virtual void PhysicsUpdate();

    Object* owner = nullptr;
    std::vector<std::shared_ptr<RoutineState>> routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool retired = false;
    std::uint8_t idlePhases = 0;
    std::array<int, 3> phaseSlots{-1, -1, -1};
};
