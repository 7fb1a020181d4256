/*
 * Declares a control with a boolean state, which code and clicks both change through SetOn.
 */
#pragma once

#include "engine/canvas/Control.h"

// Flips between on and off with each click.
class Toggle : public Control, public IPointerClickHandler {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    void SetOn(bool on, Notify notify = Notify::Yes);

    void OnPointerClick(const PointerEvent& event) override;
    void OnAnimated() override;

    // Raised with the new state after the looks have switched, unless SetOn is told not to notify.
    Event<bool> onChanged;

protected:
    void OnEnable() override;

private:
    void Show();

    bool isOn = false;
    Handle<Object> onLook;
    Handle<Object> offLook;
};
