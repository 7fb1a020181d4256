/*
 * Declares the one call that registers the physics component types.
 */
#pragma once

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);
