/*
 * Declares the one call that registers the navigation component types.
 */
#pragma once

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);
