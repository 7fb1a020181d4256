#include "world/movement/WaypointMovement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace {

constexpr float arrival = 0.1f;
constexpr float still = 0.00001f;
// Two movers nearer than this across their way are in one lane.
constexpr float laneWidth = 0.3f;
// The least room between two movers of a lane, beyond their half lengths.
constexpr float headway = 0.25f;
// How near, beyond their half lengths, another walker makes a walker step aside, and how fast it steps.
constexpr float passing = 0.5f;
constexpr float sidestepSpeed = 1.2f;
// Nearer than this along their way, two movers are abreast.
constexpr float abreast = 0.05f;
// The longest a walker waits on the one ahead before it walks on by.
constexpr float patience = 2;
constexpr std::uint64_t walkerLookFrames = 4;

// The movers of each kind of traffic that are under way or standing in the town.
std::vector<WaypointMovement*>& Movers(WaypointMovement::Traffic traffic) {
    static std::array<std::vector<WaypointMovement*>, 3> movers;
    return movers[static_cast<std::size_t>(traffic)];
}

std::uint64_t joinedSoFar = 0;

// To the right of the way it goes, in the plane of the town.
Vec3 Right(Vec3 direction) {
    return {direction.y, -direction.x, 0};
}

}  // namespace

void WaypointMovement::OnEnable() {
    joined = ++joinedSoFar;
    onRoute = RoutePosition();
    if (spacing.traffic != Traffic::None) Movers(spacing.traffic).push_back(this);
}

void WaypointMovement::OnDisable() {
    if (spacing.traffic != Traffic::None) std::erase(Movers(spacing.traffic), this);
}

void WaypointMovement::KeepApart(Spacing newSpacing) {
    const bool running = IsActiveAndEnabled();
    if (running) OnDisable();
    spacing = newSpacing;
    if (running) OnEnable();
}

Vec3 WaypointMovement::RoutePosition() const {
    return Owner().Position() - aside;
}

void WaypointMovement::Init(WaypointTemplate& route, float newSpeed, Animator* newAnimator,
                            IWaypointMovementListener* newListener) {
    state = State::Idle;
    aside = Vec3(0);
    wanted = Vec3(0);
    roomShare = 1;
    animated = false;
    waypointTemplate = &route;
    speed = newSpeed;
    animator = newAnimator;
    listener = newListener;
    currentWaypointIndex = 0;
    Owner().SetPosition(route.Waypoints.at(0));
    onRoute = route.Waypoints.at(0);
    CheckPoint();
    ChangeSortingOrder();
}

void WaypointMovement::Go() {
    if (state == State::Wait) {
        state = State::Move;
        return;
    }
    if (isBack) currentWaypointIndex = std::max(currentWaypointIndex - 1, 0);
    isBack = false;
    Move();
}

void WaypointMovement::Back() {
    if (state == State::Wait) {
        state = State::Move;
        return;
    }
    if (!isBack) {
        currentWaypointIndex =
            std::min(currentWaypointIndex + 1, static_cast<int>(waypointTemplate->Waypoints.size()) - 1);
    }
    isBack = true;
    Move();
}

float WaypointMovement::SkipAhead(float share) {
    if (state != State::Move || speed <= 0) return 0;
    const std::vector<Vec3>& points = waypointTemplate->Waypoints;
    const int way = isBack ? -1 : 1;
    const auto beyond = [&](int index) { return index < 0 || index >= static_cast<int>(points.size()); };
    float left = 0;
    Vec3 from = RoutePosition();
    for (int index = currentWaypointIndex + way; !beyond(index); index += way) {
        left += glm::length(points[index] - from);
        from = points[index];
    }
    float distance = std::clamp(share, 0.0f, 1.0f) * left;
    float walked = 0;
    Vec3 position = RoutePosition();
    for (int target = currentWaypointIndex + way; !beyond(target) && distance > 0; target += way) {
        const Vec3 leg = points[target] - position;
        const float length = glm::length(leg);
        if (length > distance) {
            position += leg * (distance / length);
            walked += distance;
            break;
        }
        distance -= length;
        walked += length;
        position = points[target];
        currentWaypointIndex = target;
        CheckPoint();
        if (state == State::Wait) break;
    }
    onRoute = position;
    Owner().SetPosition(position + aside);
    ChangeSortingOrder();
    return walked / speed;
}

void WaypointMovement::Move() {
    const Vec3 to = waypointTemplate->Waypoints[currentWaypointIndex] - RoutePosition();
    const float distance = glm::length(to);
    const Vec3 unit = distance > still ? to / distance : Vec3(0);
    const float step = speed * Time::Delta();
    // Written whatever was written before: someone else may have set the animator meanwhile.
    animated = false;
    Animate(unit * step, glm::length(unit) * step);
    CheckPoint();
    ChangeSortingOrder();
    // After the test, so that a check point found here is told but does not halt the walk.
    state = State::Move;
}

