#pragma once

class TypeRegistry;

// Adds the developer tools.
void RegisterDevtoolsTypes(TypeRegistry& types);
