#include "minigames/RegisterMinigames.h"

#include "engine/assets/TypeRegistry.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"

void RegisterMinigamesTypes(TypeRegistry& types) {
    types.Add<GameBuilderMonopolySettings, GameBuilderZandlerSettings>();
}
