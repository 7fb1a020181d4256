/*
 * Passes on the news of the database's blocks and picks the block to offer for a quick level-up.
 * Init subscribes to the blocks and the currency; an upgrade or a currency change then runs
 * CheckQuickLevelUp, which raises whatever QuickLevelUpBlock finds, or null.
 */
#include "world/blocks/GameBuilderBlockSettings.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/templates/DecorationTemplate.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

void GameBuilderBlockSettings::Describe(Schema<GameBuilderBlockSettings>& schema) {
    using Settings = GameBuilderBlockSettings;
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("BlockNoticeUIPrefab", &Settings::BlockNoticeUIPrefab);
    schema.Required("QuickLevelUpCurrency", &Settings::QuickLevelUpCurrency);
    schema.Field("SignDecorationTemplate", &Settings::SignDecorationTemplate);
    schema.Field("ClickAudioClip", &Settings::ClickAudioClip);
}

// The database must exist and hold its blocks by now, since only the blocks listed at this moment
// are subscribed to.
void GameBuilderBlockSettings::Init() {
    for (GameBlock* block : GameDatabase::Instance->Blocks()) {
        block->OnBlockAdded.Subscribe(this, &GameBuilderBlockSettings::BlockAdded);
        block->OnBlockUpgraded.Subscribe(this, &GameBuilderBlockSettings::BlockUpgraded);
    }
    if (QuickLevelUpCurrency) {
        QuickLevelUpCurrency->OnCurrencyChanged.Subscribe(this, &GameBuilderBlockSettings::CurrencyChanged);
    }
    CheckQuickLevelUp();
}

void GameBuilderBlockSettings::BlockUpgraded(GameBlock& block, int from, int to) {
    // Listeners hear of the upgrade first, and only then of the offer that results from it.
    OnBlockUpgraded.Raise(block, from, to);
    CheckQuickLevelUp();
}

GameBlock* GameBuilderBlockSettings::QuickLevelUpBlock() const {
    std::vector<GameBlock*> candidates;
    for (GameBlock* block : GameDatabase::Instance->Blocks()) {
        if (!block->UseBlockUpgrade || !block->BlockUpgrade.CostCurrency || !QuickLevelUpCurrency) continue;
        // Currencies are matched by ID, so two objects with the same ID count as one currency.
        if (block->BlockUpgrade.CostCurrency->ID != QuickLevelUpCurrency->ID) continue;
        if (block->Upgradable()) candidates.push_back(block);
    }
    // Stable, so that of equal costs the first in the table is offered.
    std::ranges::stable_sort(candidates, [](const GameBlock* a, const GameBlock* b) {
        // Costs of 300, 100 and 100, in table order, offer the second block.
        return PrintBigInteger::Compare(a->UpgradeCost(), b->UpgradeCost()) < 0;
    });
    return candidates.empty() ? nullptr : candidates.front();
}

void GameBuilderBlockSettings::CheckQuickLevelUp() {
    // Saves the search and the sort when nobody listens. A view that subscribes later hears
    // nothing until the next check, so it can ask QuickLevelUpBlock for the present offer.
    if (!OnBlockQuickLevelUpChanged.HasListeners()) return;
    OnBlockQuickLevelUpChanged.Raise(QuickLevelUpBlock());
}
