/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it and
 * deletes it all at the end.
 */
#include "engine/base/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path((fs::temp_directory_path() / "tuftwick-XXXXXX").string()) {
    // mkdtemp replaces the six X's in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code selects the overload that reports failure without throwing, as a destructor
    // must not throw.
    fs::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view relative, std::string_view text) const {
    const fs::path file = fs::path(path) / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}
