#pragma once

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

// The game's window with its OpenGL context, and the sound device. It feeds Screen and Input.
class Window {
public:
    // Throws one sentence if there is no display or no OpenGL ES 3.
    Window(const std::string& title, int width, int height, bool fullscreen);
    ~Window();

    // From an SVG file.
    void SetIcon(const std::string& file);
    // Takes in what has happened. Closing the window asks the Application to quit.
    void PollEvents();
    // Sleeps until something happens, or a moment has passed.
    void WaitForEvent();
    bool IsMinimised() const { return minimised; }
    // Draws a frame into the current window and shows it.
    static void Present();

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void UpdateSize();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool minimised = false;
};
