#include "world/blocks/GameBuilderBlockSettings.h"

#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"

void GameBuilderBlockSettings::Describe(Schema<GameBuilderBlockSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("ClickAudioClip", &GameBuilderBlockSettings::ClickAudioClip);
}
