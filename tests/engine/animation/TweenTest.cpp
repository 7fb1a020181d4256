/*
 * Starts tweens on one object, lets exact times pass and compares its position, scale or rotation
 * with values worked out by hand. Slide gives a linear move along x, so that any moment is easy to
 * calculate, and Note gives a callback that adds a letter to a shared text, which makes the order
 * and number of calls visible. Tweens start without being stored, and the returned handle is kept
 * only where a test controls or asks the tween later.
 */
#include "engine/animation/Tweens.h"
#include "engine/assets/TypeInfo.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

constexpr float close = 1e-3f;

class TweenTest : public EngineTest {
protected:
    float X() const { return object.LocalPosition().x; }
    Tween Slide(float to, float seconds) { return Tweens::LocalMoveX(object, to, seconds).Ease(Ease::Linear); }
    // The callback holds this and its own copy of the letter, so it can be stored and run long
    // after Note has returned.
    auto Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Object& object = Object::Create("Thing");
    std::string notes;
};

TEST_F(TweenTest, EasesOutAndEndsExactlyWhileHidden) {
    object.SetLocalPosition(Vec2(0.1f, 0));
    object.SetActive(false);
    const Tween tween = Tweens::LocalMoveX(object, 0.7f, 1).OnComplete(&object, Note('c'));
    Wait(0.5f);
    // The default ease is at 0.75 halfway: 0.1 + 0.75 * 0.6 = 0.55.
    EXPECT_NEAR(X(), 0.55f, close);
    Wait(0.5f);
    // Compared without tolerance: the end value itself must be written, not a sum that rounding
    // may have shifted.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsAlive());
    // The handle outlives its tween, and using it then must change nothing.
    tween.Restart();
    EXPECT_EQ(X(), 0.7f);
}

TEST_F(TweenTest, FromAppliesAtOnceAndOtherStartsAreReadAfterTheDelay) {
    // Relative to the given start of 5, the 2 leads to 7. From is visible at once, although the
    // tween itself waits for a second.
    Slide(2, 1).Relative().From(5).Delay(1);
    Tweens::LocalMoveY(object, 1, 1).Relative().Delay(1);
    EXPECT_EQ(X(), 5);
    Wait(0.5f);
    // Moves y during the delay. The second tween reads its start only afterwards, so it ends at 10
    // + 1 = 11 and not at 1.
    object.SetLocalPosition(Vec2(5, 10));
    Wait(1.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(7, 11, 0));
}

TEST_F(TweenTest, TheLaterWins) {
    Slide(10, 1);
    // Both move x during the same second. Halfway the first alone would give 5 and the second
    // gives -5, so the result also shows that they are not blended.
    Slide(-10, 1).From(0);
    Wait(0.5f);
    EXPECT_NEAR(X(), -5, close);
}

TEST_F(TweenTest, LoopsAloneAndAsASequence) {
    // Each pass runs from 0 to 4 in a second, and the first check is a quarter into the second: 1
    // when restarted, 4 - 1 = 3 on the way back, 4 + 1 = 5 when adding up. After four passes that
    // makes 4, 0 and 16.
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 1, 4}, {Loop::BackAndForth, 3, 0}, {Loop::Accumulate, 5, 16}};
    for (const auto& [kind, inSecondPass, atEnd] : cases) {
        for (const bool inSequence : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", NameOf(kind), inSequence));
            object.SetLocalPosition(Vec2(0));
            // Two linear halves, 0 to 2 and 2 to 4, cover the same path as the single move, so
            // both variants share their expected values.
            const Tween tween =
                inSequence ? Tweens::Sequence(object).Append(Slide(2, 0.5f)).Append(Slide(4, 0.5f)) : Slide(4, 1);
            tween.Loops(4, kind);
            Wait(1.25f);
            EXPECT_NEAR(X(), inSecondPass, close);
            Wait(2.75f);
            EXPECT_NEAR(X(), atEnd, close);
            EXPECT_FALSE(tween.IsAlive());
        }
    }
}

TEST_F(TweenTest, ASequenceLaysOutItsSteps) {
    // Join starts the scaling together with the slide, so the steps so far end at 2 seconds. The
    // wait of -0.5 steps back to 1.5, where c is called and the second slide starts, ending at
    // 2.5. CallAt counts from the start of the sequence, so b comes at 0.5 although it is added
    // last.
    Tweens::Sequence(object)
        .Call(&object, Note('a'))
        .Append(Slide(1, 1))
        .Join(Tweens::Scale(object, 3, 2).Ease(Ease::Linear))
        .Wait(-0.5f)
        .Call(&object, Note('c'))
        .Append(Slide(11, 1))
        .CallAt(0.5f, &object, Note('b'))
        .OnComplete(&object, Note('d'));
    Wait(1.4f);
    EXPECT_EQ(notes, "ab");
    Wait(0.6f);
    EXPECT_EQ(notes, "abc");
    // At 2 seconds the second slide, from 1 to 11, is halfway: 1 + 5 = 6.
    EXPECT_NEAR(X(), 6, close);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    Wait(0.5f);
    EXPECT_EQ(notes, "abcd");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, AnEndlessSequencePausesAndRestarts) {
    const Tween sequence = Tweens::Sequence(object)
                               .Append(Tweens::Scale(object, 2, 0.1f).From(0))
                               .Append(Slide(1, 0.5f).Loops(Tween::forever, Loop::BackAndForth));
    // After 0.1 seconds of scaling, 2.75 are left for passes of 0.5. That is five and a half, so
    // the slide is halfway back, at 0.5, and must still be there after the pause.
    Wait(2.85f);
    sequence.Pause();
    Wait(1);
    EXPECT_NEAR(X(), 0.5f, close);
    // Takes effect at once, without a frame in between: the scale is back at its From value and x
    // at its start.
    sequence.Restart();
    EXPECT_EQ(object.LocalScale(), Vec3(0));
    EXPECT_EQ(X(), 0);
    Wait(0.6f);
    EXPECT_NEAR(X(), 1, close);
}

