/*
 * Checks that a file holds both documents before it stores either.
 */
#include "playtest/SavedGame.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Prefs.h"

void StoreSavedGame(const std::string& file) {
    std::ifstream text(file);
    if (!text) throw std::runtime_error("Cannot read the saved game " + file + ".");
    // Without exceptions a parse error yields a discarded value, which contains no keys, so
    // malformed JSON gets the same message as a missing document.
    const auto saved = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!saved.contains("s") || !saved.contains("sl")) {
        throw std::runtime_error(file + R"( is not a saved game of the form {"s": ..., "sl": ...}.)");
    }
    for (const char* document : {"s", "sl"}) Prefs::SetString(document, saved[document].dump());
}
