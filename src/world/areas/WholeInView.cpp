/*
 * Measures the joint bounds of the renderers beneath a sign against the main camera's view and
 * switches them, with the colliders, on or off together. Refresh does the work; it runs on
 * enabling, in each late update and whenever the camera reports a move.
 */
#include "world/areas/WholeInView.h"

#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

void WholeInView::Describe(Schema<WholeInView>& schema) {
    schema.Field("margin", &WholeInView::margin);
}

void WholeInView::OnEnable() {
    camera = Camera::Main();
    if (camera) camera->OnMoved.Subscribe(this, &WholeInView::Refresh);
    Refresh();
}

void WholeInView::OnDisable() {
    if (camera) camera->OnMoved.Unsubscribe(this, &WholeInView::Refresh);
    camera = {};
}

void WholeInView::LateUpdate() {
    // Looks again for a main camera when none was found on enabling, or the sign would never be
    // measured.
    if (!camera) {
        camera = Camera::Main();
        if (camera) camera->OnMoved.Subscribe(this, &WholeInView::Refresh);
    }
    Refresh();
}

void WholeInView::Refresh() {
    if (!camera) return;
    const std::vector<Renderer*> renderers = Owner().GetAllInChildren<Renderer>(Inactive::Include);
    Rect drawn;
    bool any = false;
    for (const Renderer* renderer : renderers) {
        // Tests the object's active state, not the renderer's enabled flag: a sign switched off
        // here must still be measured to come back.
        if (!renderer->Owner().IsActive()) continue;
        const Rect& bounds = renderer->Bounds();
        if (bounds.IsEmpty()) continue;
        drawn = any ? drawn.Union(bounds) : bounds;
        any = true;
    }
    const Rect view = camera->View();
    const Vec2 room(margin);
    // With nothing to measure the sign counts as whole. With a view starting at x = 0 and a margin
    // of 0.1, a sign starting at 0.05 is hidden.
    const bool whole = !any || (drawn.min.x >= view.min.x + room.x && drawn.min.y >= view.min.y + room.y &&
                                drawn.max.x <= view.max.x - room.x && drawn.max.y <= view.max.y - room.y);
    if (whole == shown) return;
    shown = whole;
    for (Renderer* renderer : renderers) renderer->SetEnabled(whole);
    for (Collider* collider : Owner().GetAllInChildren<Collider>(Inactive::Include)) collider->SetEnabled(whole);
}
