/*
 * Builds the town's blocks in two ways: Init walks the whole database with the skip flag set, then
 * each later purchase arrives as an event and is built without it.
 */
#include "world/blocks/BlockManager.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Template.h"
#include "world/blocks/GameBuilderBlockSettings.h"

void BlockManager::Describe(Schema<BlockManager>& schema) {
    schema.Required("blockSettings", &BlockManager::blockSettings);
}

void BlockManager::Init() {
    if (blockSettings->BlockNoticeUIPrefab) blockSettings->BlockNoticeUIPrefab->Instantiate();
    blockSettings->Init();
    // Passes every listed block without checking ownership here. The settings are initialised
    // before the first build.
    for (GameBlock* block : GameDatabase::Instance->Blocks()) block->Build(true);
    // Raised after the popups have closed for the purchase.
    GameBlock::OnBlockBuildLive.Subscribe(this, &BlockManager::BlockBought);
}

void BlockManager::OnDestroy() {
    GameBlock::OnBlockBuildLive.Unsubscribe(this, &BlockManager::BlockBought);
}

void BlockManager::BlockBought(GameBlock& block) {
    block.Build(false);
}
