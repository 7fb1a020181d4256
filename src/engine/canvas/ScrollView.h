#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

enum class ScrollDirection { Vertical, Horizontal };
constexpr std::string_view EnumNames(ScrollDirection) {
    return "Vertical Horizontal";
}

// Moves its content within the content's parent (which usually has a Mask) by drag and wheel, with inertia and
// elastic ends.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    Object& Content() const { return *content; }
    // From 0 at the top or the left to 1 at the other end.
    float Progress() const;
    // These three also stop the movement.
    void SetProgress(float progress);
    void ScrollToStart() { SetProgress(0); }
    // Brings something inside the content as near to the middle as the ends allow.
    void ScrollTo(const Object& target);
    void StopMovement();

    bool OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    int Axis() const { return direction == ScrollDirection::Horizontal ? 0 : 1; }
    // The sign of the content's movement as the offset grows.
    float Forward() const { return direction == ScrollDirection::Horizontal ? -1 : 1; }
    Object& Viewport() const { return *content->Parent(); }
    float Along(Vec2 screenPoint) const;
    // How far the content is scrolled from its start, and how far it can be.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    float WithinRange(float offset) const;
    void Coast(float seconds);
    void ShowBar() const;

    Handle<Object> content;
    ScrollDirection direction = ScrollDirection::Vertical;
    Handle<Object> thumb;  // Its parent is the bar, which shows only while there is something to scroll.

    enum class Drag { None, Content, Bar };
    Drag drag = Drag::None;
    float grabbedAt = 0;
    float grabbedOffset = 0;
    float velocity = 0;
};
