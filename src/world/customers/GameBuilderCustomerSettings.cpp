/*
 * Works out how many ad rewards are left by setting the authored allowance against the count in
 * the user's record. Only the limit lives here; spending goes through UserManager.
 */
#include "world/customers/GameBuilderCustomerSettings.h"

#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Schema.h"

void GameBuilderCustomerSettings::Describe(Schema<GameBuilderCustomerSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("AdCount", &GameBuilderCustomerSettings::AdCount);
    schema.Required("AdUnitTemplate", &GameBuilderCustomerSettings::AdUnitTemplate);
}

const CustomerSettingEntry& GameBuilderCustomerSettings::Entry() const {
    return UserManager::Instance->GetCustomerSetting();
}

// With an allowance of 5 and 3 used, 2 remain. A count above the allowance gives a negative
// number, which HasAdCount takes as none left.
int GameBuilderCustomerSettings::RemainAdCount() const {
    return AdCount - Entry().adCount;
}

bool GameBuilderCustomerSettings::UseAdCount() const {
    if (!HasAdCount()) return false;
    UserManager::Instance->UseCustomerSettingAdCount();
    return true;
}
