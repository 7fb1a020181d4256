#include "minigames/zandler/GameBuilderZandlerSettings.h"

#include "engine/assets/Schema.h"

void GameBuilderZandlerSettings::Describe(Schema<GameBuilderZandlerSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}
