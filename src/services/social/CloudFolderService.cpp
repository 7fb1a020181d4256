#include "services/social/CloudFolderService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace {

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// The new text goes into a file beside the old one, reaches the disk, and only then takes the old one's name.
std::string WriteBeside(const std::filesystem::path& path, std::string_view text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return "cannot make the folder: " + error.message();
    const std::filesystem::path part = path.string() + ".part";
    const int descriptor = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return std::string("cannot write beside it: ") + std::strerror(errno);
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    ::close(descriptor);
    if (!written) {
        std::filesystem::remove(part, error);
        return std::string("cannot write beside it: ") + std::strerror(writeError);
    }
    if (::rename(part.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        std::filesystem::remove(part, error);
        return std::string("cannot put it in place: ") + std::strerror(renameError);
    }
    SyncFolder(path.parent_path());
    return {};
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::string CloudFolderService::PathOf(const std::string& fileName) {
    const std::filesystem::path name = std::filesystem::path(fileName).filename();
    if (name.empty() || name == "." || name == "..") return {};
    return (std::filesystem::path(Application::CloudFolder()) / name).string();
}

void CloudFolderService::Later(std::function<void()> answer) {
    Run(AnswerLater(faults, std::move(answer)));
}

void CloudFolderService::Authenticate(std::function<void(bool success)> done) {
    Later([this, done = std::move(done)] {
        authenticated = !faults.fail && !faults.offline;
        if (!authenticated) Log::Warning("The sign-in was refused");
        done(authenticated);
    });
}

void CloudFolderService::Write(const std::string& fileName, const std::string& text,
                               std::function<void(bool success)> done) {
    Later([fileName, text, done = std::move(done)] {
        const std::string path = PathOf(fileName);
        std::string problem = path.empty() ? "it has no usable name" : faults.fail ? "the service failed" : "";
        if (problem.empty()) problem = WriteBeside(path, text);
        if (!problem.empty()) Log::Warning("The cloud save \"{}\" was not written: {}", fileName, problem);
        done(problem.empty());
    });
}

void CloudFolderService::Read(const std::string& fileName,
                              std::function<void(bool success, const std::string& text)> done) {
    Later([fileName, done = std::move(done)] {
        const std::string path = PathOf(fileName);
        std::string text, problem;
        if (path.empty()) {
            problem = "it has no usable name";
        } else if (faults.fail) {
            problem = "the service failed";
        } else if (std::ifstream file(path, std::ios::binary); !file) {
            problem = "there is none";
        } else {
            std::ostringstream contents;
            contents << file.rdbuf();
            text = contents.str();
            std::string error;
            if (text.empty()) {
                problem = "it is empty";
            } else if (!IsUtf8(text)) {
                problem = "it is no text";
            } else if (const std::optional<Data> data = Data::Parse(text, error); !data) {
                problem = "it is cut off or damaged (" + error + ")";
            } else if (!data->Is(Data::Kind::Record)) {
                problem = "it is no saved game";
            }
        }
        if (!problem.empty()) {
            Log::Warning("The cloud save \"{}\" cannot be read: {}", fileName, problem);
            return done(false, {});
        }
        done(true, text);
    });
}
