/*
 * Declares the one call that registers and connects the world's types.
 */
#pragma once

class TypeRegistry;

void RegisterWorldTypes(TypeRegistry& types);
