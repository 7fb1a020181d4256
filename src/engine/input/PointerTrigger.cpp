/*
 * Turns a press into two events, with a flag that lets onUp through only while a press is open, so
 * that a release after a disable adds nothing.
 */
#include "engine/input/PointerTrigger.h"

#include "engine/assets/Schema.h"

void PointerTrigger::Describe(Schema<PointerTrigger>& schema) {
    schema.Field("onDown", &PointerTrigger::onDown);
    schema.Field("onUp", &PointerTrigger::onUp);
}

void PointerTrigger::OnPointerDown(const PointerEvent&) {
    pressed = true;
    onDown.Raise();
}

void PointerTrigger::OnPointerUp(const PointerEvent&) {
    if (std::exchange(pressed, false)) onUp.Raise();
}

void PointerTrigger::OnDisable() {
    OnPointerUp({});
}
