#pragma once

#include <string>
#include <string_view>

// Replaces the whole of a file in one step, making its folders: the text goes into a file beside it, reaches the disk,
// and only then takes the file's name, so that a crash, a power cut or a full disk leaves the old file whole. Returns
// what went wrong, or an empty string.
[[nodiscard]] std::string WriteFile(const std::string& file, std::string_view text);

// The last step of that, for a file made by other means: gives the finished `draft`, which lies beside `file`, that
// name for good, also across a power cut. Returns what went wrong, or an empty string; the draft is then gone.
[[nodiscard]] std::string PutInPlace(const std::string& draft, const std::string& file);
