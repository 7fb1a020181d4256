#include "world/hair/GameBuilderHairSettings.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "engine/assets/Schema.h"

void GameBuilderHairSettings::Describe(Schema<GameBuilderHairSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
}

void GameBuilderHairSettings::Init() {
    for (GameHair* hair : GameDatabase::Instance->Hairs()) {
        hair->OnHairUpgraded.Subscribe(this, &GameBuilderHairSettings::HairUpgraded);
        hair->OnHairProduced.Subscribe(this, &GameBuilderHairSettings::HairProduced);
        hair->OnHairSold.Subscribe(this, &GameBuilderHairSettings::HairSold);
    }
}
