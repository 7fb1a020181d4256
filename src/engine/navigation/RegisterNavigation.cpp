/*
 * Adds the component types for the walkable floor and its agents to a registry.
 */
#include "engine/navigation/RegisterNavigation.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavigationSurface, NavigationAgent>();
}
