#include "engine/navigation/NavigationAgent.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"

namespace {

// Closer than this counts as there.
constexpr float closeEnough = 1e-3f;
// The crowd keeps an agent its radius away from the floor's edges, so a destination nearer an edge than that can
// be come no closer to: an agent that has stood this long within its radius of the destination has arrived.
constexpr float stallSeconds = 0.25f;

float Length(const std::vector<Vec2>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

void NavigationAgent::Describe(Schema<NavigationAgent>& schema) {
    schema.Field("speed", &NavigationAgent::speed);
    schema.Field("acceleration", &NavigationAgent::acceleration);
    schema.Field("stoppingDistance", &NavigationAgent::stoppingDistance);
    schema.Field("autoBraking", &NavigationAgent::autoBraking);
    schema.Field("radius", &NavigationAgent::radius);
    schema.Field("avoidance", &NavigationAgent::avoidance);
}

void NavigationAgent::Check(ContentCheck& check) const {
    check.Require(speed >= 0, "speed", "must not be negative");
    check.Require(acceleration > 0, "acceleration", "must be positive");
    check.Require(stoppingDistance >= 0, "stoppingDistance", "must not be negative");
    check.Require(radius > 0, "radius", "must be positive");
}

bool NavigationAgent::SetDestination(Vec2 point) {
    if (!mesh && !Join()) return false;
    Follow();
    std::vector<Vec2> way = mesh->Path(placed, point);
    if (way.empty()) return false;
    destination = way.back();
    walk = Walk::Still;
    stalled = 0;
    path = std::move(way);
    Measure();
    return true;
}

void NavigationAgent::SetStopped(bool stop) {
    if (stop && !stopped) Halt();
    stopped = stop;
    walk = Walk::Still;
}

void NavigationAgent::OnEnable() {
    NavigationSurface::Agents().push_back(this);
    Join();
}

void NavigationAgent::OnDisable() {
    std::erase(NavigationSurface::Agents(), this);
    Leave();
    destination.reset();
    remaining = 0;
    velocity = Vec2(0);
}

bool NavigationAgent::Join() {
    NavigationSurface* surface = NavigationSurface::Current();
    NavigationMesh* floor = surface ? surface->Mesh() : nullptr;
    if (!floor) return false;
    if (floor == mesh) return true;
    Leave();
    placed = Owner().Position();
    id = floor->AddAgent(
        placed,
        {.radius = radius, .speed = speed, .acceleration = acceleration, .avoidance = static_cast<int>(avoidance)});
    if (id < 0) return false;
    mesh = floor;
    walk = Walk::Still;
    if (destination) SetDestination(*destination);
    return true;
}

void NavigationAgent::Leave() {
    if (mesh) mesh->RemoveAgent(id);
    Forget();
}

void NavigationAgent::Forget() {
    mesh = nullptr;
    id = -1;
    velocity = Vec2(0);
}

void NavigationAgent::Follow() {
    const Vec2 here = Owner().Position();
    if (glm::distance(here, placed) > closeEnough) Place(here);
}

// Anew in the crowd, which forgets its velocity and whatever it was asked.
void NavigationAgent::Place(Vec2 point) {
    NavigationMesh* floor = mesh;
    Leave();
    placed = point;
    walk = Walk::Still;
    if (!floor) return;
    id = floor->AddAgent(
        point,
        {.radius = radius, .speed = speed, .acceleration = acceleration, .avoidance = static_cast<int>(avoidance)});
    if (id >= 0) mesh = floor;
}

void NavigationAgent::Halt() {
    if (mesh) Place(placed);
    velocity = Vec2(0);
}

void NavigationAgent::BeforeStep() {
    Follow();
    if (!mesh) return;
    if (!destination || stopped) return;
    // The last stretch is walked straight, so that the agent brakes as it should and arrives exactly.
    if (path.size() <= 2) {
        const Vec2 left = *destination - placed;
        const float distance = glm::length(left);
        const float pace = autoBraking ? std::min(speed, std::sqrt(2 * acceleration * distance)) : speed;
        mesh->Push(id, distance > 0 ? left / distance * pace : Vec2(0));
        walk = Walk::Straight;
    } else if (walk != Walk::AlongThePath) {
        mesh->WalkTo(id, *destination);
        walk = Walk::AlongThePath;
    }
}

void NavigationAgent::AfterStep(float seconds) {
    const Vec2 before = placed;
    placed = mesh->Position(id);
    velocity = mesh->Velocity(id);
    Owner().SetPosition(placed);
    if (!destination || stopped) return;

    const float remainingBefore = remaining;
    path = mesh->Path(placed, *destination);
    Measure();
    if (!destination || walk != Walk::Straight) return;
    // Past it, or so near that the next frame would take it past.
    const Vec2 goal = *destination;
    if (glm::dot(goal - placed, goal - before) <= 0 || remaining <= glm::length(velocity) * seconds * 0.5f) {
        Arrive();
        return;
    }
    stalled = remaining < remainingBefore - closeEnough ? 0 : stalled + seconds;
    if (stalled >= stallSeconds && remaining <= radius) Arrive();
}

// Takes the remaining distance from the path, and arrives if that is short enough.
void NavigationAgent::Measure() {
    remaining = path.empty() ? glm::distance(placed, *destination) : Length(path);
    if (remaining <= std::max(stoppingDistance, closeEnough)) Arrive();
}

// Exactly at the destination, unless it is to stop short.
void NavigationAgent::Arrive() {
    if (stoppingDistance == 0) {
        Place(*destination);
        Owner().SetPosition(placed);
        remaining = 0;
    } else {
        Halt();
    }
    velocity = Vec2(0);
    lastDestination = *destination;
    destination.reset();
    path.clear();
    walk = Walk::Still;
}
