#include "minigames/monopoly/GameBuilderMonopolySettings.h"

#include "engine/assets/Schema.h"

void GameBuilderMonopolySettings::Describe(Schema<GameBuilderMonopolySettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}
