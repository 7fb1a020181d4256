/*
 * Finds the folders the game uses by default, by asking SDL for the program's own path and for the
 * user's data path.
 */
#include "engine/platform/Folders.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Folders {
namespace {

// Takes over a folder's name from SDL.
fs::path Adopt(char* folder) {
    if (!folder) throw std::runtime_error(std::string("Cannot find the game's folders: ") + SDL_GetError() + ".");
    const fs::path path(folder);
    SDL_free(folder);
    // SDL ends these paths with a separator, and this takes it off: /opt/game/ becomes /opt/game.
    return path.parent_path();
}

}  // namespace

std::string ShippedContent() {
    const fs::path program = Adopt(SDL_GetBasePath());
    for (const char* place : {"content", INSTALLED_CONTENT}) {
        // An absolute INSTALLED_CONTENT replaces the program's path in this join instead of
        // extending it.
        if (fs::is_directory(program / place)) return fs::canonical(program / place);
    }
    throw std::runtime_error("There is no content folder for the program in " + program.string() +
                             "; name one with --content.");
}

std::string UserData() {
    return Adopt(SDL_GetPrefPath("", "tuftwick"));
}

}  // namespace Folders
