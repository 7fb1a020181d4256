/*
 * Declares the single entry point that adds the service types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterServicesTypes(TypeRegistry& types);
