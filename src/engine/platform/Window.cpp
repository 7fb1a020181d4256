/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into calls on Input, Screen
 * and Application, and shows the drawn frames. Video sets its hints before SDL's video starts,
 * because the choice of driver is made then. Positions pass through ToScreen, as SDL counts from
 * the top left and Screen from the bottom left. MainLoop polls the events at the start of a turn
 * and hands Present to the session as its drawing step.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"

namespace {

constexpr int smallestWidth = 480, smallestHeight = 270;
constexpr int iconSize = 128;
constexpr int waitMilliseconds = 200;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

void SetHints() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A touch would otherwise arrive twice, through HandleFinger and as a made-up mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The game is made to be left open in a corner: it should be a good neighbour.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) {
    // On a screen of 1280 by 720, the share (0.25, 0.25) is the pixel (320, 540).
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

// The mouse is reported in the window's own units, which on a dense display are several pixels each.
Vec2 ToScreen(SDL_Window* window, int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In a window of 640 by 360 units, the mouse at (160, 90) has the share (0.25, 0.25), however
    // many pixels there are. The lower bound of 1 avoids a division by zero.
    return ToScreen(Vec2(x, y) / glm::max(Vec2(width, height), Vec2(1)));
}

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
    // SDL names these two Return and Keypad Enter, so they are matched before the lookup by name.
    if (symbol.sym == SDLK_RETURN || symbol.sym == SDLK_KP_ENTER) return Key::Enter;
    return Input::KeyNamed(SDL_GetKeyName(symbol.sym));
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as shares already; a moving finger counts as down.
    Input::SendTouch(static_cast<int>(finger.fingerId), finger.type != SDL_FINGERUP, ToScreen({finger.x, finger.y}));
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    const bool driverWasChosen = SDL_getenv("SDL_VIDEODRIVER") && *SDL_getenv("SDL_VIDEODRIVER");
    // The override priority matters when the variable exists but is empty: at normal priority, SDL
    // would let the variable win.
    if (!driverWasChosen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
    SetHints();
    Gpu::PrepareDriver();
    if (!driverWasChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("There is no display to open a window on.");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, int width, int height, bool fullscreen)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL applies these attributes to what is created after them, so they come before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // The context is also null when no window was made, so this one check covers both failures.
    if (!context) Fail("The game needs OpenGL ES 3, which this display does not offer");

    // A window asked for at 320 wide gets 320 as its minimum instead of being forced up to 480.
    SDL_SetWindowMinimumSize(window.get(), std::min(width, smallestWidth), std::min(height, smallestHeight));
    SDL_GL_SetSwapInterval(1);
    // Nothing is typed in the game, and an input method would swallow its keys.
    SDL_StopTextInput();
    UpdateSize();
    Mixer::Open();
}

Window::~Window() {
    Mixer::Close();
    // Runs while the context still exists: members are destroyed after this body.
    Rendering::Shutdown();
}

void Window::SetIcon(const std::string& file) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return;
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, iconSize, iconSize)) {
        SDL_SetWindowIcon(window.get(), icon);
        SDL_FreeSurface(icon);
    }
    // The SVG loader leaves the source open, whether it succeeds or not.
    SDL_RWclose(source);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    minimised = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::WaitForEvent() {
    // Given no event to fill in, SDL leaves what arrives in the queue for PollEvents. The timeout
    // lets MainLoop look at its signal flag about five times a second while paused.
    SDL_WaitEventTimeout(nullptr, waitMilliseconds);
}

void Window::Present() {
    Rendering::DrawFrame();
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
            break;
        case SDL_MOUSEMOTION: Input::SendPointerMove(ToScreen(window.get(), event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::SendPointerButton(event.button.state, ToScreen(window.get(), event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: Input::SendWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym)) Input::SendKey(*key, event.key.state);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    }
}

void Window::UpdateSize() {
    int width = 0, height = 0;
    // Asks for real pixels, which Screen counts in, and not for the window's own units.
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    Screen::Resize(width, height);
}
