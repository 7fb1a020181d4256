#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

// Lets content bind calls to the two ends of a press, as for a button that repeats while it is held.
class PointerTrigger final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Schema<PointerTrigger>& schema);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> onDown;
    // Follows every onDown, also when the object is hidden in the middle of the press.
    Event<> onUp;

private:
    void OnDisable() override;

    bool pressed = false;
};
