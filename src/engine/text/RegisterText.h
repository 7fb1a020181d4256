/*
 * Declares the call that adds the text types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterTextTypes(TypeRegistry& types);
