#include "world/visitors/GameBuilderIdolYarrelSettings.h"

#include "engine/assets/Schema.h"

void GameBuilderIdolYarrelSettings::Describe(Schema<GameBuilderIdolYarrelSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}
