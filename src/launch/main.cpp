/*
 * Reads the command line, registers the types, loads the content and then, unless only a check was
 * asked for, plays the game. A standard exception from any of these steps is printed to stderr and
 * turned into exit code 1.
 */
#include <fmt/core.h>

#include <random>

#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Session.h"
#include "engine/platform/Window.h"
#include "launch/FirstScene.h"
#include "launch/RegisterGame.h"

namespace {

void Play(LaunchOptions launch, bool fullscreen) {
    // A folder given in the launch options wins over the user's default one.
    if (launch.settings.dataFolder.empty()) launch.settings.dataFolder = Folders::UserData();
    Random::Seed(std::random_device()());

    // The session ends first: its objects may hold textures of the window's.
    std::optional<Window> window;
    Session session(launch.settings);
    // Locals are destroyed in reverse order of declaration, so the window, declared above but
    // opened only here, outlives the session.
    window.emplace("Tuftwick", launch.width, launch.height, fullscreen);
    window->SetIcon(Assets::FilePath("Engine/icon.svg"));

    MainLoop loop(session, Clock::ReadMachine());
    session.Start(firstScene);
    loop.Run(*window);
}

}  // namespace

int main(int count, char** arguments) try {
    LaunchOptions launch;
    bool fullscreen = false;
    bool checkContent = false;
    CommandLine commandLine("tuftwick", "Tuftwick, a meadow village that spins its spare fluff into wigs.", launch);
    commandLine.Flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.Flag("--check-content", checkContent, "List what is wrong with the content, and open no window");
    // A false answer ends the program with success before anything is registered or loaded.
    if (!commandLine.Parse(count, arguments)) return 0;

    // A content check runs no main loop, so it does without the loop's signal handling.
    if (!checkContent) MainLoop::CatchSignals();
    // Must precede LoadContent, which needs the types to be known.
    RegisterGame();
    Session::LoadContent(launch.contentFolder);
    if (!checkContent) Play(launch, fullscreen);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tuftwick: {}\n", error.what());
    return 1;
}
