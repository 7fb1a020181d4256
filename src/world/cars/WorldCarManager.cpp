/*
 * Starts car trips in the town, on one of its own lanes or on a route that the caller gives. The
 * cars are created under the area that WorldCarArea registers when it is created and withdraws
 * when it is destroyed; while there is no area, the Spawn calls do nothing.
 */
#include "world/cars/WorldCarManager.h"

#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/cars/WorldCar.h"

void WorldCarManager::Describe(Schema<WorldCarManager>& schema) {
    schema.Required("worldCarPrefab", &WorldCarManager::worldCarPrefab);
    schema.Field("laneWaypointTemplate", &WorldCarManager::laneWaypointTemplate);
}

void WorldCarManager::Check(ContentCheck& check) const {
    for (const WaypointTemplate* lane : laneWaypointTemplate) {
        // A lane car would halt at a check point.
        check.Require(lane && !lane->UseCheckPoint, "laneWaypointTemplate",
                      "a lane needs a route without a check point");
    }
}

void WorldCarManager::Spawn(int lane, GameCar& car) {
    // With three lanes, 0 to 2 are valid; -1 or 3 spawns nothing.
    if (!area || lane < 0 || lane >= static_cast<int>(laneWaypointTemplate.size())) return;
    worldCarPrefab->Instantiate(area).Require<WorldCar>().Init(car, *laneWaypointTemplate[lane]);
}

// The lane number is ignored, because the car follows the caller's route.
void WorldCarManager::Spawn(int, GameCar& car, WaypointTemplate& waypointTemplate,
                            const std::vector<GameNPC*>& dropNPCs, WaypointTemplate& npcWaypointTemplate) {
    if (!area) return;
    worldCarPrefab->Instantiate(area).Require<WorldCar>().Init(car, waypointTemplate, dropNPCs, npcWaypointTemplate);
}

// Also accepts a trailing number, which has no effect on the trip.
void WorldCarManager::Spawn(int lane, GameCar& car, WaypointTemplate& waypointTemplate,
                            const std::vector<GameNPC*>& dropNPCs, WaypointTemplate& npcWaypointTemplate, float) {
    Spawn(lane, car, waypointTemplate, dropNPCs, npcWaypointTemplate);
}

void WorldCarArea::OnCreate() {
    // The manager has to exist before the area is created, since registration happens only here.
    if (WorldCarManager::Instance) WorldCarManager::Instance->SetArea(&Owner());
}

void WorldCarArea::OnDestroy() {
    // Clears the area only if it is still this one, so a newer area that registered before this
    // one was destroyed keeps its place.
    if (WorldCarManager::Instance && WorldCarManager::Instance->Area() == &Owner()) {
        WorldCarManager::Instance->SetArea(nullptr);
    }
}
