#pragma once

#include "core/settings/GameSettings.h"
#include "core/singleton/Singleton.h"

namespace Palvex::Util {

// Sets the frame rate and opens the links of the GameSettings.
class PalvexManager final : public Singleton<PalvexManager> {
public:
    static void Describe(Schema<PalvexManager>& schema);

    void OpenStore() const;
    void OpenTerms() const;
    void OpenPrivacy() const;
    const std::string& CaptureFolderName() const { return gameSettings->captureFolderName; }

private:
    void OnCreate() override;

    GameSettings* gameSettings = nullptr;
};

}  // namespace Palvex::Util

using Palvex::Util::PalvexManager;
