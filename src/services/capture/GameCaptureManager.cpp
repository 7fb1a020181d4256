/*
 * Takes pictures with a Capture component and stores them as PNG files. Pick renders one and
 * returns its texture, which the caller passes to Save or Share. Save reads the pixels at once but
 * writes the file in a deferred answer that ends in Saved; Share writes and opens its file within
 * the call.
 */
#include "services/capture/GameCaptureManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "engine/assets/Schema.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "services/capture/Capture.h"
#include "ui/alerts/TextAlertEvents.h"

namespace {

std::string LocalStamp() {
    const std::time_t seconds = static_cast<std::time_t>(Clock::Now() / Clock::second);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // The fields have fixed widths and run from year to second, so sorting by name also sorts by
    // time. The 14 digits fit the buffer easily.
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

// Writes the picture beside its place and links it in only if the name is still free, so no picture is ever
// written over.
bool SaveNew(const Bitmap& picture, const std::filesystem::path& path) {
    // It lies in the same folder because a hard link cannot cross file systems.
    const std::string part = path.string() + ".part";
    if (!picture.SavePng(part)) return false;
    // link fails when the name exists, where a rename would replace the file. Removing the .part
    // name afterwards leaves a linked picture whole under its final name.
    const bool linked = ::link(part.c_str(), path.c_str()) == 0;
    ::unlink(part.c_str());
    return linked;
}

}  // namespace

void GameCaptureManager::Describe(Schema<GameCaptureManager>& schema) {
    schema.Field("folderName", &GameCaptureManager::folderName);
    schema.Field("shareName", &GameCaptureManager::shareName);
    schema.Required("captureTemplate", &GameCaptureManager::captureTemplate);
}

void GameCaptureManager::OnStart() {
    capture = &captureTemplate->Instantiate(&Owner()).Require<Capture>();
}

std::shared_ptr<Texture> GameCaptureManager::Pick() {
    // The component exists only from OnStart on; before that there is no picture.
    if (!capture) return nullptr;
    capture->Pick();
    return capture->GetTexture();
}

std::string GameCaptureManager::NewPicturePath() const {
    const std::filesystem::path album = std::filesystem::path(Desktop::PicturesFolder()) / folderName;
    // Read once, so the loop changes only the suffix: stamp.png, then stamp-2.png, then
    // stamp-3.png.
    const std::string stamp = LocalStamp();
    std::error_code error;
    for (int copy = 1;; ++copy) {
        const std::string name = copy == 1 ? stamp + ".png" : stamp + "-" + std::to_string(copy) + ".png";
        const std::filesystem::path path = album / name;
        // A .part file means that the name is being written, so it counts as taken. If the folder
        // cannot be examined, exists returns false, which ends the loop.
        if (!std::filesystem::exists(path, error) && !std::filesystem::exists(path.string() + ".part", error)) {
            return path.string();
        }
    }
}

void GameCaptureManager::Save(const std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    // Read now, so the deferred write carries its own pixels and does not need the texture any
    // more.
    const Bitmap picture = texture->Read();
    Run(AnswerLater(faults, [this, picture] {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(Desktop::PicturesFolder()) / folderName, error);
        // Another program may take a name meanwhile: then the next one is tried.
        for (int attempt = 0; attempt < 100 && !faults.fail; ++attempt) {
            const std::string path = NewPicturePath();
            if (SaveNew(picture, path)) return Saved(true, path);
        }
        Saved(false, {});
    }));
}

void GameCaptureManager::Saved(bool success, const std::string& path) {
    if (!success) {
        Log::Warning("The picture could not be saved to the pictures folder");
        return;
    }
    TextAlertEvents::Show(Localization::Translate("SavePath", {{"PATH", path}}));
}

void GameCaptureManager::Share(const std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    const std::filesystem::path cache = std::filesystem::path(Application::DataFolder()) / "cache";
    std::error_code error;
    std::filesystem::create_directories(cache, error);
    // Only the last part of shareName is used, which keeps the file in the cache folder: "a/b"
    // becomes "b.png". The name is the same for each share, so pictures do not pile up.
    const std::string path = (cache / (std::filesystem::path(shareName).filename().string() + ".png")).string();
    if (!texture->Read().SavePng(path)) {
        Log::Warning("The picture could not be written to {}", path);
        return;
    }
    Desktop::OpenFile(path);
}
