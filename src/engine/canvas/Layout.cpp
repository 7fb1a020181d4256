/*
 * Decides when layouts are arranged, and gives derived classes the tools to do it. Enabled layouts
 * are in one shared list, which RefreshAll walks, while Refresh walks a single subtree. Both
 * repeat until a pass arranges nothing or the limit is reached, because arranging one layout can
 * resize another. An Arrange typically measures its content, calls FitAround for the room, and
 * then Place for each child.
 */
#include "engine/canvas/Layout.h"

#include "engine/assets/Schema.h"
#include "engine/base/LiveList.h"

namespace {

// Each pass carries a change at least one level up or down the tree.
constexpr int mostPasses = 16;
// Smaller differences are rounding, and would keep nested layouts waking each other.
constexpr float tolerance = 0.01f;

LiveList<Layout> layouts;

void Resize(Object& object, Vec2 size) {
    if (glm::distance(object.Size(), size) > tolerance) object.SetSize(size);
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("padding", &Layout::padding);
    schema.Field("fitWidth", &Layout::fitWidth);
    schema.Field("fitHeight", &Layout::fitHeight);
}

void Layout::Refresh(const Object& root) {
    const std::vector<Layout*> below = root.GetAllInChildren<Layout>();
    bool unsettled = true;
    for (int pass = 0; unsettled && pass < mostPasses; ++pass) {
        unsettled = false;
        // `|=` does not short-circuit, so each enabled layout gets its turn even after an earlier
        // one has changed.
        for (Layout* layout : below) unsettled |= layout->IsEnabled() && layout->ArrangeIfChanged();
    }
}

void Layout::RefreshAll() {
    bool unsettled = true;
    for (int pass = 0; unsettled && pass < mostPasses; ++pass) {
        unsettled = false;
        layouts.ForEach([&](Layout& layout) { unsettled |= layout.ArrangeIfChanged(); });
    }
}

void Layout::OnEnable() {
    layouts.Add(this);
    // Whatever changed while it was disabled went unseen.
    MarkChanged();
}

void Layout::OnDisable() {
    layouts.Remove(this);
}

bool Layout::ArrangeIfChanged() {
    if (!changed && arrangedSize == Owner().Size() && arrangedStamp == InputStamp()) return false;
    Arrange();
    changed = false;
    // Taken after Arrange, which may itself resize the object or change the stamp; values from
    // before would wake the layout again in the next pass.
    arrangedSize = Owner().Size();
    arrangedStamp = InputStamp();
    return true;
}

std::vector<Object*> Layout::Members() const {
    std::vector<Object*> members;
    for (Object* child : Owner().Children()) {
        const auto* hint = child->Get<LayoutHint>();
        if (child->IsActiveSelf() && !(hint && hint->IsEnabled() && hint->ignore)) members.push_back(child);
    }
    return members;
}

Rect Layout::FitAround(Vec2 contentSize) {
    Vec2 size = Owner().Size();
    for (const int axis : {0, 1}) {
        // An axis that is not fitted keeps its size, so the room returned may be smaller or larger
        // than the content.
        if (Fits(axis)) size[axis] = contentSize[axis] + padding.Total()[axis];
    }
    Resize(Owner(), size);
    return padding.Shrink(Owner().LocalRect());
}

void Layout::Place(Object& child, const Rect& rect) const {
    Resize(child, rect.Size());
    const Anchoring& anchoring = child.GetAnchoring();
    const Rect own = Owner().LocalRect();
    // A child's position counts from its anchor point, so that is subtracted. In a width of 200
    // starting at 0, with anchors and pivot at 0.5, a child meant for 20 to 60 gets 40 - 100 =
    // -60.
    const Vec2 anchor = own.min + own.Size() * glm::mix(anchoring.min, anchoring.max, anchoring.pivot);
    child.SetLocalPosition(rect.min + rect.Size() * anchoring.pivot - anchor);
}

bool Layout::SizesItself(const Object& child, int axis) {
    const auto* layout = child.Get<Layout>();
    return layout && layout->IsEnabled() && layout->Fits(axis);
}

void LayoutHint::Describe(Schema<LayoutHint>& schema) {
    schema.Field("ignore", &LayoutHint::ignore);
    schema.Field("grow", &LayoutHint::grow);
}

void LayoutHint::TellParent() const {
    // Having no parent, or a parent without a layout, is fine.
    if (Layout* layout = Owner().Parent() ? Owner().Parent()->Get<Layout>() : nullptr) layout->MarkChanged();
}
