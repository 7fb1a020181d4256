#pragma once

#include <cstdint>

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
//
// Movers of one kind of traffic keep clear of each other: a car never drives into one that goes or stands ahead of it
// in its lane, but stays its length behind at that one's pace; a walker does the same behind one who walks ahead, for
// two seconds at most, and steps aside to pass one who comes the other way or stands, and back onto its route once
// clear. Only the drawn place moves aside: the route's points are reached as ever.
class WaypointMovement final : public Component {
public:
    enum class State { Idle = 0, Move = 1, Wait = 2 };
    enum class Traffic { None, Walker, Car };

    // What the mover takes up on its way: its kind, its length along the way, and how far it may step aside.
    struct Spacing {
        Traffic traffic = Traffic::None;
        float length = 0;
        float sideRoom = 0;
    };

    // Puts the walker on the route's first point, which must exist. Keeps the direction it last walked.
    void Init(WaypointTemplate& route, float speed, Animator* animator, IWaypointMovementListener* listener);
    void Go();
    void Back();
    // Carries a walker under way this share (0 to 1) of what is left of its way at once, as though it had walked it,
    // halting at a check point. For one who is already out when the town opens. Returns the seconds that walk takes.
    float SkipAhead(float share);

    State GetState() const { return state; }
    bool IsBack() const { return isBack; }
    int CurrentWaypointIndex() const { return currentWaypointIndex; }
    Vec3 Direction() const { return direction; }
    // Where it stands on its route, without the step aside.
    Vec3 RoutePosition() const;
    void KeepApart(Spacing newSpacing);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    float RoomAhead(Vec3 position, float step) const;
    Vec3 Aside(Vec3 position) const;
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
    Spacing spacing;
    Vec3 aside{0};             // the drawn place's step away from the route
    Vec3 onRoute{0};           // where it stood on its route after its last step, as the others see it
    std::uint64_t joined = 0;  // when it joined the traffic: of two abreast, the later one waits
    float held = 0;            // seconds it has been held up
    float roomShare = 1;       // the share of its step that it found room for when it last looked
    Vec3 wanted{0};            // the step aside that it wanted when it last looked
    bool animated = false;     // the animator has the values below
    Vec3 animatedMove{0};
    float animatedSpeed = 0;
};
