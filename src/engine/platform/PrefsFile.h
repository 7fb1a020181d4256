#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/Prefs.h"

using PrefValues = std::map<std::string, PrefValue, std::less<>>;
// No value: the key was deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// A preference store as an SQLite file. Each change is all or nothing, and on the disk when it returns. Every failure
// is thrown.
namespace PrefsFile {

// The file itself is no good, as opposed to a disk that fails or a file that is out of reach.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool Exists(const std::string& file);
PrefValues Read(const std::string& file);
void Update(const std::string& file, const PrefChanges& changes);
// Puts a new file in the place of whatever is there.
void Replace(const std::string& file, const PrefValues& values);
// Keeps the file under a new name beside it, ready for Replace, and returns that name.
std::string SetAside(const std::string& file);

}  // namespace PrefsFile
