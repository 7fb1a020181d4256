#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

bool FolderLock::Take(const std::string& folder) {
    if (descriptor >= 0) return true;

    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return false;
    // A file system that has no locks at all is no reason not to play.
    if (flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(opened);
        throw std::runtime_error("Another game is already using the data folder " + folder + ".");
    }
    descriptor = opened;
    return true;
}
