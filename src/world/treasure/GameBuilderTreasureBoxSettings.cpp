#include "world/treasure/GameBuilderTreasureBoxSettings.h"

#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Schema.h"

void GameBuilderTreasureBoxSettings::Describe(Schema<GameBuilderTreasureBoxSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}

const TreasureBoxEntry& GameBuilderTreasureBoxSettings::Entry() const {
    if (!entry) entry = &UserManager::Instance->GetTreasureBox();
    return *entry;
}
