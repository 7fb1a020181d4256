/*
 * Tests the small interface widgets one at a time in the bare engine, without the game or its
 * database. Each test spawns a canvas or object from inline JSON, drives the widget through its
 * methods or through pointer input, and reads the resulting image, text, position or tween. Time
 * moves on only through Frames and Wait, so a check straight after a call shows that the change is
 * immediate.
 */
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "ui/animation/FrameAnimations.h"
#include "ui/buttons/GameButton.h"
#include "ui/rooting/ItemRootingManager.h"
#include "ui/widgets/SmallWidgets.h"
#include "ui/widgets/UIProgressBar.h"

namespace {

// Tracked lets the tests pass themselves as the owner of their event subscriptions.
class WidgetTest : public EngineTest, public Tracked {
protected:
    // Presses and releases at a point where the object can be tapped, with a frame between so that
    // the press is seen before the release. An object without such a point is pressed at the
    // centre of its visible rectangle instead, which lets a test tap something that ought not to
    // respond.
    void Tap(const Object& object) {
        const Vec2 point = Pointers::TapPoint(object).value_or(Vec2(Pointers::VisibleRect(object)->Centre()));
        Input::SendPointerButton(true, point);
        Frames();
        Input::SendPointerButton(false, point);
        Frames(2);
    }
};

TEST_F(WidgetTest, ABarFillsItsShareAndNoMore) {
    Object& bar = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [ { "name": "Bar", "size": [100, 10],
        "UIProgressBar": { "progressImage": "Fill" }, "children": [ { "name": "Fill", "Image": {} } ] } ] })");
    UIProgressBar& progress = bar.Find("Bar")->Require<UIProgressBar>();
    const Image& fill = bar.Find("Bar/Fill")->Require<Image>();
    struct Case {
        float progress, max;
        float fill;
    };
    // 30 of 120 fills a quarter; 180 of 120 is held at 1 and -5 at 0. The maximum is set before
    // the progress in each case.
    for (const Case c : {Case{30, 120, 0.25f}, Case{180, 120, 1}, Case{-5, 120, 0}}) {
        progress.Max(c.max);
        progress.Progress(c.progress);
        EXPECT_FLOAT_EQ(fill.fillAmount, c.fill) << c.progress;
    }
    // Registered as content first, because the object spawned next extends it by name.
    AddContent("Reversed.json", R"({ "layer": "UI", "size": [100, 10],
        "UIProgressBar": { "progressImage": "Fill", "reverse": true }, "children": [ { "name": "Fill", "Image": {} } ] })");
    Object& reversed = Spawn(R"({ "extends": "Reversed" })", &bar);
    reversed.Require<UIProgressBar>().Max(120);
    reversed.Require<UIProgressBar>().Progress(30);
    // Reversed, the bar shows what is left: 1 - 30 / 120 = 0.75.
    EXPECT_FLOAT_EQ(reversed.Find("Fill")->Require<Image>().fillAmount, 0.75f);
}

TEST_F(WidgetTest, TheBackgroundScalerCoversScreensOfOtherShapes) {
    struct Case {
        int width, height;
        bool activeWidth, activeHeight;
        float scale;
    };
    // The measure is the 16:9 shape. 2000x1000 is 2 wide to 1 high, and 2 / (16 / 9) = 1.125;
    // 1024x768 is 4:3, and (16 / 9) / (4 / 3) = 1.3333. A wide screen is scaled only with
    // activeWidth set and a narrow one only with activeHeight set; otherwise the scale stays 1.
    for (const Case c :
         {Case{2000, 1000, true, true, 1.125f}, Case{2000, 1000, false, true, 1},
          Case{1024, 768, true, true, 1.3333333f}, Case{1024, 768, true, false, 1}, Case{1920, 1080, true, true, 1}}) {
        EXPECT_NEAR(ImageStretch::ScaleFor(c.width, c.height, c.activeWidth, c.activeHeight), c.scale, 1e-5f)
            << c.width << "x" << c.height;
    }
}

