#pragma once

class TypeRegistry;

// Adds the canvas's components, and has the canvas drawn over the world.
void RegisterCanvasTypes(TypeRegistry& types);
