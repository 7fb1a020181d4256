/*
 * Keeps the settings, frame rate and quit flag of the current run in variables shared by the whole
 * program. Configure replaces all three, so it comes before the folders are read. Quit only raises
 * a flag, which is read through IsQuitting.
 */
#include "engine/platform/Application.h"

#include <algorithm>

namespace Application {
namespace {

constexpr int defaultFrameRate = 60;

Settings current;
int frameRate = defaultFrameRate;
bool quitting = false;

}  // namespace

std::string_view Version() {
    return PROJECT_VERSION;
}

bool IsDev() {
    return current.dev;
}

const std::string& DataFolder() {
    return current.dataFolder;
}

const std::string& CloudFolder() {
    return current.cloudFolder;
}

int FrameRate() {
    return frameRate;
}

void SetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    frameRate = std::max(framesPerSecond, 1);
}

void Quit() {
    quitting = true;
}

bool IsQuitting() {
    return quitting;
}

void Configure(Settings settings) {
    current = std::move(settings);
    // Data folder "save" gives "save/cloud".
    if (current.cloudFolder.empty()) current.cloudFolder = current.dataFolder + "/cloud";
    frameRate = defaultFrameRate;
    quitting = false;
}

}  // namespace Application
