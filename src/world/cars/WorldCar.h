#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CarRoot;
class GameBlock;
class GameCar;
class GameNPC;
class WaypointMovement;
class WaypointTemplate;

// What the owner of a car hears: it stopped at its route's check point, or reached the end.
class ICarListener {
public:
    virtual void OnCarDrop(WaypointMovement& waypointMovement) = 0;
    virtual void OnCarGoal() = 0;

protected:
    ~ICarListener() = default;
};

// One trip of a car: down a lane, bringing a block's townsperson home, or dropping passengers. It is gone, car and
// all, at the end of the route.
class WorldCar final : public Component, public ICarListener {
public:
    // Brings the block's townsperson, who steps out at the check point and walks home.
    void Init(GameBlock& block);
    // Drives the route and nothing else.
    void Init(GameCar& car, WaypointTemplate& carWaypointTemplate);
    // Drops the passengers one a second at the check point, each onto their route.
    void Init(GameCar& car, WaypointTemplate& carWaypointTemplate, const std::vector<GameNPC*>& dropNPCs,
              WaypointTemplate& npcWaypointTemplate);

    CarRoot* Root() const { return carRoot; }

    void OnCarDrop(WaypointMovement& waypointMovement) override;
    void OnCarGoal() override;

private:
    void Send(GameCar& car, WaypointTemplate& route);
    Routine Drop(Handle<WaypointMovement> waypointMovement);

    GameBlock* block = nullptr;
    std::vector<GameNPC*> dropNPCs;
    WaypointTemplate* npcWaypointTemplate = nullptr;
    Handle<CarRoot> carRoot;
};
