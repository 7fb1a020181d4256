#pragma once

#include <memory>

#include "core/singleton/Singleton.h"
#include "services/common/LocalService.h"

class Capture;
class Template;
class Texture;

// Takes pictures of the town, saves them to the player's pictures folder, or shows them in the desktop's viewer.
class GameCaptureManager final : public Singleton<GameCaptureManager> {
public:
    static void Describe(Schema<GameCaptureManager>& schema);

    std::shared_ptr<Texture> Pick();
    // Into the album of the pictures folder, under the local time; a second picture in one second gets a suffix.
    void Save(const std::shared_ptr<Texture>& texture);
    // Written to the cache and opened in the viewer.
    void Share(const std::shared_ptr<Texture>& texture);
    void Saved(bool success, const std::string& path);

    // The file that a picture taken now would get, with the suffix it needs to be new.
    std::string NewPicturePath() const;

    static inline ServiceFaults faults;

private:
    void OnStart() override;

    std::string folderName = "Tuftwick";
    std::string shareName = "tuftwick-share";
    Template* captureTemplate = nullptr;
    Handle<Capture> capture;
};
