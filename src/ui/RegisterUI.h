#pragma once

class TypeRegistry;

// Adds the popup framework, the displays and the widgets of the interface.
void RegisterUITypes(TypeRegistry& types);
