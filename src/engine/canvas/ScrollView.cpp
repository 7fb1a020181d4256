/*
 * Scrolls content inside a viewport by dragging, by a bar and by the wheel. Everything works on
 * one number, the offset, which is 0 at the start and Range() at the end on either axis; it is
 * read from the content's position, not stored. A drag sets the offset and, on the content, leaves
 * a velocity, while the wheel sets only a velocity. LateUpdate turns velocity into movement when
 * nothing is dragged, then brings the bar into line.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/canvas/Layout.h"

namespace {

// Lengths are canvas pixels, and rates are per second.
constexpr float friction = 4;
constexpr float springRate = 16;
constexpr float velocityFollowRate = 25;
constexpr float restingSpeed = 4;
constexpr float restingDistance = 0.25f;
constexpr float wheelStep = 160;
constexpr float stretchiness = 0.5f;
constexpr float shortestThumb = 48;

// How far the content follows a pull past its end: less and less, and never a whole view.
float Stretched(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // In a view of 400 a pull of 200 moves the content 100 / 1.25 = 80. The sign is kept, so it
    // serves both ends.
    return pull * stretchiness / (1 + std::abs(pull) * stretchiness / viewLength);
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    // Dereferenced throughout without a test; the thumb is optional and is tested.
    schema.Required("content", &ScrollView::content);
    schema.Field("direction", &ScrollView::direction);
    schema.Field("thumb", &ScrollView::thumb);
    schema.Method("ScrollToStart", &ScrollView::ScrollToStart);
}

float ScrollView::Along(Vec2 screenPoint) const {
    return Viewport().ToLocal(Vec3(screenPoint, 0))[Axis()] * Forward();
}

float ScrollView::Range() const {
    // Never negative, which also keeps the bounds of the clamp in WithinRange in order.
    return std::max(0.0f, (content->Size() - Viewport().Size())[Axis()]);
}

float ScrollView::WithinRange(float offset) const {
    return std::clamp(offset, 0.0f, Range());
}

float ScrollView::Offset() const {
    const Anchoring& anchoring = content->GetAnchoring();
    const Vec2 view = Viewport().Size();
    const Vec2 anchor = view * glm::mix(anchoring.min, anchoring.max, anchoring.pivot);
    const float lowEdge = (anchor + Vec2(content->LocalPosition()) + content->LocalRect().min)[Axis()];
    const float spare = (view - content->Size())[Axis()];
    // Content that does not fill the view rests where its pivot puts it.
    if (spare >= 0) return (lowEdge - spare * anchoring.pivot[Axis()]) * Forward();
    // With a view of 300 and content of 1000, spare is -700. Across, a low edge of 0 is offset 0
    // and -700 is 700; upright, -700 is offset 0, with the top showing, and 0 is 700.
    return direction == ScrollDirection::Horizontal ? -lowEdge : lowEdge - spare;
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = content->LocalPosition();
    // Moves by the difference, so the content's anchors and pivot need not be known here.
    position[Axis()] += (offset - Offset()) * Forward();
    content->SetLocalPosition(position);
}

float ScrollView::Progress() const {
    return Range() > 0 ? Clamp01(Offset() / Range()) : 0;
}

void ScrollView::SetProgress(float progress) {
    // Otherwise leftover velocity would carry the content on from the new place.
    StopMovement();
    // Range() measures the content, which may still be waiting for its layout.
    Layout::Refresh(Owner());
    SetOffset(Clamp01(progress) * Range());
}

void ScrollView::ScrollTo(const Object& target) {
    StopMovement();
    Layout::Refresh(Owner());
    // Summed locally, as an opening popup may still be scaled to nothing.
    Vec2 centre = target.LocalRect().Centre();
    for (const Object* object = &target; object->Parent() && object != &Viewport(); object = object->Parent()) {
        const Anchoring& anchoring = object->GetAnchoring();
        const Rect around = object->Parent()->LocalRect();
        // Each step turns the centre from an object's coordinates into its parent's, until it is
        // in the viewport's.
        centre += Vec2(object->LocalPosition()) + around.min +
                  around.Size() * glm::mix(anchoring.min, anchoring.max, anchoring.pivot);
    }
    // Clamped, so a target near either end is brought into the middle only as far as the content
    // reaches.
    SetOffset(WithinRange(Offset() + (Viewport().LocalRect().Centre() - centre)[Axis()] * Forward()));
}

void ScrollView::StopMovement() {
    velocity = 0;
    // This also ends a drag in progress: OnDrag ignores further events until a new one begins.
    drag = Drag::None;
}

bool ScrollView::OnDragBegin(const PointerEvent& event) {
    // With nothing to scroll, a shaky press should stay a press.
    if (Range() <= 0) return false;
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    const bool crosswise = moved[1 - Axis()] > moved[Axis()];
    // Leaves a crosswise drag to a scroll view further out. The search starts at the parent so as
    // not to find this one, and without an outer view the drag is taken after all.
    if (crosswise && Owner().Parent() && Owner().Parent()->GetInParents<ScrollView>()) return false;

    const bool onBar = thumb && thumb->Parent()->WorldRect().Contains(event.pressPosition);
    drag = onBar ? Drag::Bar : Drag::Content;
    // From the press and not the current position, so the distance moved before the drag began is
    // made up.
    grabbedAt = Along(event.pressPosition);
    grabbedOffset = Offset();
    velocity = 0;
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float moved = Along(event.position) - grabbedAt;
    if (drag == Drag::Bar) {
        const float travel = (thumb->Parent()->Size() - thumb->Size())[Axis()];
        // The thumb's travel stands for the whole range, and the thumb moves against the content,
        // hence the minus. With a range of 700 and a travel of 140, 10 pixels scroll 50.
        if (travel > 0) SetOffset(WithinRange(grabbedOffset - moved * Range() / travel));
    } else if (drag == Drag::Content) {
        const float before = Offset();
        const float wanted = grabbedOffset + moved;
        const float held = WithinRange(wanted);
        // Worked out from the grab each time, so the stretch does not build up from event to
        // event.
        SetOffset(held + Stretched(wanted - held, Viewport().Size()[Axis()]));
        if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
            // Follows the measured speed gradually, so one jerky event does not decide the
            // coasting: at 0.016 seconds it goes 0.4 of the way, and from 0.04 all of it.
            velocity = Lerp(velocity, (Offset() - before) / seconds, Clamp01(seconds * velocityFollowRate));
        }
    }
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    drag = Drag::None;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (drag != Drag::None) return;
    // Coasting covers velocity / friction, so a notch is a push that ends one step further on.
    const float destination = WithinRange(Offset() + velocity / friction - event.wheel * wheelStep);
    velocity = (destination - Offset()) * friction;
}

void ScrollView::OnDisable() {
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (drag == Drag::None) Coast(Time::UnscaledDelta());
    if (thumb) ShowBar();
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset();
    // Signed: negative before the start, positive past the end. It arises when a stretched drag is
    // let go, and also when the content shrinks.
    const float excess = offset - WithinRange(offset);
    if (std::abs(excess) > restingDistance) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float decay = std::exp(-springRate * seconds);
        const float drift = (velocity + springRate * excess) * seconds;
        velocity = (velocity - springRate * drift) * decay;
        // `offset - excess` is the nearer end, so the spring acts on the excess alone.
        SetOffset(offset - excess + (excess + drift) * decay);
    } else if (std::abs(velocity) > restingSpeed) {
        const float decay = std::exp(-friction * seconds);
        // The exact distance under decaying speed, so the path does not depend on the frame rate.
        SetOffset(offset + velocity * (1 - decay) / friction);
        velocity *= decay;
    } else {
        velocity = 0;
        // Closes the last fraction of a pixel that the spring leaves.
        if (excess != 0) SetOffset(offset - excess);
    }
}

void ScrollView::ShowBar() const {
    Object& bar = *thumb->Parent();
    const int axis = Axis();
    // Also guards the divisions below, as both the bar and the content then have a length.
    const bool needed = Range() > restingDistance && bar.Size()[axis] > 0;
    bar.SetActive(needed);
    if (!needed) return;

    // With a view and a bar of 300, content of 1000 gives 0.3. Content of 3000 would give 0.1, a
    // thumb of 30, so the minimum of 48 raises it to 0.16.
    const float share =
        Clamp01(std::max(Viewport().Size()[axis] / content->Size()[axis], shortestThumb / bar.Size()[axis]));
    // Upright scrolling starts at the top, which is the high end of the axis.
    const float fromLowEnd = direction == ScrollDirection::Horizontal ? Progress() : 1 - Progress();
    Anchoring anchoring = thumb->GetAnchoring();
    // Set through anchors, so the thumb is a share of the bar: halfway with a share of 0.3 it
    // spans 0.35 to 0.65.
    anchoring.min[axis] = fromLowEnd * (1 - share);
    anchoring.max[axis] = anchoring.min[axis] + share;
    if (anchoring != thumb->GetAnchoring()) thumb->SetAnchoring(anchoring);
}
