#pragma once

#include <string>
#include <string_view>

// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    // Writes a file inside, making its folders, and returns its path.
    std::string Write(std::string_view relative, std::string_view text) const;

private:
    std::string path;
};
