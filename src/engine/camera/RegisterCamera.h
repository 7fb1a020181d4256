/*
 * Declares the call that adds the camera components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);
