/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);
