#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Application.h"

// One run of the game, from opening the store to closing it. The window and the script driver differ only in where
// the input and the time come from, and in whether they draw.
class Session {
public:
    // Reads and checks all content (empty: the shipped folder). Throws with every error, one to a line.
    static void LoadContent(const std::string& folder, const std::string& overlay = {});

    // Opens the store; throws if that is refused.
    explicit Session(Application::Settings settings);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // An orderly quit.
    ~Session();

    // Enters the first scene; throws if there is none of that name.
    void Start(std::string_view scene);
    // Runs one frame, and quits after it if the game has asked to.
    void Frame(float realSeconds, void (*draw)() = nullptr);
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    void Quit();
    bool HasQuit() const { return hasQuit; }

private:
    bool paused = false;
    bool hasQuit = false;
};
