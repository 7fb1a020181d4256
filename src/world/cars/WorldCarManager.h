#pragma once

#include <vector>

#include "core/singleton/Singleton.h"

class GameCar;
class GameNPC;
class Template;
class WaypointTemplate;

// Sends cars down the town's traffic lanes, and along given routes with passengers. Trips go under the area, which a
// WorldCarArea in the town sets; without one nothing is sent.
class WorldCarManager final : public Singleton<WorldCarManager> {
public:
    static void Describe(Schema<WorldCarManager>& schema);
    void Check(ContentCheck& check) const override;

    // A car that only drives the lane's route.
    void Spawn(int lane, GameCar& car);
    // A car that drives the route and drops the passengers at its check point, each to walk their own route. The lane
    // is not used.
    void Spawn(int lane, GameCar& car, WaypointTemplate& waypointTemplate, const std::vector<GameNPC*>& dropNPCs,
               WaypointTemplate& npcWaypointTemplate);
    // The same; the delay has no effect.
    void Spawn(int lane, GameCar& car, WaypointTemplate& waypointTemplate, const std::vector<GameNPC*>& dropNPCs,
               WaypointTemplate& npcWaypointTemplate, float delay);

    Object* Area() const { return area; }
    void SetArea(Object* newArea) { area = newArea; }

    Template* worldCarPrefab = nullptr;                   // Holds a WorldCar.
    std::vector<WaypointTemplate*> laneWaypointTemplate;  // By lane number.

private:
    Handle<Object> area;
};

// Makes its object the parent of the town's cars while it exists.
class WorldCarArea final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};
