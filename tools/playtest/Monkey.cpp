/*
 * Picks a random action, performs it through the driver and rests, until the frames are used up or
 * the game has quit. All chance comes from the driver's Whim, so the order of the draws matters
 * for repeating a run.
 */
#include "playtest/Monkey.h"

#include "engine/base/Time.h"
#include "engine/input/Pointers.h"
#include "engine/scene/Object.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace {

constexpr float escapeShare = 0.08f;
constexpr float dragShare = 0.15f;
constexpr float shortestGesture = 0.1f;
constexpr float longestGesture = 0.5f;
constexpr float longestRest = 0.5f;

// The topmost object may be a label or image within the button, so the parents are searched too.
bool WouldConfirmExit(Vec2 point) {
    for (const Object* object = Pointers::TopAt(point); object; object = object->Parent()) {
        if (object->Name() == "YesButton" && object->Path().find("ExitPopup/") != std::string::npos) return true;
    }
    return false;
}

Vec2 Anywhere(RandomStream& whim) {
    // Drawn in its own statement because C++ leaves the order of evaluating arguments open, and x
    // and y could otherwise swap between compilers.
    const float x = whim.Range(0.0f, 1.0f);
    return Vec2(x, whim.Range(0.0f, 1.0f)) * Screen::Size();
}

void Drag(Driver& driver) {
    RandomStream& whim = driver.Whim();
    const Vec2 from = Anywhere(whim);
    const Vec2 to = Anywhere(whim);
    if (!WouldConfirmExit(from)) driver.Drag(from, to, whim.Range(shortestGesture, longestGesture));
}

void Tap(Driver& driver) {
    std::vector<Vec2> points = Sight::AllTapPoints();
    // Some screens wait for a tap anywhere.
    points.push_back(Anywhere(driver.Whim()));
    // The list is never empty here, since a random point was just added.
    const Vec2 point = points[driver.Whim().Range(0, static_cast<int>(points.size()))];
    if (!WouldConfirmExit(point)) driver.Press(point);
}

}  // namespace

void PlayLikeAMonkey(Driver& driver, float seconds) {
    const std::uint64_t lastFrame = Time::Frame() + Driver::FramesIn(seconds);
    while (Time::Frame() < lastFrame && !driver.HasQuit()) {
        const float choice = driver.Whim().Range(0.0f, 1.0f);
        // Below 0.08 is Escape, from there to 0.23 a drag, and the rest a tap.
        if (choice < escapeShare) {
            driver.PressKey(Key::Escape);
        } else if (choice < escapeShare + dragShare) {
            Drag(driver);
        } else {
            Tap(driver);
        }
        driver.Wait(driver.Whim().Range(Driver::frameSeconds, longestRest));
    }
}
