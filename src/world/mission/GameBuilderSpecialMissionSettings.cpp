#include "world/mission/GameBuilderSpecialMissionSettings.h"

#include "engine/assets/Schema.h"

void GameBuilderSpecialMissionSettings::Describe(Schema<GameBuilderSpecialMissionSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}