TEST_F(WidgetTest, ARequestTakesTheDefaultsForWhatItLeftAtZeroAndNeverItsOwnEases) {
    Object& manager = Spawn(R"({ "ItemRootingManager": { "itemRootingTargetBounce": [0.2, 0.2, 0],
        "itemRootingEase": "OutCubic", "itemRootingMoveEase": "InCubic", "itemRootingScale": 0.8, "itemRootingCount": 8,
        "itemRootingSpread": 140, "itemRootingDuration": 0.35, "itemRootingMoveSpeed": 0.5 } })");
    const ItemRootingManager& rooting = manager.Require<ItemRootingManager>();

    // The request sets an ease, a negative count and a scale. The ease gives way to the manager's,
    // a count of -2 is replaced like a zero, and the scale of 0.15 is kept because it is above
    // zero.
    const ItemRootingSettings filled =
        rooting.Complete(true, {.ease = Ease::Linear, .count = -2, .scale = 0.15f, .useItemImage = true});
    EXPECT_TRUE(filled.useFrom);
    EXPECT_EQ(filled.ease, Ease::OutCubic);
    EXPECT_EQ(filled.moveEase, Ease::InCubic);
    EXPECT_EQ(filled.targetBounce, Vec3(0.2f, 0.2f, 0));
    EXPECT_EQ(filled.count, 8);
    EXPECT_FLOAT_EQ(filled.scale, 0.15f);
    EXPECT_FLOAT_EQ(filled.spread, 140);
    EXPECT_FLOAT_EQ(filled.duration, 0.35f);
    EXPECT_FLOAT_EQ(filled.moveSpeed, 0.5f);
    EXPECT_TRUE(filled.useItemImage);

    // The list forms make one request per id, in order.
    std::vector<int> requested;
    // The handler notes each id, and also that a request made from a list has no starting point of
    // its own.
    ItemRootingManager::OnItemRooting.Subscribe(this, [&](Vec3, int id, const ItemRootingSettings& settings) {
        requested.push_back(id);
        EXPECT_FALSE(settings.useFrom);
    });
    manager.Require<ItemRootingManager>().ItemRooting(std::vector{3, 1, 2});
    EXPECT_THAT(requested, testing::ElementsAre(3, 1, 2));
}

TEST_F(WidgetTest, ADisabledButtonPlaysNothingAndASwappingOneShowsItsState) {
    std::vector<AudioClip*> sounds;
    // The event is shared by all controls, so it catches any sound a button asks for.
    Control::OnSound.Subscribe(this, [&](AudioClip* clip) { sounds.push_back(clip); });
    Object& canvas = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [
        { "name": "Buy", "size": [200, 80], "Image": {},
          "SpriteSwapper": { "normalSprite": "Art/UI/button-mint", "disabledSprite": "Art/UI/button-grey" },
          "SpriteSwapButton": {} } ] })");
    Object& buy = *canvas.Find("Buy");
    SpriteSwapButton& button = buy.Require<SpriteSwapButton>();
    int clicks = 0;
    button.onClick.Subscribe(this, [&] { ++clicks; });
    Frames();
    EXPECT_EQ(buy.Require<Image>().GetSprite()->Path(), "Art/UI/button-mint");

    // The picture must change within the call itself, so no frame is run before the check.
    button.SetInteractable(false);
    EXPECT_EQ(buy.Require<Image>().GetSprite()->Path(), "Art/UI/button-grey");
    // Neither a click nor a sound may come of this tap; the same tap gives exactly one of each
    // once the button is enabled again.
    Tap(buy);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(sounds.empty());

    button.SetInteractable(true);
    EXPECT_EQ(buy.Require<Image>().GetSprite()->Path(), "Art/UI/button-mint");
    Tap(buy);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(WidgetTest, ATextButtonShowsACheckInPlaceOfItsLabel) {
    Object& canvas = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [
        { "name": "Claim", "size": [200, 80], "Image": {}, "SpriteSwapButton": {},
          "UITextButton": { "spriteSwapButton": ".", "buttonText": "Label", "checkImage": "Check" },
          "children": [ { "name": "Label", "Text": {} }, { "name": "Check", "Image": {} } ] } ] })");
    Object& claim = *canvas.Find("Claim");
    UITextButton& button = claim.Require<UITextButton>();
    using State = IBaseState::State;
    struct Case {
        State state;
        bool interactable, label, check;
    };
    // Check comes first, so the next case also proves that leaving it brings the label back and
    // hides the check. Only Enable lets the button be pressed.
    for (const Case c : {Case{State::Check, false, false, true}, Case{State::Disable, false, true, false},
                         Case{State::Enable, true, true, false}}) {
        button.SetState(c.state);
        EXPECT_EQ(claim.Require<SpriteSwapButton>().IsInteractable(), c.interactable);
        EXPECT_EQ(claim.Find("Label")->IsActiveSelf(), c.label);
        EXPECT_EQ(claim.Find("Check")->IsActiveSelf(), c.check);
    }
}

TEST_F(WidgetTest, FramesLastOneOverSpeedAndWrap) {
    FrameClock clock;
    std::vector<int> shown;
    for (int frame = 0; frame < 10; ++frame) {
        // 0.0625 times 8 is exactly half a step, with no rounding to drift. The second call
        // reaches step 1, the eighth reaches 4 and wraps to 0, and the tenth reaches 5, which is
        // frame 1.
        clock.Step(0.0625f, 8, 4);
        shown.push_back(clock.index);
    }
    // Two steps a frame at 8 a second: 0.125 s each, back to 0 after 0.5 s.
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 1, 2, 2, 3, 3, 0, 0, 1));
}

