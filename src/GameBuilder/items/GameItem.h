#pragma once

#include <string_view>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class GameBlock;
class GameCurrency;
class GameRewardTable;
class GameSkin;
class IconTemplate;

// Something the game grants or charges. GameItemManager::Parse joins it with an amount.
class GameItem final : public GameBuilderDatabaseEntry {
public:
    enum class ItemType { Currency, Resource, Skin = 3, Box };
    // With Production, an amount is that many seconds of what the town produces.
    enum class ItemCurrencyType { None, Production };
    // The slot of a recipe that a resource fills.
    enum class ItemResourceType { Body, Top };

    static void Describe(Schema<GameItem>& schema);
    void Check(ContentCheck& check) const override;

    bool IsProduction() const { return Type == ItemType::Currency && CurrencyType == ItemCurrencyType::Production; }

    ItemType Type = ItemType::Currency;
    ::IconTemplate* IconTemplate = nullptr;
    GameCurrency* Currency = nullptr;
    ItemCurrencyType CurrencyType = ItemCurrencyType::None;
    ItemResourceType ResourceType = ItemResourceType::Body;
    bool UseResourceUnlockRequirement = false;
    GameBlock* ResourceUnlockRequirementBlock = nullptr;
    GameSkin* Skin = nullptr;
    GameRewardTable* BoxRewardTable = nullptr;
};

constexpr std::string_view EnumNames(GameItem::ItemType) {
    return "Currency Resource Skin=3 Box";
}
constexpr std::string_view EnumNames(GameItem::ItemCurrencyType) {
    return "None Production";
}
constexpr std::string_view EnumNames(GameItem::ItemResourceType) {
    return "Body Top";
}
