/*
 * Opens links and files, fills the clipboard and reads the pictures folder, language and network
 * state from the system. Once Simulate has been called, these use the simulation instead: requests
 * are noted there and answers come from it. Links and files are still checked first, so a
 * simulated run refuses the same ones.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/base/Log.h"

namespace Desktop {
namespace {

std::optional<Simulation> simulated;

std::string Environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value ? value : fallback;
}

std::string FileLink(const std::string& file) {
    std::string link = "file://";
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        const bool plain = std::isalnum(byte) || std::string_view("/-._~").find(byte) != std::string_view::npos;
        link += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return link;
}

// SDL hands the link to the desktop's opener as one argument; no shell sees it.
void Show(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) Log::Warning("Cannot open {}: {}", link, SDL_GetError());
}

}  // namespace

void OpenLink(std::string_view link) {
    constexpr std::string_view schemes[] = {"https://", "http://", "mailto:", "market://"};
    if (std::ranges::none_of(schemes, [&](std::string_view scheme) { return link.starts_with(scheme); })) {
        Log::Warning("\"{}\" is not a link that can be opened", link);
    } else if (simulated) {
        simulated->opened.emplace_back(link);
    } else {
        Show(std::string(link));
    }
}

void OpenFile(const std::string& file) {
    std::error_code error;
    // With an error code, a path that cannot be looked up counts as missing instead of throwing.
    if (!std::filesystem::exists(file, error)) {
        Log::Warning("There is no file \"{}\" to open", file);
    } else if (simulated) {
        simulated->opened.push_back(file);
    } else {
        Show(FileLink(file));
    }
}

void CopyToClipboard(const std::string& text) {
    if (simulated) {
        simulated->clipboard = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
    }
}

std::string PicturesFolder() {
    if (simulated) return simulated->picturesFolder;

    constexpr std::string_view setting = "XDG_PICTURES_DIR=\"", homeMark = "$HOME";
    const std::string home = Environment("HOME", ".");
    std::ifstream userFolders(Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(setting)) continue;
        // With home "/h", the line XDG_PICTURES_DIR="$HOME/Art" gives $HOME/Art between the quotes
        // and then "/h/Art".
        const std::string folder = line.substr(setting.size(), line.rfind('"') - setting.size());
        return folder.starts_with(homeMark) ? home + folder.substr(homeMark.size()) : folder;
    }
    // Also reached when the settings file is missing or does not name the folder.
    return home + "/Pictures";
}

std::string Language() {
    if (simulated) return simulated->language;

    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The first entry is the most preferred, copied into a string before the list is freed.
    const std::string language = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    // A three-letter code such as "fil" falls back to English, as does no answer.
    return language.size() == 2 ? language : "en";
}

bool IsOnline() {
    if (simulated) return simulated->online;

    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool online = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Holds for an interface that is running and is not the loopback, which runs even without
        // a network.
        online |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return online;
}

void Simulate(Simulation simulation) {
    simulated = std::move(simulation);
}

Simulation& Simulated() {
    // Throws std::bad_optional_access before Simulate has been called.
    return simulated.value();
}

}  // namespace Desktop
