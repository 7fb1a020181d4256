#pragma once

#include <string>

// Keeps other games out of a folder for as long as it lives, or the process does. It works on a read-only disk too.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Makes the folder and locks it, unless that is done. False if it cannot be made; throws if another game has it.
    bool Take(const std::string& folder);

private:
    int descriptor = -1;
};
