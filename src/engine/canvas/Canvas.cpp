/*
 * Fits the canvases to the screen, draws them and finds what lies under a point. Drawing walks
 * down each canvas with a style that every level copies and its elements change; hit testing works
 * out the same style with StyleOf, which climbs through the parents. Both walks stop at a nested
 * canvas, which is a root of its own in the sorted list. Hits are gathered in the reverse of the
 * drawing order, so the first is what was drawn last.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/assets/Schema.h"
#include "engine/base/LiveList.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"

namespace {

LiveList<Canvas> canvases;
std::uint64_t canvasesCreated = 0;

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

// Runs in the order of the components, so an element sees what the earlier ones made of the style.
void ApplyElements(const Object& object, CanvasStyle& style) {
    for (const Component* component : object.Components()) {
        const auto* element = KnownCast<const CanvasElement>(component);
        if (element && element->IsActiveAndEnabled()) element->Restyle(style);
    }
}

void DrawGraphics(const Object& object, const CanvasStyle& style, DrawList& list) {
    // Set for each object, because the list still holds the state of whichever object was drawn
    // before.
    list.state.view = Affine::Scaling(Vec2(style.zoom), style.shift);
    list.state.clip = style.clip;
    for (const Component* component : object.Components()) {
        const auto* graphic = KnownCast<const Graphic>(component);
        if (!graphic || !graphic->IsActiveAndEnabled() || graphic->color.a <= 0) continue;
        graphic->Draw(list, {graphic->color * style.tint, style.grey, graphic->ActiveMaterial()});
    }
}

void DrawTree(const Object& object, const CanvasStyle& style, DrawList& list) {
    // Ends the walk for everything below as well, not just for this object.
    if (style.ShowsNothing()) return;
    DrawGraphics(object, style, list);
    for (const Object* child : object.Children()) {
        // A child with a canvas is drawn by DrawAll in its own turn. If that canvas is disabled it
        // is not in the list, so its part stays undrawn.
        if (!child->IsActive() || child->Get<Canvas>()) continue;
        CanvasStyle childStyle = style;
        ApplyElements(*child, childStyle);
        DrawTree(*child, childStyle, list);
    }
}

bool TakesHit(const Object& object, Vec2 point) {
    const Rect bounds = object.WorldRect();
    // The cheap test on the world bounds comes first. The test in the object's own space settles
    // rotated ones, and the style, which needs a climb to the root, comes last.
    if (bounds.IsEmpty() || !bounds.Contains(point)) return false;
    // A graphic takes the hits it is asked to; a scroll view takes those on its whole box, so that a drag begun
    // between its rows moves it too.
    if (const auto* graphic = object.Get<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || !graphic->takesHits) return false;
    } else {
        const auto* scroll = object.Get<ScrollView>();
        if (!scroll || !scroll->IsActiveAndEnabled()) return false;
    }
    if (!object.LocalRect().Contains(object.ToLocal(Vec3(point, 0)))) return false;
    const std::optional<CanvasStyle> style = Canvas::StyleOf(object);
    // The object is hit where it rests, but the clip is compared with the picture, so the point is
    // moved as the picture is: with a zoom of 0.9 and a shift of 96, 500 becomes 546.
    return style && style->takesInput && style->clip.Contains(style->Drawn(point));
}

// This runs every frame, so objects are only asked for their components when the point lies on them. `roots` are the
// objects of the canvases, sorted by address: each has a walk of its own.
void HitTree(Object& object, Vec2 point, const std::vector<const Object*>& roots, std::vector<Object*>& hits) {
    // Last child first and the parent after its children, since the later ones are drawn over the
    // earlier.
    for (Object* child : std::views::reverse(object.Children())) {
        if (child->IsActive() && !std::ranges::binary_search(roots, child)) HitTree(*child, point, roots, hits);
    }
    if (TakesHit(object, point)) hits.push_back(&object);
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("sortOrder", &Canvas::sortOrder);
}

float Canvas::Scale() {
    const Vec2 ratio = Screen::Size() / referenceSize;
    // On a screen of 2560 by 1080 the ratios are 1.33 and 1. The smaller makes the canvas 2560 by
    // 1080 canvas pixels, so the reference size fits with 640 to spare in width.
    return std::min(ratio.x, ratio.y);
}

std::optional<CanvasStyle> Canvas::StyleOf(const Object& object) {
    if (!object.IsActive()) return {};
    // The climb ends at the root, and the style stays empty on the way down until the first canvas
    // starts one.
    std::optional<CanvasStyle> style = object.Parent() ? StyleOf(*object.Parent()) : std::nullopt;
    if (const auto* canvas = object.Get<Canvas>()) {
        // No style although there is a canvas above means that the part above is hidden, which
        // hides this canvas too. With none above, this is a top canvas and starts afresh.
        const bool hiddenAbove = !style && object.Parent() && object.Parent()->GetInParents<Canvas>();
        if (hiddenAbove || !canvas->IsEnabled()) return {};
        if (!style) style.emplace();
        // What is lifted out of the drawing order is lifted out of the masks too.
        style->clip = WholeScreen();
    }
    if (style) ApplyElements(object, *style);
    return style;
}

void Canvas::CollectHits(Vec2 point, std::vector<Object*>& hits) {
    const std::vector<Canvas*> all = BackToFront();
    std::vector<const Object*> roots;
    roots.reserve(all.size());
    for (const Canvas* canvas : all) roots.push_back(&canvas->Owner());
    std::ranges::sort(roots);
    for (const Canvas* canvas : std::views::reverse(all)) HitTree(canvas->Owner(), point, roots, hits);
}

void Canvas::UpdateAll() {
    canvases.ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
    Layout::RefreshAll();
}

void Canvas::DrawAll(DrawList& list) {
    // Drawing overwrites the view and the clip, so the caller's state is put back at the end.
    const DrawList::State before = list.state;
    for (const Canvas* canvas : BackToFront()) {
        if (const std::optional<CanvasStyle> style = StyleOf(canvas->Owner())) DrawTree(canvas->Owner(), *style, list);
    }
    list.state = before;
}

void Canvas::OnCreate() {
    // Settles the order between canvases of equal sortOrder.
    serial = ++canvasesCreated;
    FitToScreen();
}

void Canvas::OnEnable() {
    canvases.Add(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    canvases.Remove(this);
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> sorted;
    canvases.ForEach([&](Canvas& canvas) { sorted.push_back(&canvas); });
    std::ranges::sort(sorted, {}, [](const Canvas* canvas) { return std::pair(canvas->sortOrder, canvas->serial); });
    return sorted;
}

void Canvas::FitToScreen() {
    Object& object = Owner();
    const float scale = Scale();
    // A nested canvas keeps its place. A screen without a size gives a scale of 0, by which the
    // next line would divide.
    if (scale <= 0 || (object.Parent() && object.Parent()->GetInParents<Canvas>())) return;
    const Anchoring covering{.size = Screen::Size() / scale};
    // This runs every frame, so a canvas that already has the right size and scale is not written
    // to again.
    if (object.GetAnchoring() == covering && object.LocalScale() == Vec3(scale)) return;
    object.SetAnchoring(covering);
    object.SetLocalScale(Vec3(scale));
    object.SetPosition(WholeScreen().Centre());
}
