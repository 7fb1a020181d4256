#pragma once

#include "engine/canvas/Insets.h"
#include "engine/scene/Component.h"

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr std::string_view EnumNames(Align) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

// The place in a rectangle as shares of its size, from the bottom left.
constexpr Vec2 ShareOf(Align align) {
    const int index = static_cast<int>(align);
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

// Base of what sizes its object or places its children. Layouts are brought up to date at the end of each frame in
// which their size, their children or their content changed.
class Layout : public Component {
public:
    static void Describe(Schema<Layout>& schema);

    // Brings the layouts on and below an object up to date at once, for code that is about to measure.
    static void Refresh(const Object& root);
    // For the engine: the same for all.
    static void RefreshAll();

    // Call this after changing one of a layout's fields.
    void MarkChanged() { changed = true; }
    void OnAnimated() override { MarkChanged(); }

    Insets padding;
    // The object takes the width or the height of its content and padding.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Arrange() = 0;
    // Changes when something does that the layout depends on, apart from its size.
    virtual std::uint32_t InputStamp() const { return Owner().ChildrenStamp(); }

    // The active children that do not ask to be ignored.
    std::vector<Object*> Members() const;
    bool Fits(int axis) const { return axis == 0 ? fitWidth : fitHeight; }
    // Resizes the object on the axes it fits, and returns the room inside the padding.
    Rect FitAround(Vec2 contentSize);
    // Gives a child that rectangle, in this object's coordinates.
    void Place(Object& child, const Rect& rect) const;
    // Whether a child's own layout decides its size on that axis.
    static bool SizesItself(const Object& child, int axis);

private:
    bool ArrangeIfChanged();

    bool changed = true;
    Vec2 arrangedSize;
    std::uint32_t arrangedStamp = 0;
};

// A child's wishes to the layout of its parent.
class LayoutHint final : public Component {
public:
    static void Describe(Schema<LayoutHint>& schema);

    void OnAnimated() override { TellParent(); }

    // The layout leaves this child alone.
    bool ignore = false;
    // Above 0: its length along a row or column is this share of the room that the others leave.
    float grow = 0;

private:
    void OnEnable() override { TellParent(); }
    void OnDisable() override { TellParent(); }
    void TellParent() const;
};
