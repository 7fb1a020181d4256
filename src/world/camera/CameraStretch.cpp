/*
 * Shrinks an orthographic camera's size on screens wider than 16:9 and recomputes it when the
 * screen size changes.
 */
#include "world/camera/CameraStretch.h"

#include "engine/assets/Schema.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

constexpr float widestAspect = 16.0f / 9;

}  // namespace

void CameraStretch::Describe(Schema<CameraStretch>& schema) {
    schema.Required("cam", &CameraStretch::cam);
}

void CameraStretch::OnCreate() {
    initOrthographicSize = cam->size;
}

void CameraStretch::Refresh() {
    if (Screen::Size() == lastScreenSize) return;
    lastScreenSize = Screen::Size();
    const float aspect = lastScreenSize.x / lastScreenSize.y;
    // At an aspect of 2, a size of 5 becomes 5 * 1.778 / 2 = 4.44, and the width stays at about
    // 17.8 units. Starting from the initial size keeps repeated changes from adding up.
    cam->size = aspect > widestAspect ? initOrthographicSize * widestAspect / aspect : initOrthographicSize;
}
