/*
 * Maps between world units and pixels, and draws what a camera sees into a DrawList. The enabled
 * cameras register themselves in one list, which the static queries read. Drawing adds the
 * background, swaps in the camera's view, clip and light, passes the visible renderers through a
 * DrawOrder and then puts the list's state back.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Schema.h"
#include "engine/base/Guard.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/GlobalLight.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"

namespace {

// Keeps the view from becoming empty when size is zero or negative.
constexpr float leastSize = 1e-4f;

std::vector<Camera*> enabledCameras;

float AspectOf(const Rect& pixels) {
    return pixels.IsEmpty() ? 1 : pixels.Size().x / pixels.Size().y;
}

// Lays one rectangle on the other.
Affine Mapping(const Rect& from, const Rect& to) {
    // Mapping a view of 16 by 9 units around the world's origin to 1600 by 900 pixels gives a
    // scale of 100 and an origin of (800, 450), so (1, 1) lands on (900, 550). An empty source
    // sends every point to the target's centre.
    const Vec2 scale = from.IsEmpty() ? Vec2() : to.Size() / from.Size();
    return Affine::Scaling(scale, to.Centre() - from.Centre() * scale);
}

bool InView(const Renderer& renderer, const Rect& view, LayerMask layers) {
    return layers.Has(renderer.Owner().GetLayer()) && renderer.Bounds().Overlaps(view);
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::size);
    schema.Field("layers", &Camera::layers);
    schema.Field("background", &Camera::background);
    schema.Field("depth", &Camera::depth);
    schema.Field("drawsToScreen", &Camera::drawsToScreen);
    schema.Field("lit", &Camera::lit);
    schema.Field("onMoved", &Camera::OnMoved);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : enabledCameras) {
        // At equal depth the camera enabled first wins, which agrees with the stable sort in All.
        if (camera->drawsToScreen && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = enabledCameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

bool Camera::AnySees(const Renderer& renderer) {
    return std::ranges::any_of(enabledCameras, [&](const Camera* camera) { return camera->Sees(renderer); });
}

std::vector<Rect> Camera::Views() {
    std::vector<Rect> views;
    for (const Camera* camera : enabledCameras) views.push_back(camera->View());
    return views;
}

Rect Camera::Viewport() const {
    return viewport.value_or(Rect{{}, Screen::Size()});
}

float Camera::Aspect() const {
    return AspectOf(Viewport());
}

Rect Camera::View() const {
    return ViewFor(Viewport());
}

Rect Camera::ViewFor(const Rect& pixels) const {
    // The height is twice the size and the width follows the pixels: size 4.5 on 1600 by 900
    // pixels sees 16 by 9 units.
    return Rect::Around(Owner().Position(), Vec2(AspectOf(pixels), 1) * (2 * std::max(size, leastSize)));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return Mapping(Viewport(), View())(point);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return Mapping(View(), Viewport())(point);
}

bool Camera::Sees(const Renderer& renderer) const {
    return InView(renderer, View(), layers);
}

void Camera::Draw(DrawList& list, const Rect& pixels) const {
    const Rect view = ViewFor(pixels);
    // The background is the ground where nothing covers it, so the light falls on it too.
    const Color light = lit ? GlobalLight::Current() : Color::White();
    // The light is multiplied in here because AddBackground sets the list's state aside, except
    // for the clip.
    list.AddBackground(pixels, background * light);
    const DrawList::State earlier = std::exchange(
        list.state, {.view = Mapping(view, pixels), .clip = list.state.clip.Intersection(pixels), .light = light});
    // Kept from frame to frame, so that its storage is not grown anew each time. Drawing never nests.
    static DrawOrder order;
    order.Begin(list);
    Renderer::Enabled().ForEach([&](const Renderer& renderer) {
        if (InView(renderer, view, layers)) order.Add(renderer, list);
    });
    order.Finish(list);
    list.state = earlier;
}

std::shared_ptr<Texture> Camera::Capture(int width, int height) const {
    // The texture's size sets the aspect, not the viewport, so a square capture sees a square of
    // the world.
    const auto texture = std::make_shared<Texture>(width, height);
    Rendering::DrawInto(*texture, [&](DrawList& list) { Draw(list, {{}, texture->Size()}); });
    return texture;
}

void Camera::ReportMoves() {
    // All returns a copy, so a handler may enable or disable cameras without disturbing this loop.
    for (Camera* camera : All()) {
        const Rect view = camera->View();
        // The new view is stored before the event is raised, so one change is reported once, even
        // if a handler throws.
        if (std::exchange(camera->reportedView, view) == view) continue;
        Guard([&] { camera->OnMoved.Raise(); }, [&] { return camera->Owner().Path(); });
    }
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
    // Enabling a camera does not count as a move.
    reportedView = View();
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}
