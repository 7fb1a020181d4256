#include "world/offline/GameBuilderOfflineRewardSettings.h"

#include "engine/assets/Schema.h"

void GameBuilderOfflineRewardSettings::Describe(Schema<GameBuilderOfflineRewardSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}
