/*
 * Sends raw pointer, key and touch events and checks what Input reports after each frame. Events
 * wait until Frames() runs, so the expectations speak of the frame last run. A press and a release
 * that arrive together are spread over successive frames.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickQuickerThanAFrameIsSeenWhereItHappened) {
    Input::SendPointerButton(true, {10, 10});
    Input::SendPointerMove({15, 10});
    Input::SendPointerButton(false, {20, 10});
    // Three frames take this up: the press at 10, 10, the release 10 further on, then the move to
    // 90, 90.
    Input::SendPointerMove({90, 90});
    Frames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_EQ(Input::PointerDelta(), Vec2(0));
    Frames();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerDelta(), Vec2(10, 0));
    Frames();
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(90, 90));
}

TEST_F(InputTest, AKeyRepeatIsNoNewPress) {
    for (const bool down : {true, true, false}) Input::SendKey(Key::Escape, down);
    Frames();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    // The release follows at once, so the repeat took no frame of its own.
    Frames();
    EXPECT_TRUE(Input::KeyReleased(Key::Escape));
    EXPECT_EQ(Input::KeyNamed("f12"), Key::F12);
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    Input::SendTouch(7, true, {10, 10});
    Input::SendTouch(3, true, {50, 50});
    Frames(2);
    Input::SendTouch(3, true, {60, 50});
    Frames();
    ASSERT_EQ(Input::Touches().size(), 2);
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(10, 0));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    Input::SendTouch(7, false, {10, 10});
    Input::SendTouch(3, true, {70, 50});
    Frames();
    EXPECT_TRUE(Input::PointerReleased());
    // Finger 3 is still down, but it does not take over as the pointer.
    Frames();
    EXPECT_FALSE(Input::PointerHeld());
}

}  // namespace
