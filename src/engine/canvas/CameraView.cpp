/*
 * Hands its rectangle to a camera as the viewport, and draws that camera's picture in it.
 */
#include "engine/canvas/CameraView.h"

#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

void CameraView::Describe(Schema<CameraView>& schema) {
    schema.Extends<Graphic>();
    schema.Field("camera", &CameraView::camera);
}

void CameraView::LateUpdate() {
    if (const Rect area = Owner().WorldRect(); camera && !area.IsEmpty()) camera->viewport = area;
}

void CameraView::Draw(DrawList& list, const Paint&) const {
    // Goes through the canvas style, so a press or a shake moves the picture but not the viewport.
    const Rect area = list.state.view.Bounds(Owner().WorldRect());
    if (camera && camera->IsActiveAndEnabled() && !area.IsEmpty()) camera->Draw(list, area);
}
