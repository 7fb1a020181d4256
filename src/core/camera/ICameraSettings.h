#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class Object;

// The town's virtual cameras.
namespace CameraId {

inline constexpr int player = 0;
inline constexpr int block = 1;  // A block being built, or somebody entering its room.
inline constexpr int area = 2;   // A district that opens.
inline constexpr int intro = 3;
inline constexpr int arrival = 4;  // A new townsperson.
inline constexpr int count = 5;

}  // namespace CameraId

// The camera settings as the camera controller takes them: the commands that town code raises, and the sizes the
// cameras start from. The town's camera settings implement it and are named in the controller's content. A size is
// half the visible height in world units.
class ICameraSettings {
public:
    struct Commands {
        Event<int>& active;                        // Switch to that camera.
        Event<int, Object*, Vec3, float>& follow;  // Switch to that camera, which keeps the object in view.
        Event<float, const Curve&, float>& zoom;   // The live camera to that size, along the curve, in those seconds.
        Event<Vec3>& move;                         // The player's camera to that place.
    };
    struct Sizes {
        float min = 0;
        Vec3 startPosition;
        float start = 0;
        float intro = 0;
        float introZoomTime = 0;
    };

    virtual Commands CameraCommands() = 0;
    virtual Sizes CameraSizes() const = 0;

protected:
    ~ICameraSettings() = default;
};
