#pragma once

#include <string>

// The whole of a file. Throws if it cannot be opened.
std::string ReadFile(const std::string& file);
