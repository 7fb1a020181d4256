/*
 * Holds the shared rules for items and amounts written in content, reporting through the
 * ContentCheck it is given. Reward does the basic test of item and amount; ScaledReward and Cost
 * run it first and then refuse some item types of their own.
 */
#include "GameBuilder/database/ContentRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>

#include "GameBuilder/items/GameItem.h"
#include "engine/assets/ContentCheck.h"

// Signs, spaces and decimal points fail, so "-5" and "1.5" are refused while "007" passes. Length
// is not limited.
bool ContentRules::IsAmount(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void ContentRules::Amount(const ContentCheck& check, std::string_view field, std::string_view amount) {
    check.Require(IsAmount(amount), field, fmt::format("\"{}\" is no whole number of digits", amount));
}

void ContentRules::Needs(const ContentCheck& check, bool used, std::string_view field, const void* value) {
    if (used) check.Require(value != nullptr, field, "it must be given");
}

void ContentRules::Reward(const ContentCheck& check, std::string_view field, const GameItem* item,
                          std::string_view amount) {
    if (!check.Require(item != nullptr, field, "an item must be given")) return;
    const std::string amountField = std::string(field) + " amount";
    switch (item->Type) {
        // A currency amount may have any number of digits, while a resource count must also fit an
        // int.
        case GameItem::ItemType::Currency: Amount(check, amountField, amount); break;
        case GameItem::ItemType::Resource: {
            int value = 0;
            const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), value);
            // Both tests are needed: from_chars alone would take "-5", and IsAmount alone would
            // take a number too large for an int.
            check.Require(IsAmount(amount) && error == std::errc() && end == amount.data() + amount.size(), amountField,
                          fmt::format("\"{}\" is no count of an ingredient", amount));
            break;
        }
        // For other item types the amount text is not looked at.
        default: break;
    }
}

void ContentRules::ScaledReward(const ContentCheck& check, std::string_view field, const GameItem* item,
                                std::string_view amount) {
    Reward(check, field, item, amount);
    // Reward returns here even after reporting a missing item, so the pointer is tested again.
    if (item && (item->Type == GameItem::ItemType::Skin || item->Type == GameItem::ItemType::Box)) {
        check.Error(field, "a skin or a box granted here would give nothing, as the grant is multiplied");
    }
}

void ContentRules::Cost(const ContentCheck& check, std::string_view field, const GameItem* item,
                        std::string_view amount) {
    Reward(check, field, item, amount);
    if (item && item->IsProduction()) check.Error(field, "production time cannot be paid");
}
