#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

// Moves its object along a cubic curve in its parent's space, once per enabling, and then switches itself off.
class BezierTransform final : public Component {
public:
    static void Describe(Schema<BezierTransform>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { run.Stop(); }
    void PhysicsUpdate() override { Place(); }
    Routine Play();
    void Place();

    Vec3 p1, p2, p3, p4;
    bool playOnAwake = true;
    // Turns the object's x axis along the curve.
    bool autoLookAt = true;
    float duration = 2.5f;
    // From the share of the time gone to the place on the curve.
    Curve animationCurve = Curve::Between(0, 1);

    float value = 0;
    RoutineSlot run;
};
