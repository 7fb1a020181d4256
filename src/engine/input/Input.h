#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

// clang-format off
enum class Key {
    Escape, Enter, Space, Tab, Backspace, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

constexpr std::string_view EnumNames(Key) {
    return "Escape Enter Space Tab Backspace Left Right Up Down A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
           "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12";
}

// A finger on the screen.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  // Since the last frame.
};

// What the player does in this frame. Positions are screen pixels from the bottom left. However quick a click is, its
// press and its release fall in different frames, each at its own position.
namespace Input {

// The pointer is the mouse with its left button, or the first finger. Pressed and Released hold for one frame; Held
// includes the frame of the press and not that of the release.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
Vec2 PointerPosition();
// How far the pointer moved since the last frame; zero in the frame of a press.
Vec2 PointerDelta();
// Notches turned in this frame; away from the player is positive.
float Wheel();
// The fingers that are down, oldest first. The mouse is never one of them.
const std::vector<Touch>& Touches();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
// The key of that name in any case ("escape", "F1").
std::optional<Key> KeyNamed(std::string_view name);

// For the window, scripts and tests: what is sent takes effect in order, from the next frame on.
void SendPointerMove(Vec2 position);
void SendPointerButton(bool down, Vec2 position);
void SendWheel(float notches);
void SendKey(Key key, bool down);
// A finger comes down or moves (`down`), or is lifted.
void SendTouch(int id, bool down, Vec2 position);

// For the engine: takes in what was sent.
void BeginFrame();
void Reset();

}  // namespace Input
