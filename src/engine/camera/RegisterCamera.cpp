/*
 * Adds the brain and the virtual camera to the registry it is given.
 */
#include "engine/camera/RegisterCamera.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraBrain, VirtualCamera>();
}
