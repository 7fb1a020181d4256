/*
 * Adds the body and the two collider shapes; Collider itself is abstract and cannot be created.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Body, BoxCollider, PolygonCollider>();
}