TEST_F(WidgetTest, AnImageAnimationPlayedOnceHidesUntilPlayedAgain) {
    Object& canvas = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [ { "name": "Lamp", "size": [50, 50],
        "Image": {}, "UISpriteAnimation": { "playOnOnce": true, "speed": 10, "idleSprite": "Art/UI/red-dot",
        "sprites": ["Art/UI/red-dot", "Art/UI/badge"] } } ] })");
    Object& lamp = *canvas.Find("Lamp");
    UISpriteAnimation& animation = lamp.Require<UISpriteAnimation>();
    Image& image = lamp.Require<Image>();
    // Set to play once, the image stays hidden until the first Play, although it has an idle
    // sprite.
    EXPECT_FALSE(image.IsEnabled());
    animation.Play();
    EXPECT_TRUE(image.IsEnabled());
    // Two sprites at 10 a second last 0.2 seconds, so 0.3 is past the end.
    Wait(0.3f);
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_FALSE(animation.IsPlaying());

    animation.Play();
    Frames();
    // Stopping early differs from running out: the image stays on and goes back to the idle
    // sprite.
    animation.Stop();
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.GetSprite()->Path(), "Art/UI/red-dot");

    // The frames replace the idle picture too, and an empty list plays nothing.
    animation.Sprites({});
    animation.Play();
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(WidgetTest, AMarqueeMovesOnlyATextTooWideForItsBox) {
    // Both texts have a box 600 wide inside a parent of 200, so the size of the object cannot
    // decide which one moves, only the width of the text.
    Object& canvas = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [
        { "name": "Box", "size": [200, 40], "children": [
          { "name": "Short", "anchor": "left", "pivot": [0, 0.5], "size": [600, 40],
            "Text": { "text": "Hi", "wrap": false }, "MarqueeText": {} },
          { "name": "Long", "anchor": "left", "pivot": [0, 0.5], "size": [600, 40],
            "Text": { "text": "A rather long line of news from the green", "wrap": false }, "MarqueeText": {} } ] } ] })");
    Wait(0.5f);
    EXPECT_FLOAT_EQ(canvas.Find("Box/Short")->LocalPosition().x, 0);
    EXPECT_LT(canvas.Find("Box/Long")->LocalPosition().x, -50);
}

TEST_F(WidgetTest, AMoveTweenStartsEachShowingFromWhereTheSceneLeftIt) {
    Object& canvas = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [ { "name": "Hand", "position": [10, 20],
        "UIMoveTween": { "move": [0, 100, 0], "isRelative": true, "duration": 1, "ease": "Linear" } } ] })");
    Object& hand = *canvas.Find("Hand");
    Wait(0.5f);
    // Half of a linear move of 100 from y 20 gives 70; the margin of 2 is a fiftieth of a second
    // of travel.
    EXPECT_NEAR(hand.LocalPosition().y, 70, 2);
    hand.SetActive(false);
    // Hidden, the object must stay where it was, with no tween moving it on.
    const float stopped = hand.LocalPosition().y;
    Wait(0.5f);
    EXPECT_FLOAT_EQ(hand.LocalPosition().y, stopped);
    hand.SetActive(true);
    // Shown again, it is back at 20 before any frame has run. The relative move therefore ends at
    // 120 again rather than adding to where the last one stopped.
    EXPECT_FLOAT_EQ(hand.LocalPosition().y, 20);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(hand.LocalPosition().y, 120);
}

TEST_F(WidgetTest, LoopsCountPassesAndAFadeStartsFromItsFirstAlphaEachTime) {
    Object& canvas = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [
        { "name": "Glow", "CanvasGroup": { "alpha": 0.8 },
          "UIScaleTween": { "from": [1, 1, 1], "to": [2, 2, 1], "duration": 0.5, "loop": true, "loops": 3,
                            "fade": true, "canvasGroup": "." } },
        { "name": "Spinner", "UIRotationTween": { "duration": 0.5, "loop": true, "ease": "Linear" } } ] })");
    Object& glow = *canvas.Find("Glow");
    CanvasGroup& group = glow.Require<CanvasGroup>();
    // Three passes of 0.5 last 1.5 seconds, so the tween still runs at 1.2 and is over at 1.6.
    Wait(1.2f);
    EXPECT_TRUE(Tweens::IsPlaying(&glow));
    Wait(0.4f);
    EXPECT_FALSE(Tweens::IsPlaying(&glow));
    EXPECT_FLOAT_EQ(group.alpha, 0);
    glow.SetActive(false);
    glow.SetActive(true);
    // The fade left the alpha at 0. Without the reset to 0.8, the object would stay invisible at
    // its second showing.
    EXPECT_FLOAT_EQ(group.alpha, 0.8f);

    // Without loops it turns for ever, a whole turn to -360 a pass.
    Object& spinner = *canvas.Find("Spinner");
    const float before = spinner.LocalRotation().z;
    Wait(0.25f);
    // A quarter of a second is half a pass, so half a turn. Adding 360 before the remainder covers
    // a wrap in between: from -350 to -170 the difference is -180, which becomes 180.
    EXPECT_NEAR(std::fmod(before - spinner.LocalRotation().z + 360, 360), 180, 12);
    EXPECT_LE(spinner.LocalRotation().z, 0);
    EXPECT_GE(spinner.LocalRotation().z, -360);
    EXPECT_TRUE(Tweens::IsPlaying(&spinner));
}

}  // namespace
