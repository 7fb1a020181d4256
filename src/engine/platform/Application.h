#pragma once

#include <string>
#include <string_view>

// The running program: how it was started and when it ends.
namespace Application {

struct Settings {
    std::string dataFolder;
    std::string cloudFolder;  // Empty: inside the data folder.
    bool dev = false;
};

// "1.0.0".
std::string_view Version();
// Whether it was started with --dev.
bool IsDev();
// Where the store and the game's other files live.
const std::string& DataFolder();
// The folder that stands for the cloud. It may not exist yet.
const std::string& CloudFolder();

// The most frames a second that the window shows.
int FrameRate();
void SetFrameRate(int framesPerSecond);

// Quits in good order when this frame has ended.
void Quit();
bool IsQuitting();

// For the engine and tests: begins a run.
void Configure(Settings settings);

}  // namespace Application
