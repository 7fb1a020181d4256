#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

namespace Palvex::Util {

// Fades a picture as the camera's size passes a threshold: to the curve's first key when zoomed in, to its second when
// zoomed out.
class AlphaZoomMoveBehaviour final : public Component {
public:
    static void Describe(Schema<AlphaZoomMoveBehaviour>& schema);
    void Check(ContentCheck& check) const override;

    // Computes the threshold anew and fades to the side of it that the camera is on.
    void ZoomMove();

private:
    void OnStart() override { ZoomMove(); }
    void Update() override;
    void StartFade();
    Routine Fade(bool zoomedOut);

    Curve animationCurve;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<SpriteRenderer> spriteShapeRenderer;
    // Where the threshold lies between the start size (0) and the largest (1).
    float alphaRange = 0;

    float alphaZoomSize = 0;
    float currentZoomSize = 0;
    float time = 0;
    RoutineSlot fade;
};

}  // namespace Palvex::Util

using Palvex::Util::AlphaZoomMoveBehaviour;
