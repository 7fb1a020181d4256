/*
 * Loads and checks currency records, and ties each one to its saved wallet by ID. Entry reaches
 * the wallet through a cache that Init and Reset empty. Init does so before it raises
 * OnCurrencyInited, so that a listener who calls Entry gets the loaded progress and not a stale
 * record.
 */
#include "GameBuilder/items/GameCurrency.h"

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameCurrency::Describe(Schema<GameCurrency>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("StartValue", &GameCurrency::StartValue);
    schema.Field("UseCustomValue", &GameCurrency::UseCustomValue);
    schema.Field("IconTemplate", &GameCurrency::IconTemplate);
    schema.Field("ProductionPerSecStat", &GameCurrency::ProductionPerSecStat);
}

void GameCurrency::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::Amount(check, "StartValue", StartValue);
}

void GameCurrency::Init() const {
    entry.Forget();
    OnCurrencyInited.Raise();
}

const CurrencyEntry& GameCurrency::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetCurrency(ID); });
}

// Without UseCustomValue the text comes back unchanged, so this only affects display and never the
// stored amount.
std::string GameCurrency::Print(const std::string& value) const {
    return UseCustomValue ? CustomValueManager::Instance->Parse(value) : value;
}
