#pragma once

#include "engine/scene/Component.h"

// Moves its object by a velocity, and makes triggers notice the colliders on and below it. There is no gravity.
class Body final : public Component {
public:
    static void Describe(Schema<Body>& schema);
    void Check(ContentCheck& check) const override;

    // Pushes for the length of one physics step: call it from PhysicsUpdate.
    void AddForce(Vec2 force);

    // World units per second.
    Vec2 velocity;
    float mass = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
