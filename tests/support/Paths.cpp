/*
 * Appends the path to PROJECT_ROOT; an absolute one replaces it.
 */
#include "support/Paths.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string ProjectPath(std::string_view relative) {
    return (fs::path(PROJECT_ROOT) / relative).string();
}
