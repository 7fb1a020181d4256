#include "world/movement/WaypointMovement.h"

#include <algorithm>

#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace {

constexpr float arrival = 0.1f;
constexpr float still = 0.00001f;

}  // namespace

void WaypointMovement::Init(WaypointTemplate& route, float newSpeed, Animator* newAnimator,
                            IWaypointMovementListener* newListener) {
    state = State::Idle;
    waypointTemplate = &route;
    speed = newSpeed;
    animator = newAnimator;
    listener = newListener;
    currentWaypointIndex = 0;
    Owner().SetPosition(route.Waypoints.at(0));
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

void WaypointMovement::Move() {
    const Vec3 to = waypointTemplate->Waypoints[currentWaypointIndex] - Owner().Position();
    const float distance = glm::length(to);
    const Vec3 unit = distance > still ? to / distance : Vec3(0);
    const float step = speed * Time::Delta();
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
    const Vec3 position = Owner().Position();
    const Vec3 to = waypointTemplate->Waypoints[target] - position;
    const float distance = glm::length(to);
    direction = distance > still ? to / distance : Vec3(0);
    // Never past the point: a long frame would carry the walker across the arrival circle and back for ever.
    const float step = std::min(speed * Time::Delta(), distance);
    Owner().SetPosition(position + direction * step);
    Animate(direction, glm::length(direction));
    if (distance - step < arrival) {
        currentWaypointIndex = target;
        CheckPoint();
        ChangeSortingOrder();
    }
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
    if (Animator* walking = animator) {
        walking->SetFloat("Move X", move.x);
        walking->SetFloat("Move Y", move.y);
        walking->SetFloat("Speed", length);
    }
}
