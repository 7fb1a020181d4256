/*
 * Maps the content fields of an item and checks that the one its Type relies on is filled. Other
 * code trusts this and follows the pointers without a null test, as CurrencyItem does with
 * Currency and NormalItem with Skin and BoxRewardTable.
 */
#include "GameBuilder/items/GameItem.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameItem::Describe(Schema<GameItem>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("Type", &GameItem::Type);
    schema.Field("IconTemplate", &GameItem::IconTemplate);
    schema.Field("Currency", &GameItem::Currency);
    schema.Field("CurrencyType", &GameItem::CurrencyType);
    schema.Field("ResourceType", &GameItem::ResourceType);
    schema.Field("UseResourceUnlockRequirement", &GameItem::UseResourceUnlockRequirement);
    schema.Field("ResourceUnlockRequirementBlock", &GameItem::ResourceUnlockRequirementBlock);
    schema.Field("Skin", &GameItem::Skin);
    schema.Field("BoxRewardTable", &GameItem::BoxRewardTable);
}

void GameItem::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // The condition says when the field is needed, so a skin may leave Currency empty.
    ContentRules::Needs(check, Type == ItemType::Currency, "Currency", Currency);
    ContentRules::Needs(check, Type == ItemType::Skin, "Skin", Skin);
    ContentRules::Needs(check, Type == ItemType::Box, "BoxRewardTable", BoxRewardTable);
    // ResourceItem::Locked follows the block whenever the flag is set; a resource without the flag
    // needs none.
    ContentRules::Needs(check, Type == ItemType::Resource && UseResourceUnlockRequirement,
                        "ResourceUnlockRequirementBlock", ResourceUnlockRequirementBlock);
}
