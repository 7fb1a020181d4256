#pragma once

#include "core/touch/EventTriggerBehaviour.h"
#include "engine/base/Math.h"
#include "world/movement/WaypointMovement.h"

class Animator;
class GameCar;
class ICarListener;

// A car in the town: its look, made from its definition, and its drive along a route. The root of every car
// template carries one, or a kind of one.
class CarRoot : public Component, public IWaypointMovementListener {
public:
    static void Describe(Schema<CarRoot>& schema);

    // Builds the look, hidden until the car sets off.
    void Init(GameCar& car);
    // Stands the car on the route's first point and sets off. The listener is a tracked object.
    void Go(WaypointTemplate& waypointTemplate, ICarListener* listener);
    // A jolt of the look, for a payout.
    void Bounce();

    GameCar* Car() const { return gameCar; }
    Object* Visual() const { return carVisual; }
    WaypointMovement* Movement() const { return waypointMovement; }

    void OnCheckPoint() override;
    // Cars keep their sorting.
    void OnChangeSortingOrder(int) override {}
    void OnGoal() override;

protected:
    GameCar* gameCar = nullptr;
    Handle<Object> carVisual;
    Handle<Animator> animator;
    Handle<WaypointMovement> waypointMovement;
    Handle<ICarListener> listener;
};

// A tap on a car: it jolts, and may honk and show a word.
class CarClickBehaviour final : public EventTriggerBehaviour {
public:
    void Init(GameCar& car);
    void Click() override;

    Vec3 punchScale{0.1f, 0.1f, 0};

private:
    GameCar* car = nullptr;
};
