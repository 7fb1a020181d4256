/*
 * On a key press in a dev run, scans the database for the cheapest buyable block, logs its name,
 * or its path when it has none, and buys it.
 */
#include "devtools/cheats/DeveloperBuildKey.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

GameBlock* DeveloperBuildKey::Cheapest() {
    GameBlock* cheapest = nullptr;
    for (GameBlock* block : GameDatabase::Instance->Blocks()) {
        if (!block->Buyable()) continue;
        // The strict comparison keeps the first of several equally cheap blocks.
        if (!cheapest || PrintBigInteger::Compare(block->BlockCost.Amount, cheapest->BlockCost.Amount) < 0) {
            cheapest = block;
        }
    }
    return cheapest;
}

void DeveloperBuildKey::Update() {
    // Cheapest uses the database without a test of its own, so the check for it has to come first
    // here.
    if (!Application::IsDev() || !Input::KeyPressed(Key::B) || !GameDatabase::Instance) return;
    if (GameBlock* block = Cheapest()) {
        Log::Info("The developer buys {}", block->entryName.empty() ? block->Path() : block->entryName);
        block->Buy();
    }
}
