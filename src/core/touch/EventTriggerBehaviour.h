#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

// Base of everything in the world that answers a tap. Its object, or one below it, needs a BoxCollider.
class EventTriggerBehaviour : public Component, public IPointerClickHandler {
public:
    virtual void Click() = 0;

private:
    void OnPointerClick(const PointerEvent&) final { Click(); }
};