TEST_F(TweenTest, NoCallRunsAfterItsTargetOrReceiverDiedOrItsSequenceWasKilled) {
    Object& doomed = Object::Create("Doomed");
    // An x marks a call that must not happen: here the target dies, in the next line the receiver.
    Tweens::Scale(doomed, 2, 0.5f).OnComplete(&object, Note('x'));
    Slide(1, 0.5f).OnComplete(&doomed, Note('x'));
    // The step on the dead object is dropped along with its callback, but the sequence goes on to
    // a. The next call kills the sequence from inside itself, so neither the last step nor
    // OnComplete may follow.
    Tweens::Sequence(object)
        .Append(Tweens::Scale(doomed, 0, 0.5f).OnComplete(&object, Note('x')))
        .Call(&object, Note('a'))
        .Call(&object, [this] { Tweens::Kill(object); })
        .Call(&object, Note('x'))
        .OnComplete(&object, Note('x'));
    doomed.Destroy();
    Wait(1);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ACallbackMayRestartItsTweenOrThrow) {
    const Tween tween = Slide(1, 0.5f);
    tween.OnComplete(&object, [&] {
        notes += 'c';
        // The first end restarts the tween and the second throws. The error has to be reported
        // under the object's name and not escape from the update, and the tween must end there.
        if (notes.size() == 2) throw std::runtime_error("broken");
        tween.Restart();
    });
    Wait(2);
    EXPECT_EQ(notes, "cc");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("A tween of Thing: broken"));
}

TEST_F(TweenTest, RewoundPunchesNeitherDriftNorPileUp) {
    for (int tap = 0; tap < 5; ++tap) {
        // Takes the object back to its rest scale and drops the running punch. Without it each tap
        // would start from a scale already enlarged, and the punches would add up, where the count
        // below expects 1.
        Tweens::Rewind(object);
        Tweens::PunchScale(object, Vec3(0.2f), 0.3f);
        Frames(3);
        EXPECT_GT(object.LocalScale().x, 1.15f);
    }
    EXPECT_EQ(Tweens::Count(), 1);
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);
    Tweens::ShakePosition(object, 20, 0.5f);
    Frames(2);
    EXPECT_GT(glm::length(object.LocalPosition()), 10);
    EXPECT_EQ(Random::Value(), expected) << "a shake draws nothing the game draws, so a seeded run stays the same";
    // By now the punch and the shake are both over and must have left exactly the resting values,
    // without any remainder.
    Wait(0.5f);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(object.LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
    Tweens::Rotate(object, 350, 1).Complete();
    // 350 and -10 are the same direction, and from 0 the turn by -10 is the shorter.
    EXPECT_EQ(object.LocalRotation().z, -10);
    // Start and end look the same, so the short way would not move at all. FullTurns keeps the
    // whole -360, and three quarters of it is -270.
    Tweens::Rotate(object, -360, 1).From(0).FullTurns().Ease(Ease::Linear);
    Wait(0.75f);
    EXPECT_NEAR(object.LocalRotation().z, -270, close);
}

TEST_F(TweenTest, PathsAndJumpsReachTheirPoints) {
    // The 2 is a speed here: the path is 3 + 1 = 4 long and takes 2 seconds. After 1.75 it has
    // covered 3.5, so it is 0.5 up the second leg and faces 90 degrees.
    Tweens::Path(object, {{3, 0, 0}, {3, 1, 0}}, 2, {.faceForward = true}).SpeedBased().Ease(Ease::Linear);
    Wait(1.75f);
    EXPECT_NEAR(object.Position().y, 0.5f, close);
    EXPECT_NEAR(object.LocalRotation().z, 90, close);
    Tweens::Complete(object);
    for (const auto shape : {PathStyle::Shape::Smooth, PathStyle::Shape::Bezier}) {
        Tweens::Path(object, {{0, 5, 0}, {5, 5, 0}, {6, 0, 0}}, 1, {shape}).Complete();
        EXPECT_EQ(object.Position(), Vec3(6, 0, 0));
    }
    // The paths above ended at x 6, so the jump to 8 is at 7 halfway, at its full height of 3.
    Tweens::Jump(object, {8, 0, 0}, 3, 1, 1);
    Wait(0.5f);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(7, 3, 0)), 0, close);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    auto& picture = object.Add<SpriteRenderer>();
    const Handle<CanvasGroup> group = object.Add<CanvasGroup>();
    float value = 0;
    // Stops the scaled time, which leaves the first fade at its start. The other two ignore the
    // scale: the picture's fade ends within the second, and the value is halfway from 2 to 4.
    Time::SetScale(0);
    Tweens::Fade(group, 0, 1);
    Tweens::Fade(picture, 0.5f, 1).From(0).Unscaled();
    Tweens::Value(object, 2, 4, 2, [&](float now) { value = now; }).Ease(Ease::Linear).Unscaled();
    Wait(1);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(picture.color, Color::White().WithAlpha(0.5f));
    EXPECT_NEAR(value, 3, close);
}

}  // namespace
