#pragma once

#include "engine/canvas/Control.h"

// Picks a number, rising from left to right, by a press or a drag.
class Slider : public Control, public IDragHandler {
public:
    Slider() { motion = 0; }
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    // Keeps the value within the range; onChanged is raised only if it changes.
    void SetValue(float wanted, Notify notify = Notify::Yes);
    float Min() const { return min; }
    float Max() const { return max; }
    // A `highest` below `lowest` counts as `lowest`.
    void SetRange(float lowest, float highest);
    void SetWholeNumbers(bool on);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnDragBegin(const PointerEvent&) override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;
    void OnAnimated() override;

    Event<float> onChanged;

protected:
    void OnEnable() override;

private:
    void Show();

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Handle<Object> knob;  // Travels the width of its parent.
    Handle<Object> fill;  // Its right anchor follows the value.
};
