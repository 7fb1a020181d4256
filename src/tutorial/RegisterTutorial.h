#pragma once

class TypeRegistry;

// Adds the tutorial's steps, pointers and bubbles, and the guide pointers.
void RegisterTutorialTypes(TypeRegistry& types);
