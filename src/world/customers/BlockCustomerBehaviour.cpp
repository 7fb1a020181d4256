#include "world/customers/BlockCustomerBehaviour.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/people/GameNPC.h"
#include "engine/base/Random.h"
#include "world/people/WorldNPCManager.h"
#include "world/screen/TownScreen.h"

void BlockCustomerBehaviour::Init(GameBlock& newBlock, bool isSkipBuild) {
    block = &newBlock;
    isFirstSpawn = false;
    isRunning = false;
    if (!block->UseCustomer || !block->Customer) return;
    GameCustomer& customer = *block->Customer;
    // A visit whose time ran out before the town was loaded only waits for its collection.
    if (customer.IsRunning()) StartSpawn();

    TownScreen::BlockCustomerCompleteOverlay(Owner(), *block);

    customer.OnCustomerStarted.Unsubscribe(this, &BlockCustomerBehaviour::CustomerStarted);
    customer.OnCustomerStarted.Subscribe(this, &BlockCustomerBehaviour::CustomerStarted);
    customer.OnCustomerEnded.Unsubscribe(this, &BlockCustomerBehaviour::CustomerEnded);
    customer.OnCustomerEnded.Subscribe(this, &BlockCustomerBehaviour::CustomerEnded);

    if (!isSkipBuild) customer.ShowUnlockAlert();
}

void BlockCustomerBehaviour::OnDestroy() {
    if (!block || !block->UseCustomer || !block->Customer) return;
    block->Customer->OnCustomerStarted.Unsubscribe(this, &BlockCustomerBehaviour::CustomerStarted);
    block->Customer->OnCustomerEnded.Unsubscribe(this, &BlockCustomerBehaviour::CustomerEnded);
}

void BlockCustomerBehaviour::StartSpawn() {
    if (isRunning) return;
    isRunning = true;
    StopAllRoutines();
    Run(spawning, Spawn());
}

void BlockCustomerBehaviour::EndSpawn() {
    isRunning = false;
    StopAllRoutines();
}

Routine BlockCustomerBehaviour::Spawn() {
    // It walks on after the visit's time is up, until the reward is collected.
    while (true) {
        if (!isFirstSpawn) {
            isFirstSpawn = true;
            co_await Seconds(Random::Range(3.0f, 10.0f));
        } else {
            co_await Seconds(Random::Range(30.0f, 50.0f));
        }
        GameCustomer& customer = *block->Customer;
        GameNPC* npc = customer.WorldNPC;
        if (!npc || !block->CustomerWaypoint || !WorldNPCManager::Instance) continue;
        // A figure without skins takes its look from its definition, which serves this customer alone.
        npc->VisualSpriteLibraryAsset = customer.VisualSpriteLibraryAsset();
        WorldNPCManager::Instance->SpawnNPC(*npc, *block->CustomerWaypoint);
    }
}
