/*
 * Passes the pinch difference on to the camera controller, scaled by frame time, as a size change.
 */
#include "core/camera/VCameraZoomMoveBehaviour.h"

#include "core/camera/VCameraController.h"
#include "engine/base/Time.h"

// The difference acts as a speed: 50 over a frame of 0.02 seconds adds 1 to the size, and a
// negative one shrinks it.
void VCameraZoomMoveBehaviour::ZoomMove(float deltaMagnitudeDiff) {
    VCameraController& controller = *VCameraController::Instance;
    controller.SetOrthographicSize(controller.OrthographicSize() + Time::Delta() * deltaMagnitudeDiff);
}
