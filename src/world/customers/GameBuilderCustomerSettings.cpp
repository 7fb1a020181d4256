#include "world/customers/GameBuilderCustomerSettings.h"

#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Schema.h"

void GameBuilderCustomerSettings::Describe(Schema<GameBuilderCustomerSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("AdCount", &GameBuilderCustomerSettings::AdCount);
    schema.Required("AdUnitTemplate", &GameBuilderCustomerSettings::AdUnitTemplate);
}

int GameBuilderCustomerSettings::RemainAdCount() const {
    return AdCount - UserManager::Instance->GetCustomerSetting().adCount;
}

bool GameBuilderCustomerSettings::UseAdCount() const {
    if (!HasAdCount()) return false;
    UserManager::Instance->UseCustomerSettingAdCount();
    return true;
}
