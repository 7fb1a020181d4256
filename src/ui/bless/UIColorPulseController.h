#pragma once

#include "engine/scene/Component.h"

class Graphic;

// A glow that pulses between two colours while it is on, and rests at the first while off.
class UIColorPulseController final : public Component {
public:
    static void Describe(Schema<UIColorPulseController>& schema);

    bool IsOn() const { return isOn; }
    void IsOn(bool on);

private:
    void OnEnable() override { IsOn(isOn); }

    Handle<Graphic> graphic;
    Color colorFrom{1, 1, 1, 0};
    Color colorTo{1, 1, 1, 1};
    float duration = 0.6f;
    bool isOn = false;
};
