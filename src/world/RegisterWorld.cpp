#include "world/RegisterWorld.h"

#include "engine/assets/TypeRegistry.h"
#include "world/camera/CameraStretch.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/effects/UIPoolParticle.h"

void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<CameraStretch, GameBuilderCameraSettings>();
    types.Add<GameBuilderTimeSettings>();
    types.Add<UIPoolParticle>();
}
