#pragma once

#include "engine/assets/Asset.h"

class Animator;

// Code attached to a state of a controller. Every animator runs a copy of its own, so members can hold its progress.
class StateBehaviour : public Asset {
public:
    virtual void OnEnter(Animator&) {}
    // Each frame in the state, before its transitions are tried. `time` counts lengths of the clip since the entry.
    virtual void OnUpdate(Animator&, float /*time*/) {}
    // When another state takes over; not when the object is deactivated.
    virtual void OnExit(Animator&) {}
};
