#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Animator;
class NavigationAgent;

// A room character's wandering: a pause of a random length, then a walk to a random point of the floor near its home
// point, and so on. Targets are drawn around where it was placed, never around where it stands, so it stays near home.
class AIMovement final : public Component {
public:
    // Keeps the agent and the animator, and begins with a pause.
    void Init(NavigationAgent& agent, Animator* animator);
    // A point of the floor within the sampling distance of `point`, if there is one.
    static std::optional<Vec3> RandomPoint(Vec3 point);

    bool IsMoving() const { return isMoving; }
    float Timer() const { return timer; }
    Vec3 StartPosition() const { return startPosition; }
    Vec3 MovePosition() const { return movePosition; }
    Vec3 Direction() const { return direction; }

    float moveDelayMin = 1;
    float moveDelayMax = 2;
    float radius = 10;

    // How far from a drawn point the floor is looked for.
    static constexpr float sampleDistance = 1.0f;

private:
    void Update() override;
    // A point of the floor in the disc around home, if the draw lands near enough to it.
    std::optional<Vec3> RandomPoint() const;
    void Pause();

    Handle<NavigationAgent> agent;
    float timer = 0;
    bool isMoving = false;
    Handle<Animator> animator;
    Vec3 direction{0};
    float magnitude = 0;
    float remainingDistance = 0;
    float stoppingDistance = 0;
    Vec3 startPosition{0};
    Vec3 movePosition{0};
    bool isInited = false;
};
