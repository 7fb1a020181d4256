#include "world/visitors/GameBuilderPimsyPresentSettings.h"

#include "engine/assets/Schema.h"

void GameBuilderPimsyPresentSettings::Describe(Schema<GameBuilderPimsyPresentSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}
