#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string ProjectPath(std::string_view relative) {
    return (fs::path(PROJECT_ROOT) / relative).string();
}

TempFolder::TempFolder() : path((fs::temp_directory_path() / "tuftwick-test-XXXXXX").string()) {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view relative, std::string_view text) const {
    const fs::path file = fs::path(path) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}
