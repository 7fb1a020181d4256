/*
 * Plays the part of a cloud service with files in one folder. Authenticate, Write and Read each
 * pass their work to Later, which runs it on this component after the frames set in faults, so the
 * file is touched when the answer is due and not when the call is made. Write and Read gather a
 * problem text, and an empty one means success. The callbacks are called without a check, so they
 * must not be empty.
 */
#include "services/social/CloudFolderService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Data.h"
#include "engine/base/Log.h"
#include "engine/base/WriteFile.h"
#include "engine/platform/Application.h"

namespace {

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length of the sequence. 0xC3 0xA9 has a lead of
        // binary 110 and so takes two bytes, and the second must begin with binary 10.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        // A sequence cut off by the end of the text fails here, before the loop below could read
        // past it.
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
    // "saves/a.json" becomes "a.json". A name that ends in a slash has no last part and gives an
    // empty path, which Write and Read report as a failure.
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
        // WriteFile returns the reason for a failure, or an empty text when the file was written.
        if (problem.empty()) problem = WriteFile(path, text);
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
