#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Palvex::Util {

// Where the game's store page and its small print are.
class GameSettings final : public Asset {
public:
    static void Describe(Schema<GameSettings>& schema);

    std::string androidStoreId;
    std::string iosStoreId;
    // The game's page where there is no store to open, as on the desktop: a web link or a page in the content folder.
    std::string storeURL;
    // Web links, or pages in the content folder.
    std::string termsURL;
    std::string privacyURL;
    std::string captureFolderName;
};

}  // namespace Palvex::Util

using Palvex::Util::GameSettings;
