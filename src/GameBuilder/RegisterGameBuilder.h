#pragma once

class TypeRegistry;

// Adds the definitions, the managers that hold them and the content rules that span them.
void RegisterGameBuilderTypes(TypeRegistry& types);
