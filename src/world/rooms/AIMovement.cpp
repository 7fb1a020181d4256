/*
 * Alternates a random pause with a walk to a random floor point around home. Init must run after
 * the object has been placed, since it records that place as home and draws the first pause; until
 * then Update does nothing. During a walk each frame checks the distance left and feeds the
 * agent's direction to the animator.
 */
#include "world/rooms/AIMovement.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/Object.h"

void AIMovement::Init(NavigationAgent& newAgent, Animator* newAnimator) {
    agent = newAgent;
    animator = newAnimator;
    timer = Random::Range(moveDelayMin, moveDelayMax);
    startPosition = Owner().Position();
    isInited = true;
}

std::optional<Vec3> AIMovement::RandomPoint(Vec3 point) {
    NavigationSurface* surface = NavigationSurface::Current();
    if (!surface) return std::nullopt;
    const std::optional<Vec2> hit = surface->Sample(Vec2(point), sampleDistance);
    if (!hit) return std::nullopt;
    return Vec3(*hit, point.z);
}

// The sphere's z is dropped. From home (2, 3) with radius 10, a draw of (0.5, -0.2, 0.8) gives (7,
// 1).
std::optional<Vec3> AIMovement::RandomPoint() const {
    const Vec3 spread = Random::InsideUnitSphere() * radius;
    return RandomPoint(Vec3(startPosition.x + spread.x, startPosition.y + spread.y, Owner().Position().z));
}

void AIMovement::Pause() {
    timer = Random::Range(moveDelayMin, moveDelayMax);
}

void AIMovement::Update() {
    if (!isInited || !agent) return;
    if (timer > 0) {
        timer -= Time::Delta();
        return;
    }
    if (!isMoving) {
        const std::optional<Vec3> target = RandomPoint();
        // A failed draw costs a whole pause, so the floor is not searched every frame.
        if (!target) {
            Pause();
            return;
        }
        // Arrival left the agent stopped, so it is released before the new target.
        agent->SetStopped(false);
        if (!agent->SetDestination(Vec2(*target))) {
            // Off the floor itself: stand, and try again after a pause.
            agent->SetStopped(true);
            Pause();
            return;
        }
        isMoving = true;
        movePosition = *target;
    }
    remainingDistance = agent->RemainingDistance();
    stoppingDistance = agent->stoppingDistance;
    if (remainingDistance <= stoppingDistance) {
        agent->SetStopped(true);
        Pause();
        isMoving = false;
    }
    const Vec2 velocity = agent->Velocity();
    const float length = glm::length(velocity);
    // Velocity (3, 4) has length 5 and gives (0.6, 0.8), so Speed is about 1 when moving and 0 at
    // rest, whatever the pace. The threshold keeps a near-zero length out of the division.
    direction = length > 1e-5f ? Vec3(velocity / length, 0) : Vec3(0);
    magnitude = glm::length(direction);
    if (Animator* look = animator) {
        look->SetFloat("Move X", direction.x);
        look->SetFloat("Move Y", direction.y);
        look->SetFloat("Speed", magnitude);
    }
}
