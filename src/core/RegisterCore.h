/*
 * Declares the step of RegisterGame() that adds the core classes.
 */
#pragma once

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& types);
