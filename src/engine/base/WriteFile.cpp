/*
 * Puts text on disk through a draft that has the target's name with ".part" added. The draft is
 * written, flushed and closed, then renamed over the target, and last the folder is flushed.
 * Errors travel back as text, and a failure once the draft is open deletes it, so the target is
 * either the old file or the new one.
 */
#include "engine/base/WriteFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string Problem(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        // One call may take only part of the text; the rest goes round again, as does a call that
        // a signal interrupted.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename reaches the disk with its folder.
void SyncFolderOf(const std::string& file) {
    // A bare name such as "a.txt" has an empty parent path, which cannot be opened; made absolute,
    // it leads to the working folder.
    const int folder = ::open(fs::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

std::string WriteFile(const std::string& file, std::string_view text) {
    std::error_code error;
    const fs::path folder = fs::path(file).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return "cannot make the folder: " + error.message();

    const std::string draft = file + ".part";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return Problem("cannot write beside it", errno);
    // A full disk may show only when the data is flushed, or only when the file is closed.
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // Kept now, because close and unlink may overwrite errno.
    const int writeError = errno;
    // The close stands first in the test so that it also runs when the writing failed.
    if (::close(descriptor) != 0 || !written) {
        const int closeError = errno;
        ::unlink(draft.c_str());
        return Problem("cannot write beside it", written ? closeError : writeError);
    }
    return PutInPlace(draft, file);
}

std::string PutInPlace(const std::string& draft, const std::string& file) {
    if (::rename(draft.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(draft.c_str());
        return Problem("cannot put it in place", renameError);
    }
    SyncFolderOf(file);
    return {};
}