void WaypointMovement::Update() {
    if (state != State::Move) return;
    const int last = static_cast<int>(waypointTemplate->Waypoints.size()) - 1;
    const int target = isBack ? currentWaypointIndex - 1 : currentWaypointIndex + 1;
    if (target < 0 || target > last) {
        Animate(Vec3(0), 0);
        Goal();
        return;
    }
    const Vec3 position = RoutePosition();
    const Vec3 to = waypointTemplate->Waypoints[target] - position;
    const float distance = glm::length(to);
    direction = distance > still ? to / distance : Vec3(0);
    // Never past the point: a long frame would carry the walker across the arrival circle and back for ever.
    const float full = std::min(speed * Time::Delta(), distance);
    // A car looks about it every frame; a walker, slower, every fourth, each in its own turn.
    const bool looks = spacing.traffic == Traffic::Car ||
                       (spacing.traffic == Traffic::Walker && (Time::Frame() + joined) % walkerLookFrames == 0);
    if (looks) roomShare = full > 0 ? RoomAhead(position, full) / full : 1;
    const float room = spacing.traffic == Traffic::None ? full : full * roomShare;
    held = room < full ? held + Time::Delta() : 0;
    const float step = spacing.traffic == Traffic::Walker && held > patience ? full : room;
    const Vec3 reached = position + direction * step;
    onRoute = reached;
    if (spacing.sideRoom > 0) {
        if (looks) wanted = Aside(reached);
        if (wanted != aside) {
            const Vec3 change = wanted - aside;
            const float most = sidestepSpeed * Time::Delta();
            aside += glm::length(change) > most ? change * (most / glm::length(change)) : change;
        }
    }
    Owner().SetPosition(reached + aside);
    // Held up in the traffic, it goes at the pace it can.
    const float pace = step < full && full > 0 ? step / full : 1;
    Animate(direction * pace, glm::length(direction) * pace);
    if (distance - step < arrival) {
        currentWaypointIndex = target;
        CheckPoint();
        ChangeSortingOrder();
    }
}

float WaypointMovement::RoomAhead(Vec3 position, float step) const {
    // Nobody farther than this along the way can hold it up this frame.
    const float reach = spacing.length + 2 * headway + step + 2;
    for (const WaypointMovement* other : Movers(spacing.traffic)) {
        const Vec3 apart = other->onRoute - position;
        if (std::abs(apart.x) > reach || std::abs(apart.y) > reach || other == this) continue;
        // A walker steps round one who stands; a car waits behind it.
        if (other->state == State::Idle || (other->state == State::Wait && spacing.traffic == Traffic::Walker)) {
            continue;
        }
        const float ahead = glm::dot(apart, direction);
        // Of two side by side, which a route's slight bends may show each as ahead of the other, the later waits.
        if (ahead < -abreast || (ahead <= abreast && other->joined > joined)) continue;
        if (glm::length(apart - direction * ahead) > laneWidth) continue;
        // One that crosses or comes the other way is no one to follow.
        if (other->state == State::Move && glm::dot(other->direction, direction) < 0.7f) continue;
        const float gap = (spacing.length + other->spacing.length) / 2 + headway;
        step = std::min(step, std::max(ahead - gap, 0.0f));
    }
    return step;
}

Vec3 WaypointMovement::Aside(Vec3 position) const {
    const Vec3 right = Right(direction);
    const float reach = spacing.length + passing;
    float side = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const WaypointMovement* other : Movers(Traffic::Walker)) {
        const Vec3 apart = other->onRoute - position;
        if (std::abs(apart.x) > reach || std::abs(apart.y) > reach || other == this) continue;
        const float distance = glm::length(apart);
        // Those behind see to it themselves.
        if (distance > (spacing.length + other->spacing.length) / 2 + passing || distance >= nearest ||
            glm::dot(apart, direction) < -0.1f) {
            continue;
        }
        nearest = distance;
        const bool meeting = other->state == State::Move && glm::dot(other->direction, direction) < -0.5f;
        const float across = glm::dot(apart, right);
        // Two who meet both keep to their right; one who stands or crosses is passed on the side away from it.
        side = meeting || across <= still ? spacing.sideRoom : -spacing.sideRoom;
    }
    return right * side;
}

void WaypointMovement::CheckPoint() {
    if (!waypointTemplate->UseCheckPoint || waypointTemplate->CheckPoint != currentWaypointIndex + 1) return;
    state = State::Wait;
    if (IWaypointMovementListener* owner = listener) owner->OnCheckPoint();
}

void WaypointMovement::ChangeSortingOrder() {
    const int reached = currentWaypointIndex + 1;
    const WaypointTemplate::WaypointChangeOrderData* taken = nullptr;
    for (const WaypointTemplate::WaypointChangeOrderData& row : waypointTemplate->WaypointChangeOrders) {
        if (isBack ? row.WaypointIndex >= reached : row.WaypointIndex > reached) break;
        taken = &row;
    }
    if (!taken) return;
    if (IWaypointMovementListener* owner = listener) owner->OnChangeSortingOrder(taken->ChangeSortingOrder);
}

void WaypointMovement::Goal() {
    state = State::Idle;
    if (IWaypointMovementListener* owner = listener) owner->OnGoal();
}

void WaypointMovement::Animate(Vec3 move, float length) {
    // The same values again change nothing; along a straight leg they stay as they are, but for rounding.
    constexpr float same = 0.0001f;
    if (animated && std::abs(move.x - animatedMove.x) < same && std::abs(move.y - animatedMove.y) < same &&
        std::abs(length - animatedSpeed) < same) {
        return;
    }
    animated = true;
    animatedMove = move;
    animatedSpeed = length;
    if (Animator* walking = animator) {
        walking->SetFloat("Move X", move.x);
        walking->SetFloat("Move Y", move.y);
        walking->SetFloat("Speed", length);
    }
}
