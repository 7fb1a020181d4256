/*
 * Keeps the enabled virtual cameras in the order of enabling, so that disabling the live one
 * brings back the one before it. Advance moves the camera's own object towards its goal and then
 * into the confiner, so the object's position is what carries over between frames.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"

namespace {

// The share of the distance that is left after one damping time.
constexpr float dampingResidue = 0.01f;

std::vector<VirtualCamera*> enabledCameras;

float Approach(float from, float to, float damping, float seconds) {
    // The decay comes out the same however the time is cut into frames: with a damping of 2, a
    // tenth of the distance is left after 1 second and a hundredth after 2.
    return damping > 0 ? Lerp(to, from, std::pow(dampingResidue, seconds / damping)) : to;
}

Vec2 Confine(Vec2 centre, Vec2 halfView, const Rect& bounds) {
    // Bounds 20 wide and a half view of 8 leave the centre 2 either way; a half view of 12 leaves
    // 0, which pins it to the middle.
    const Vec2 room = glm::max(bounds.Size() * 0.5f - halfView, 0.0f);
    return glm::clamp(centre, bounds.Centre() - room, bounds.Centre() + room);
}

}  // namespace

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("follow", &VirtualCamera::follow);
    schema.Field("offset", &VirtualCamera::offset);
    schema.Field("damping", &VirtualCamera::damping);
    schema.Field("size", &VirtualCamera::size);
    schema.Field("confiner", &VirtualCamera::confiner);
}

VirtualCamera* VirtualCamera::Live() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

void VirtualCamera::Advance(float seconds, float aspect) {
    Vec2 centre = Owner().Position();
    const Vec2 lag = std::exchange(snaps, false) ? Vec2(0) : damping;
    if (follow) {
        const Vec3 goal = follow->Position() + offset;
        centre = {Approach(centre.x, goal.x, lag.x, seconds), Approach(centre.y, goal.y, lag.y, seconds)};
    }
    if (confiner) centre = Confine(centre, {size * aspect, size}, confiner->Bounds());
    Owner().SetPosition(centre);
}

void VirtualCamera::OnEnable() {
    enabledCameras.push_back(this);
    Snap();
}

void VirtualCamera::OnDisable() {
    std::erase(enabledCameras, this);
}
