/*
 * Ties the engine and the preference store into one run of the game. LoadContent has to come
 * before Start, which looks the scene up among the loaded assets. Once hasQuit is set, Frame,
 * SetPaused and Quit do nothing more.
 */
#include "engine/platform/Session.h"

#include <fmt/format.h>

#include <csignal>
#include <filesystem>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"

void Session::LoadContent(const std::string& folder, const std::string& overlay) {
    const std::string content = folder.empty() ? Folders::ShippedContent() : folder;
    if (!std::filesystem::is_directory(content)) {
        throw std::runtime_error(fmt::format("There is no content folder {}.", content));
    }
    // Not the content's fault, and nothing can be measured or drawn without it.
    if (!Font::IsInstalled())
        throw std::runtime_error(fmt::format("The font {} is missing; install fonts-nanum.", Font::file));
    Assets::Open(overlay.empty() ? std::vector{content} : std::vector{content, overlay});
    const std::vector<std::string> errors = Assets::LoadAll();
    if (errors.size() == 1) throw std::runtime_error(fmt::format("The content has an error: {}", errors.front()));
    if (!errors.empty()) throw std::runtime_error(fmt::format("The content has errors:\n{}", fmt::join(errors, "\n")));
}

Session::Session(Application::Settings settings) {
    // A limit on file sizes is then one more full disk, not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    Application::Configure(std::move(settings));
    Prefs::Open(Application::DataFolder());
}

Session::~Session() {
    // The store closes last, so that anything written to it while the engine quits or resets can
    // still be saved.
    Quit();
    Engine::Reset();
    Prefs::Close();
}

void Session::Start(std::string_view scene) {
    if (!Assets::Find<Template>(fmt::format("Scenes/{}", scene))) {
        throw std::runtime_error(fmt::format("The content has no scene \"{}\".", scene));
    }
    Scenes::Load(scene);
    Scenes::ChangeIfDue();
}

void Session::Frame(float realSeconds, void (*draw)()) {
    if (hasQuit) return;
    Engine::Simulate(realSeconds);
    if (draw) draw();
    Engine::FinishFrame();
    // Comes after the frame's work, so that changes made together are submitted together.
    Prefs::EndFrame(realSeconds);
    if (Application::IsQuitting()) Quit();
}

void Session::SetPaused(bool pause) {
    if (hasQuit || std::exchange(paused, pause) == pause) return;
    Audio::SetSuspended(paused);
    Engine::SetPaused(paused);
    // MainLoop runs no frames while paused, so Prefs::EndFrame would not come round to save the
    // changes.
    if (paused) Prefs::Flush();
}

void Session::Quit() {
    // The flag is set first, so the engine quits once even though the destructor calls this again.
    if (!std::exchange(hasQuit, true)) Engine::Quit();
}
