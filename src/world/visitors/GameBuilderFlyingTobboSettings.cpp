#include "world/visitors/GameBuilderFlyingTobboSettings.h"

#include "engine/assets/Schema.h"

void GameBuilderFlyingTobboSettings::Describe(Schema<GameBuilderFlyingTobboSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}
