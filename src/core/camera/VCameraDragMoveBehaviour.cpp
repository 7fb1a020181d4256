#include "core/camera/VCameraDragMoveBehaviour.h"

#include <algorithm>

#include "engine/assets/Schema.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Camera.h"

namespace {

// Unlike std::clamp this allows the limits to cross, as they do by a rounding error when fully zoomed out.
float Limit(float value, float lower, float upper) {
    return value < lower ? lower : std::min(value, upper);
}

}  // namespace

void VCameraDragMoveBehaviour::Describe(Schema<VCameraDragMoveBehaviour>& schema) {
    schema.Required("polygonCollider2D", &VCameraDragMoveBehaviour::polygonCollider2D);
}

void VCameraDragMoveBehaviour::DragMove(Vec3 /*start*/, Vec3 current) {
    const Rect bounds = polygonCollider2D->Bounds();
    const Rect limits = Rect::Around(bounds.Centre(), bounds.Size() - Camera::Main()->View().Size());
    Move({Limit(current.x, limits.min.x, limits.max.x), Limit(current.y, limits.min.y, limits.max.y), current.z});
}
