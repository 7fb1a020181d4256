/*
 * Keeps a floor baked from colliders up to date and drives the agents' crowd on it. Surfaces stack
 * up as they are enabled, and agents walk on the last one. LateUpdate bakes again when the
 * colliders' fingerprint has changed, then has the agents ask for their moves, steps the crowd
 * once and has them take over the results. Agents point into the mesh, so it is let go through
 * DropMesh, which tells them first.
 */
#include "engine/navigation/NavigationSurface.h"

#include <bit>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/Collider.h"

namespace {

std::vector<NavigationSurface*> surfaces;

// The outlines of the enabled colliders on and below an object, other than agents'.
std::vector<std::vector<Vec2>> Outlines(const Object* top) {
    std::vector<std::vector<Vec2>> outlines;
    if (!top) return outlines;
    for (const Collider* collider : top->GetAllInChildren<Collider>()) {
        // Agents walk about, so counting their colliders would change the fingerprint and bake the
        // floor again as they move.
        if (!collider->IsActiveAndEnabled() || collider->Owner().GetInParents<NavigationAgent>()) continue;
        outlines.push_back(collider->WorldCorners());
    }
    return outlines;
}

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x100000001b3;
}

}  // namespace

void NavigationSurface::Describe(Schema<NavigationSurface>& schema) {
    schema.Field("floor", &NavigationSurface::floor);
    schema.Field("obstacles", &NavigationSurface::obstacles);
    schema.Field("cellSize", &NavigationSurface::cellSize);
    schema.Field("margin", &NavigationSurface::margin);
    schema.Method("Bake", &NavigationSurface::Bake);
}

void NavigationSurface::Check(ContentCheck& check) const {
    check.Require(cellSize > 0, "cellSize", "must be positive");
    check.Require(margin >= 0, "margin", "must not be negative");
}

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

NavigationSurface* NavigationSurface::Current() {
    return surfaces.empty() ? nullptr : surfaces.back();
}

std::vector<NavigationAgent*>& NavigationSurface::Agents() {
    static std::vector<NavigationAgent*> agents;
    return agents;
}

void NavigationSurface::Bake() {
    DropMesh();
    const Object* top = floor ? floor.Get() : &Owner();
    const std::vector<std::vector<Vec2>> walkable = Outlines(top), blocked = Outlines(obstacles);
    // Set before the bake, whatever it yields: a surface without floor is not baked again until
    // its colliders change, and Mesh, which Join calls, does not bake a second time.
    bakedFrom = Fingerprint();
    baked = true;
    mesh = NavigationMesh::Bake(walkable, blocked, {.cellSize = cellSize, .margin = margin});
    if (!mesh || this != Current()) return;
    for (NavigationAgent* agent : Agents()) agent->Join();
}

std::optional<Vec2> NavigationSurface::Sample(Vec2 point, float maxDistance) {
    NavigationMesh* floorMesh = Mesh();
    return floorMesh ? floorMesh->Nearest(point, maxDistance) : std::nullopt;
}

NavigationMesh* NavigationSurface::Mesh() {
    if (!baked) Bake();
    return mesh.get();
}

void NavigationSurface::OnEnable() {
    surfaces.push_back(this);
}

void NavigationSurface::OnDisable() {
    // Off the list first, so that Current gives the surface below.
    std::erase(surfaces, this);
    DropMesh();
    baked = false;
    // The agents move to the surface enabled before, if there is one.
    if (NavigationSurface* other = Current()) {
        // Mesh may bake here and have the agents join; a second Join finds them on that floor and
        // changes nothing.
        if (other->Mesh()) {
            for (NavigationAgent* agent : Agents()) agent->Join();
        }
    }
}

void NavigationSurface::Refresh() {
    // The fingerprint covers the outlines alone; a new cellSize or margin takes a call to Bake.
    if (!baked || Fingerprint() != bakedFrom) Bake();
}

void NavigationSurface::LateUpdate() {
    Refresh();
    const float seconds = Time::Delta();
    if (!mesh || this != Current() || seconds <= 0) return;
    // A copy: a handler of the agents' movement may enable or disable agents.
    const std::vector<NavigationAgent*> agents = Agents();
    for (NavigationAgent* agent : agents) {
        if (agent->mesh == mesh.get()) agent->BeforeStep();
    }
    mesh->Step(seconds);
    for (NavigationAgent* agent : agents) {
        // Checked again, as a handler in this loop may have taken an agent off this floor.
        if (agent->mesh == mesh.get()) agent->AfterStep(seconds);
    }
}

void NavigationSurface::DropMesh() {
    if (!mesh) return;
    for (NavigationAgent* agent : Agents()) {
        // Forget rather than Leave: the whole crowd goes with the mesh, so there is nothing to
        // remove.
        if (agent->mesh == mesh.get()) agent->Forget();
    }
    mesh.reset();
}

std::uint64_t NavigationSurface::Fingerprint() const {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const Object* top : {floor ? floor.Get() : &Owner(), obstacles.Get()}) {
        for (const std::vector<Vec2>& outline : Outlines(top)) {
            Mix(hash, outline.size());
            for (const Vec2& corner : outline) {
                Mix(hash, std::bit_cast<std::uint32_t>(corner.x));
                Mix(hash, std::bit_cast<std::uint32_t>(corner.y));
            }
        }
        // Marks the end of a group, so an outline that passes from floor to obstacles changes the
        // hash.
        Mix(hash, 0xff);
    }
    return hash;
}
