/*
 * Moves its object by the velocity every frame, while Physics keeps it listed from enable to
 * disable so that triggers can find its colliders.
 */
#include "engine/physics/Body.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"

void Body::Describe(Schema<Body>& schema) {
    schema.Field("velocity", &Body::velocity);
    schema.Field("mass", &Body::mass);
}

void Body::Check(ContentCheck& check) const {
    check.Require(mass > 0, "mass", "must be positive");
}

// Needs a mass other than zero: force 6 on mass 2 adds 3 times the step length to the velocity.
void Body::AddForce(Vec2 force) {
    velocity += force / mass * Time::physicsStep;
}

void Body::OnEnable() {
    Physics::Add(*this);
}

void Body::OnDisable() {
    Physics::Remove(*this);
}

// Each frame rather than each physics step, which would stutter against the frame rate.
void Body::Update() {
    if (velocity != Vec2(0)) Owner().SetPosition(Vec2(Owner().Position()) + velocity * Time::Delta());
}
