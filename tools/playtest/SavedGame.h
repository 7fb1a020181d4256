#pragma once

#include <string>

// Puts the two documents of a saved game in its cloud form, {"s": ..., "sl": ...}, into the preference store.
// Throws, and stores nothing, if the file is not one.
void StoreSavedGame(const std::string& file);
