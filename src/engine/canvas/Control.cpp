/*
 * Turns pointer events into a state, and the state into a look. The handlers set flags, from which
 * RefreshState picks the state, noting the time and the swell reached so far. Swell works out the
 * present size from those, and Restyle writes swell, shade, grey and shake into the style when the
 * canvas asks. Times are unscaled, so controls also move while game time stands still.
 */
#include "engine/canvas/Control.h"

#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Time.h"
#include "engine/input/Refusal.h"

namespace {

// Canvas pixels by which the longer side grows, so that a wide row moves no more than a small button.
constexpr float hoverSwell = 6;
constexpr float pressSwell = -12;
constexpr float smallestSide = 100;
constexpr float pressedShade = 0.1f;
constexpr float pressSeconds = 0.06f;
constexpr float settleSeconds = 0.22f;
// Of the shorter side, in screen pixels, at most the largest.
constexpr float refusalShare = 0.09f;
constexpr float largestRefusal = 12;

float SwellOf(ControlState state) {
    return state == ControlState::Hovered ? hoverSwell : state == ControlState::Pressed ? pressSwell : 0;
}

// Runs a little past its end and comes back.
float Overshoot(float t) {
    // Gives 0 at t = 0, about 1.19 at 0.5 and 1 at t = 1.
    constexpr float strength = 2.5f;
    const float left = t - 1;
    return 1 + left * left * ((strength + 1) * left + strength);
}

}  // namespace

Event<AudioClip*> Control::OnSound;

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable);
    schema.Field("sound", &Control::sound);
    schema.Field("silent", &Control::silent);
    schema.Field("motion", &Control::motion);
    schema.Field("disabledGrey", &Control::disabledGrey);
    schema.Field("refuses", &Control::refuses);
    schema.Method("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool on) {
    interactable = on;
    RefreshState();
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed = true;
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent&) {
    pressed = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent&) {
    hovered = false;
    RefreshState();
}

void Control::OnEnable() {
    // Set directly, so that OnStateChanged is called even if the state is the same as before. Both
    // states have a swell of 0, so with swellBefore at 0 the control starts at rest.
    state = interactable ? ControlState::Normal : ControlState::Disabled;
    swellBefore = 0;
    OnStateChanged(state);
}

void Control::OnDisable() {
    // Otherwise the control could come back still hovered or pressed.
    hovered = pressed = false;
}

void Control::PlaySound() {
    if (!silent) OnSound.Raise(sound);
}

void Control::Refuse() {
    if (!refuses) return;
    refusedAt = Time::UnscaledElapsed();
    Refusal::OnRefused.Raise();
}

void Control::RefreshState() {
    // The order matters: not being interactable wins over the pointer, and a press only shows
    // while the pointer is on the control. Dragging off gives Normal, and coming back with the
    // press still held gives Pressed again.
    const ControlState now = !interactable ? ControlState::Disabled
                             : !hovered    ? ControlState::Normal
                             : pressed     ? ControlState::Pressed
                                           : ControlState::Hovered;
    if (now == state) return;
    // Read before the time and the state change, since it depends on both. The new motion then
    // goes on from the size reached instead of jumping.
    swellBefore = Swell();
    changedAt = Time::UnscaledElapsed();
    state = now;
    // A change made while the control is disabled is reported by OnEnable.
    if (IsActiveAndEnabled()) OnStateChanged(state);
}

// A function of the time, so that a control at rest costs no update.
float Control::Swell() const {
    const auto since = static_cast<float>(Time::UnscaledElapsed() - changedAt);
    const float progress =
        state == ControlState::Pressed ? Clamp01(since / pressSeconds) : Overshoot(Clamp01(since / settleSeconds));
    return Lerp(swellBefore, SwellOf(state), progress);
}

void Control::Restyle(CanvasStyle& style) const {
    if (!interactable) style.grey = std::max(style.grey, disabledGrey);
    // Negative until the first refusal.
    if (refusedAt >= 0) {
        const float shake = Refusal::Shake(static_cast<float>(Time::UnscaledElapsed() - refusedAt));
        const Vec2 drawn = Owner().WorldRect().Size() * style.zoom;
        // A control drawn 200 by 80 pixels multiplies the shake by 7.2; from a shorter side of
        // about 133 the limit of 12 holds.
        style.shift.x += shake * std::min(largestRefusal, refusalShare * std::min(drawn.x, drawn.y));
    }
    const float swell = Swell() * motion;
    if (swell == 0) return;

    const Vec2 size = Owner().Size();
    // With a swell of 6, a side of 300 gives 1.02. A side of 40 counts as 100 and gives 1.06.
    const float factor = 1 + swell / std::max({size.x, size.y, smallestSide});
    // Zooming works from the screen's origin, so the shift brings the centre back: at 500 with a
    // factor of 1.02 it is -10, and 500 * 1.02 - 10 is 500 again. It needs the zoom from before
    // the next line.
    style.shift += Owner().WorldRect().Centre() * style.zoom * (1 - factor);
    style.zoom *= factor;
    // The quotient is negative while the control swells, so only a dip darkens it, down to 0.9 at
    // a full press.
    const float light = 1 - pressedShade * Clamp01(swell / pressSwell);
    style.tint = style.tint * Color{light, light, light, 1};
}
