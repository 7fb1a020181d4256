/*
 * Keeps a number within a range and shows it by moving anchors. A press and a drag both go through
 * OnDrag, which turns the pointer's place along the track into a number for SetValue, where it is
 * rounded, clamped, shown and, if it changed, announced. OnEnable and OnAnimated send the current
 * value down the same path, but quietly.
 */
#include "engine/canvas/Slider.h"

#include "engine/assets/Schema.h"

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Control>();
    schema.Field("value", &Slider::value);
    schema.Field("min", &Slider::min);
    schema.Field("max", &Slider::max);
    schema.Field("wholeNumbers", &Slider::wholeNumbers);
    schema.Field("knob", &Slider::knob);
    schema.Field("fill", &Slider::fill);
    schema.Field("onChanged", &Slider::onChanged);
}

void Slider::SetValue(float wanted, Notify notify) {
    const float before = value;
    // std::clamp needs its bounds in order, and fields set by content need not be: with min 5 and
    // max 2 the value is held at 5.
    value = std::clamp(wholeNumbers ? std::round(wanted) : wanted, min, std::max(min, max));
    Show();
    if (value != before && notify == Notify::Yes) onChanged.Raise(value);
}

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = std::max(lowest, highest);
    SetValue(value);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers = on;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    // At the end, so that a volume slider sounds at the volume it has set.
    if (IsInteractable()) PlaySound();
}

void Slider::OnDrag(const PointerEvent& event) {
    const Object& track = knob ? *knob->Parent() : Owner();
    const Rect span = track.LocalRect();
    if (!IsInteractable() || span.Size().x <= 0) return;
    // With a range of 0 to 10, a press 50 along a track 200 wide gives 2.5, or 3 with whole
    // numbers.
    SetValue(Lerp(min, max, (track.ToLocal(Vec3(event.position, 0)).x - span.min.x) / span.Size().x));
}

void Slider::OnAnimated() {
    Control::OnAnimated();
    SetValue(value, Notify::No);
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValue(value, Notify::No);
}

void Slider::Show() {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = max > min ? (value - min) / (max - min) : 0;
    if (knob) {
        Anchoring anchoring = knob->GetAnchoring();
        anchoring.min.x = anchoring.max.x = share;
        knob->SetAnchoring(anchoring);
    }
    if (fill) {
        Anchoring anchoring = fill->GetAnchoring();
        anchoring.max.x = share;
        fill->SetAnchoring(anchoring);
    }
}
