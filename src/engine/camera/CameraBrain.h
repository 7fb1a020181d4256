#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

class Camera;
class VirtualCamera;

// Drives the Camera on its object from the live virtual camera, and blends when that changes.
class CameraBrain final : public Component {
public:
    static void Describe(Schema<CameraBrain>& schema);
    void Check(ContentCheck& check) const override;

    // Raised every frame once a brain has placed its camera, after the late updates and before the canvas layout.
    static inline Event<CameraBrain&> OnUpdated;
    // For the engine.
    static void UpdateAll();

    Camera& Output() const;
    bool IsBlending() const { return blendElapsed < blendLength; }
    // Shows the live camera in the next frame without a blend.
    void Cut() { cuts = true; }

    float blendSeconds = 1;
    Ease blendEase = Ease::InOutSine;

private:
    struct Shot {
        Vec2 centre;
        float size = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Drive();
    void Show(VirtualCamera& live);

    Handle<VirtualCamera> shown;
    Shot output, blendStart;
    float blendElapsed = 0, blendLength = 0;
    bool cuts = true;
};
