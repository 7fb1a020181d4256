#pragma once

class TypeRegistry;

// Adds the whack-a-mole and dice-board games.
void RegisterMinigamesTypes(TypeRegistry& types);
