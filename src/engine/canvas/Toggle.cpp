/*
 * Holds a state that a click flips and shows it by activating one of two optional objects. SetOn
 * is the one path that reports a change, while OnEnable and OnAnimated only bring the looks in
 * line with the flag.
 */
#include "engine/canvas/Toggle.h"

#include "engine/assets/Schema.h"

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Control>();
    schema.Field("isOn", &Toggle::isOn);
    schema.Field("onLook", &Toggle::onLook);
    schema.Field("offLook", &Toggle::offLook);
    schema.Field("onChanged", &Toggle::onChanged);
}

void Toggle::SetOn(bool on, Notify notify) {
    // Setting the same state again raises nothing.
    if (on == isOn) return;
    isOn = on;
    Show();
    if (notify == Notify::Yes) onChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) {
        Refuse();
        return;
    }
    PlaySound();
    SetOn(!isOn);
}

void Toggle::OnAnimated() {
    Control::OnAnimated();
    Show();
}

void Toggle::OnEnable() {
    Control::OnEnable();
    Show();
}

void Toggle::Show() {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}
