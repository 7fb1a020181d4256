#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game asks of the desktop around it.
namespace Desktop {

// Shows an http, https, mailto or market link in the player's browser. Anything else is refused with a warning.
void OpenLink(std::string_view link);
// Shows a file (a picture, or a page from Assets::FilePath) in the desktop's default viewer.
void OpenFile(const std::string& file);
void CopyToClipboard(const std::string& text);

// The player's pictures folder. It may not exist yet.
std::string PicturesFolder();
// The system's language as two letters: "en", "ko".
std::string Language();
// Whether the machine is on any network. Nothing is sent to find out.
bool IsOnline();

// A desktop for scripts and tests, which only notes what it is asked.
struct Simulation {
    std::string picturesFolder;
    std::string language = "en";
    bool online = true;
    std::vector<std::string> opened;
    std::string clipboard;
};

// Leaves the real desktop alone from now on.
void Simulate(Simulation simulation);
// The simulation in use; throws if there is none.
Simulation& Simulated();

}  // namespace Desktop
