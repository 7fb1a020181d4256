/*
 * Reads a file byte for byte into a string; the error leaves out the file's name.
 */
#include "engine/base/ReadFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string ReadFile(const std::string& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("the file cannot be read");
    std::ostringstream text;
    // An empty file sets the fail bit on text, but str still returns an empty string.
    text << stream.rdbuf();
    return text.str();
}
