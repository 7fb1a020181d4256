#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Animator;
class WaypointTemplate;

// What the owner of a walker hears from its movement. The owner is a tracked object, usually a component.
class IWaypointMovementListener {
public:
    virtual void OnCheckPoint() = 0;
    virtual void OnChangeSortingOrder(int sortingOrder) = 0;
    virtual void OnGoal() = 0;

protected:
    ~IWaypointMovementListener() = default;
};

// Walks its object along a route at a constant speed, forward or back, halting at the route's check point. Feeds the
// animator "Move X", "Move Y" and "Speed". The goal is announced on the frame after the last point was reached.
class WaypointMovement final : public Component {
public:
    enum class State { Idle = 0, Move = 1, Wait = 2 };

    // Puts the walker on the route's first point, which must exist. Keeps the direction it last walked.
    void Init(WaypointTemplate& route, float speed, Animator* animator, IWaypointMovementListener* listener);
    void Go();
    void Back();

    State GetState() const { return state; }
    bool IsBack() const { return isBack; }
    int CurrentWaypointIndex() const { return currentWaypointIndex; }
    Vec3 Direction() const { return direction; }

private:
    void Update() override;
    void Move();
    void CheckPoint();
    void ChangeSortingOrder();
    void Goal();
    void Animate(Vec3 move, float length);

    WaypointTemplate* waypointTemplate = nullptr;
    float speed = 0;
    Handle<Animator> animator;
    Handle<IWaypointMovementListener> listener;
    bool isBack = false;
    Vec3 direction{0};
    int currentWaypointIndex = 0;
    State state = State::Idle;
};
