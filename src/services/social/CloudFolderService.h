#pragma once

#include <functional>
#include <string>

#include "core/singleton/Singleton.h"
#include "services/common/LocalService.h"

// Sign-in and saved games on the desktop: the player is who is at the machine, and a saved game is a file in the
// cloud folder, which the player may keep in sync between machines. A file is written beside the old one and renamed
// over it, so that a failure at any point leaves the earlier file whole.
class CloudFolderService final : public Singleton<CloudFolderService> {
public:
    // Each answers on a later frame.
    void Authenticate(std::function<void(bool success)> done);
    void SignOut() { authenticated = false; }
    bool IsAuthenticated() const { return authenticated; }
    void Write(const std::string& fileName, const std::string& text, std::function<void(bool success)> done);
    // A file that is missing, empty, no UTF-8 or no JSON object reads as a failure.
    void Read(const std::string& fileName, std::function<void(bool success, const std::string& text)> done);

    // The file that a name stands for: only its last part counts, so no name leads out of the folder.
    static std::string PathOf(const std::string& fileName);

    static inline ServiceFaults faults;

private:
    void Later(std::function<void()> answer);

    bool authenticated = false;
};
