#include "core/RegisterCore.h"

#include "core/audio/AudioSystem.h"
#include "core/audio/GameAudioManager.h"
#include "core/numbers/CustomValueManager.h"
#include "core/time/GameDailyTimer.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/TypeRegistry.h"

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<AudioSystem, GameAudioManager>();
    types.Add<CustomValueManager>();
    types.Add<GameDailyTimer, GameTimer, TimeManager>();
}
