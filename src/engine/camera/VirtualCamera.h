#pragma once

#include "engine/scene/Component.h"

class Collider;

// A shot: a place (its object's position) and a size. The CameraBrain shows the one that was enabled last.
class VirtualCamera final : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    // The one enabled last, or null.
    static VirtualCamera* Live();

    // Jumps to the followed object in the next frame, without damping, as it does after being enabled.
    void Snap() { snaps = true; }
    // For the brain: moves on by that time, for a picture that many times as wide as high.
    void Advance(float seconds, float aspect);

    // What it keeps in the middle, if anything. Only x and y follow.
    Handle<Object> follow;
    Vec3 offset;
    // Per axis, the seconds it takes to all but catch up; 0 follows rigidly.
    Vec2 damping;
    // Half the visible height, in world units.
    float size = 5;
    // The picture stays inside this collider's bounds, or centred on them where it is larger.
    Handle<Collider> confiner;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool snaps = true;
};
