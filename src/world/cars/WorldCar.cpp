/*
 * Carries out one car trip. The Init overloads set what happens at the check point and then call
 * Send, which makes the car and starts it with WorldCar as listener. OnCarDrop runs Drop, which
 * lets people out and sends the car on; OnCarGoal ends the trip.
 */
#include "world/cars/WorldCar.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/cars/CarRoot.h"
#include "world/people/WorldNPCManager.h"

void WorldCar::Init(GameBlock& newBlock) {
    block = &newBlock;
    // The block's entry must name both a car and a route, as both are dereferenced here.
    Send(*block->CarWaypointEntry.Car, *block->CarWaypointEntry.Template);
}

void WorldCar::Init(GameCar& car, WaypointTemplate& carWaypointTemplate) {
    Send(car, carWaypointTemplate);
}

void WorldCar::Init(GameCar& car, WaypointTemplate& carWaypointTemplate, const std::vector<GameNPC*>& passengers,
                    WaypointTemplate& passengerRoute) {
    dropNPCs = passengers;
    npcWaypointTemplate = &passengerRoute;
    Send(car, carWaypointTemplate);
}

void WorldCar::Send(GameCar& car, WaypointTemplate& route) {
    CarRoot& root = car.RootPrefab->Instantiate(&Owner()).Require<CarRoot>();
    carRoot = root;
    root.Init(car);
    root.Go(route, this);
}

void WorldCar::OnCarDrop(WaypointMovement& waypointMovement) {
    Run(Drop(waypointMovement));
}

// Takes a handle because the car may be destroyed during the waits; it is tested before the car is
// sent on. Three passengers hold the car for 0.5 + 3 * 1 = 3.5 seconds, and an empty entry in the
// list still costs its second.
Routine WorldCar::Drop(Handle<WaypointMovement> waypointMovement) {
    co_await Seconds(0.5f);
    if (block) {
        if (WorldNPCManager::Instance) WorldNPCManager::Instance->SpawnNPC(*block);
    } else if (npcWaypointTemplate) {
        for (GameNPC* passenger : dropNPCs) {
            if (passenger && WorldNPCManager::Instance)
                WorldNPCManager::Instance->SpawnNPC(*passenger, *npcWaypointTemplate);
            co_await Seconds(1);
        }
    }
    if (waypointMovement) waypointMovement->Go();
}

void WorldCar::OnCarGoal() {
    // The car was instantiated under this object, so it goes too.
    Owner().Destroy();
}
