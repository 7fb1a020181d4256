/*
 * Turns a queue of sent input into a steady picture of one frame. The Send functions only append;
 * BeginFrame remembers the last frame's buttons and keys, clears what counts per frame and applies
 * the queue until a press or a release ends it. The queries then compare the present with what was
 * remembered, so their answers hold until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <strings.h>

#include <algorithm>
#include <bitset>
#include <deque>
#include <string>

#include "engine/assets/TypeInfo.h"

namespace Input {
namespace {

// F12 has to stay the last key: it is number 46, which makes 47 bits, and a key added after it
// would fall outside the bitsets.
constexpr int keyCount = static_cast<int>(Key::F12) + 1;

struct Sent {
    enum class Kind { Move, Button, Wheel, Key, Touch };

    Kind kind;
    bool down = false;
    int id = 0;  // The key or the finger.
    Vec2 position;
    float notches = 0;
};

struct State {
    std::deque<Sent> queue;
    Vec2 position, delta;
    bool held = false, wasHeld = false;
    float wheel = 0;
    std::vector<Touch> touches;
    std::optional<int> pointingFinger;
    std::bitset<keyCount> keys, keysBefore;
} state;

void MovePointer(Vec2 position) {
    state.delta += position - state.position;
    state.position = position;
}

// Each of the Apply functions says whether more may be taken in: a press or a release ends the frame's input, so that
// the game sees it, and sees it where it happened.
bool ApplyButton(bool down, Vec2 position) {
    MovePointer(position);
    // A repeated button state is no press or release, so it counts as a move and the queue goes
    // on.
    if (down == state.held) return true;
    state.held = down;
    // A finger can land far from where the pointer last was, and that jump is not a movement.
    if (down) state.delta = Vec2(0);
    return false;
}

bool ApplyKey(int key, bool down) {
    if (state.keys[key] == down) return true;
    state.keys[key] = down;
    return false;
}

bool ApplyTouch(int id, bool down, Vec2 position) {
    const auto touch = std::ranges::find(state.touches, id, &Touch::id);
    if (touch == state.touches.end()) {
        if (!down) return true;
        // A finger that joins a gesture, or is left over from one, does not take the pointer.
        if (state.touches.empty()) state.pointingFinger = id;
        state.touches.push_back({.id = id, .position = position});
    } else if (down) {
        touch->delta += position - touch->position;
        touch->position = position;
    } else {
        state.touches.erase(touch);
    }
    // The other fingers only update the list of touches. If the pointing finger lifts first, those
    // still down do not take over; the next to point is one that lands when no others are down.
    if (state.pointingFinger != id) return true;
    if (!down) state.pointingFinger.reset();
    return ApplyButton(down, position);
}

bool Apply(const Sent& sent) {
    switch (sent.kind) {
        case Sent::Kind::Move:
            // While a finger points, the mouse is ignored, both its moves and its button.
            if (!state.pointingFinger) MovePointer(sent.position);
            return true;
        case Sent::Kind::Button: return state.pointingFinger || ApplyButton(sent.down, sent.position);
        case Sent::Kind::Wheel: state.wheel += sent.notches; return true;
        case Sent::Kind::Key: return ApplyKey(sent.id, sent.down);
        case Sent::Kind::Touch: return ApplyTouch(sent.id, sent.down, sent.position);
    }
    return true;
}

}  // namespace

bool PointerPressed() {
    return state.held && !state.wasHeld;
}

bool PointerHeld() {
    return state.held;
}

bool PointerReleased() {
    return !state.held && state.wasHeld;
}

Vec2 PointerPosition() {
    return state.position;
}

Vec2 PointerDelta() {
    return state.delta;
}

float Wheel() {
    return state.wheel;
}

const std::vector<Touch>& Touches() {
    return state.touches;
}

bool KeyPressed(Key key) {
    return KeyHeld(key) && !state.keysBefore[static_cast<int>(key)];
}

bool KeyHeld(Key key) {
    return state.keys[static_cast<int>(key)];
}

bool KeyReleased(Key key) {
    return !KeyHeld(key) && state.keysBefore[static_cast<int>(key)];
}

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string wanted(name);
    for (int index = 0; index < keyCount; ++index) {
        const Key key = static_cast<Key>(index);
        if (strcasecmp(std::string(NameOf(key)).c_str(), wanted.c_str()) == 0) return key;
    }
    return std::nullopt;
}

void SendPointerMove(Vec2 position) {
    state.queue.push_back({.kind = Sent::Kind::Move, .position = position});
}

void SendPointerButton(bool down, Vec2 position) {
    state.queue.push_back({.kind = Sent::Kind::Button, .down = down, .position = position});
}

void SendWheel(float notches) {
    state.queue.push_back({.kind = Sent::Kind::Wheel, .notches = notches});
}

void SendKey(Key key, bool down) {
    state.queue.push_back({.kind = Sent::Kind::Key, .down = down, .id = static_cast<int>(key)});
}

void SendTouch(int id, bool down, Vec2 position) {
    state.queue.push_back({.kind = Sent::Kind::Touch, .down = down, .id = id, .position = position});
}

void BeginFrame() {
    // These copies must be taken before the queue is applied, since a press or a release is the
    // difference between them and the new state.
    state.wasHeld = state.held;
    state.keysBefore = state.keys;
    state.delta = Vec2(0);
    state.wheel = 0;
    for (Touch& touch : state.touches) touch.delta = Vec2(0);

    // The message that ends the frame is still removed, and those behind it wait. A down and an up
    // sent together thus give a press in this frame and a release in the next.
    for (bool more = true; more && !state.queue.empty(); state.queue.pop_front()) more = Apply(state.queue.front());
}

void Reset() {
    // This also drops whatever is still queued.
    state = {};
}

}  // namespace Input
