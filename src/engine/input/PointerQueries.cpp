/*
 * Answers what lies under a screen point, where an object can be seen and where a tap would reach
 * it. HitsAt gathers canvas graphics and world colliders into one list, and TopAt picks from it
 * the first that counts. TapPoint works the other way round: it takes the visible rectangle of an
 * object and tries points in it against TopAt until one leads back to the object.
 */
#include "engine/canvas/CameraView.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSearch.h"
#include "engine/input/Pointers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// Where to try a tap, as shares of a side: the middle first.
constexpr std::array tapShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

void CollectWorldHits(const Camera* camera, Vec2 point, std::vector<Object*>& hits) {
    if (!camera || !camera->IsActiveAndEnabled() || !camera->Viewport().Contains(point)) return;
    for (Collider* collider : Physics::AllAt(camera->ScreenToWorld(point), camera->layers)) {
        // Colliders of other shapes are passed over, so only boxes can be hit by the pointer.
        if (dynamic_cast<BoxCollider*>(collider)) hits.push_back(&collider->Owner());
    }
}

bool IsOnCanvas(const Object& object) {
    return object.GetInParents<Canvas>();
}

void Include(std::optional<Rect>& area, const Rect& part) {
    // An empty part must not stretch the union towards its own position.
    if (!part.IsEmpty()) area = area ? area->Union(part) : part;
}

std::optional<Rect> VisibleOnCanvas(const Object& object) {
    std::optional<Rect> area;
    for (const Graphic* graphic : object.GetAllInChildren<Graphic>()) {
        // A transparent graphic still counts if it takes hits, as an invisible tap area does.
        if (!graphic->IsActiveAndEnabled() || (graphic->color.a <= 0 && !graphic->takesHits)) continue;
        const std::optional<CanvasStyle> style = Canvas::StyleOf(graphic->Owner());
        if (style && !style->ShowsNothing()) Include(area, graphic->Owner().WorldRect().Intersection(style->clip));
    }
    const std::optional<CanvasStyle> style = Canvas::StyleOf(object);
    if (!area || !style) return area;
    // Once something in it is visible, the object's own clipped rectangle is preferred to the
    // union of its graphics, which may stick out of it. The union serves when the object has no
    // area of its own left.
    const Rect own = object.WorldRect().Intersection(style->clip);
    return own.IsEmpty() ? area : own;
}

std::optional<Rect> VisibleTo(const Camera& camera, const Object& object) {
    std::optional<Rect> area;
    const auto include = [&](const auto* part) {
        if (!part->IsActiveAndEnabled() || !camera.layers.Has(part->Owner().GetLayer())) return;
        const Rect bounds = part->Bounds();
        const Rect onScreen{camera.WorldToScreen(bounds.min), camera.WorldToScreen(bounds.max)};
        Include(area, onScreen.Intersection(camera.Viewport()));
    };
    // What can be tapped says more about where a thing is than its glow and its shadow do.
    std::ranges::for_each(object.GetAllInChildren<BoxCollider>(), include);
    if (!area) std::ranges::for_each(object.GetAllInChildren<Renderer>(), include);
    return area;
}

}  // namespace

std::vector<Object*> Pointers::HitsAt(Vec2 point) {
    std::vector<Object*> graphics, hits;
    Canvas::CollectHits(point, graphics);
    for (Object* object : graphics) {
        // What a camera view shows goes ahead of the view itself, so that a thing seen through it
        // is found first.
        if (const auto* view = object->Get<CameraView>()) CollectWorldHits(view->camera, point, hits);
        hits.push_back(object);
    }
    // The main camera's world comes last, behind every graphic on the canvas.
    CollectWorldHits(Camera::Main(), point, hits);
    return hits;
}

Object* Pointers::TopAt(Vec2 point) {
    for (Object* hit : HitsAt(point)) {
        // A canvas object stops the search even if nothing handles its press, so it covers the
        // world behind it. A world object without a press handler in itself or above it is looked
        // through.
        if (IsOnCanvas(*hit) || PointerSearch::PressReceiver(hit)) return hit;
    }
    return nullptr;
}

bool Pointers::IsOver(LayerMask layers) {
    return std::ranges::any_of(HitsAt(Input::PointerPosition()),
                               [&](const Object* hit) { return layers.Has(hit->GetLayer()); });
}

std::optional<Rect> Pointers::VisibleRect(const Object& object) {
    if (!object.IsActive()) return {};
    // The canvas is tried first; the cameras matter only for an object that shows nothing there.
    if (const std::optional<Rect> area = VisibleOnCanvas(object)) return area;
    for (const Camera* camera : Camera::All()) {
        if (!camera->drawsToScreen && !camera->viewport) continue;
        if (const std::optional<Rect> area = VisibleTo(*camera, object)) return area;
    }
    return {};
}

bool Pointers::IsControl(const Object& object) {
    // A control that is not interactable does not count, even though its handlers are listening.
    if (const auto* control = object.Get<Control>(); control && !control->IsInteractable()) return false;
    return PointerSearch::Handles<IPointerDownHandler, IPointerClickHandler>(object);
}

std::optional<Vec2> Pointers::TapPoint(const Object& object) {
    const std::optional<Rect> area = VisibleRect(object);
    if (!area) return {};
    const bool receives = PointerSearch::Handles<IPointerDownHandler, IPointerClickHandler>(object);
    const auto reaches = [&](Object* hit) {
        const Object* receiver = PointerSearch::PressReceiver(hit);
        // An object that handles presses must get this one itself, since a child with its own
        // handler would keep it. Otherwise it is enough to hit something inside the object, or
        // something whose receiver contains the object, such as the button around a label.
        if (receives) return receiver == &object;
        return hit && (hit->IsWithin(object) || (receiver && object.IsWithin(*receiver)));
    };
    // Up to 49 points are tried, row by row. In an area of 100 by 40 the first is (50, 20) and the
    // next (30, 20), so a cover over the middle alone does not hide the object.
    for (const float y : tapShares) {
        for (const float x : tapShares) {
            const Vec2 point = area->min + area->Size() * Vec2(x, y);
            if (reaches(TopAt(point))) return point;
        }
    }
    return {};
}
