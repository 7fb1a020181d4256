/*
 * Plays flip-book sprites, cycling texts, a scrolling line and animator states. FrameClock turns
 * elapsed time into a frame index; SpriteFrames keeps the frames and the play state and leaves
 * drawing to Show and SetShown, which lead to a SpriteRenderer in SpriteAnimation and to an Image
 * in UISpriteAnimation. UITextAnimation uses the same clock for strings, while MarqueeText moves
 * its text in a routine.
 */
#include "ui/animation/FrameAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/UISound.h"

// The timer counts frames, so speed is frames per second and truncation gives the index. With 4
// frames, speed 10 and 0.1 s, a timer of 3.5 reaches 4.5, goes back to 0 and the call returns
// false; the extra 0.5 is dropped. A count of 0 would still give index 0, so callers rule out
// empty lists first.
bool FrameClock::Step(float seconds, float speed, std::size_t count) {
    timer += seconds * speed;
    bool wrapped = false;
    if (timer >= static_cast<float>(count)) {
        timer = 0;
        wrapped = true;
    }
    index = static_cast<int>(timer);
    return !wrapped;
}

void SpriteFrames::Describe(Schema<SpriteFrames>& schema) {
    schema.Field("speed", &SpriteFrames::speed);
    schema.Field("idleSprite", &SpriteFrames::idleSprite);
    schema.Field("sprites", &SpriteFrames::sprites);
    // The cast picks the overload without arguments, since Play has two.
    schema.Method("Play", static_cast<void (SpriteFrames::*)()>(&SpriteFrames::Play));
    schema.Method("Stop", &SpriteFrames::Stop);
}

void SpriteFrames::Play() {
    // An empty list has nothing to play.
    if (sprites.empty()) return;
    clock = {};
    Show(idleSprite);
    SetShown(true);
    isPlay = true;
}

void SpriteFrames::Play(std::vector<Sprite*> frames) {
    sprites = std::move(frames);
    if (!sprites.empty()) idleSprite = sprites.front();
    Play();
}

// Leaves the idle sprite visible, unlike the end of a play-once run, which hides the picture.
void SpriteFrames::Stop() {
    isPlay = false;
    Show(idleSprite);
    SetShown(true);
}

void SpriteFrames::Update() {
    if (!isPlay || sprites.empty()) return;
    const bool goesOn = clock.Step(Time::Delta(), speed, sprites.size());
    // Returns before Show, so the first frame does not flash up again after the wrap.
    if (!goesOn && PlaysOnce()) {
        isPlay = false;
        SetShown(false);
        return;
    }
    Show(sprites[static_cast<std::size_t>(clock.index)]);
}

void SpriteAnimation::Describe(Schema<SpriteAnimation>& schema) {
    schema.Extends<SpriteFrames>();
}

void SpriteAnimation::OnCreate() {
    spriteRenderer = Owner().Get<SpriteRenderer>();
    SetShown(false);
}

void SpriteAnimation::Show(Sprite* sprite) {
    if (spriteRenderer) spriteRenderer->sprite = sprite;
}

void SpriteAnimation::SetShown(bool shown) {
    if (spriteRenderer) spriteRenderer->SetEnabled(shown);
}

void UISpriteAnimation::Describe(Schema<UISpriteAnimation>& schema) {
    schema.Extends<SpriteFrames>();
    schema.Field("playOnAwake", &UISpriteAnimation::playOnAwake);
    schema.Field("playOnOnce", &UISpriteAnimation::playOnOnce);
}

// Hiding comes before Play, which shows the image; the other way round an animation played on
// awake would stay unseen.
void UISpriteAnimation::OnCreate() {
    image = Owner().Get<Image>();
    SetShown(false);
    if (playOnAwake) Play();
}

// Swaps the frames without starting or rewinding. During play Update steps the clock against the
// new size before indexing, so a shorter list stays in range.
void UISpriteAnimation::Sprites(std::vector<Sprite*> frames) {
    sprites = std::move(frames);
    if (!sprites.empty()) idleSprite = sprites.front();
}

void UISpriteAnimation::Show(Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void UISpriteAnimation::SetShown(bool shown) {
    if (image) image->SetEnabled(shown);
}

void UITextAnimation::Describe(Schema<UITextAnimation>& schema) {
    schema.Field("speed", &UITextAnimation::speed);
    schema.Field("texts", &UITextAnimation::texts);
    schema.Method("Stop", &UITextAnimation::Stop);
}

void UITextAnimation::OnCreate() {
    text = Owner().Get<Text>();
}

// An empty list returns early, leaving the shown text as it was; Update skips while the list is
// empty.
void UITextAnimation::Play(std::vector<std::string> newTexts) {
    texts = std::move(newTexts);
    if (texts.empty()) return;
    clock = {};
    if (text) text->SetText(texts.front());
    isPlay = true;
}

void UITextAnimation::Stop(const std::string& stopText) {
    isPlay = false;
    if (text) text->SetText(stopText);
}

void UITextAnimation::Update() {
    if (!isPlay || texts.empty()) return;
    clock.Step(Time::Delta(), speed, texts.size());
    if (text) text->SetText(texts[static_cast<std::size_t>(clock.index)]);
}

void MarqueeText::Describe(Schema<MarqueeText>& schema) {
    schema.Field("scrollSpeed", &MarqueeText::scrollSpeed);
}

void MarqueeText::OnCreate() {
    parentRectTransform = Owner().Parent();
    text = Owner().Get<Text>();
    textRectTransform = &Owner();
}

void MarqueeText::OnEnable() {
    // Ends the earlier routine, so that two never move the same text after enabling again.
    scrolling.Stop();
    Run(scrolling, Scroll());
}

Routine MarqueeText::Scroll() {
    if (!text || !parentRectTransform || !textRectTransform) co_return;
    // The parent's size is read below and must be laid out by then.
    Layout::Refresh(*parentRectTransform);
    const float width = text->PreferredSize(Graphic::anyWidth).x;
    const float y = textRectTransform->LocalPosition().y;
    const float parentWidth = parentRectTransform->Size().x;
    // A text that fits stays where it is.
    if (width <= parentWidth) co_return;
    float offset = 0;
    while (true) {
        // With a text 300 wide in a parent 200 wide, the offset runs from 0 past 300, then jumps
        // to -200, which puts the text at x = 200 to travel left again.
        if (offset > width) offset = -parentWidth;
        textRectTransform->SetLocalPosition(Vec2(-offset, y));
        // A scrollSpeed of 2 moves 40 units a second, whatever the frame rate.
        offset += scrollSpeed * 20 * Time::Delta();
        co_await NextFrame();
    }
}

void AnimationAudioPlayer::Describe(Schema<AnimationAudioPlayer>& schema) {
    // The schema's PlaySFX is the variant that takes a path, not the C++ method of that name,
    // which takes a clip.
    schema.Method("PlaySFX", &AnimationAudioPlayer::PlaySFXAt);
}

void AnimationAudioPlayer::PlaySFX(const AudioClip* audioClip) const {
    PlayUISound(audioClip);
}

void AnimationAudioPlayer::PlaySFXAt(const std::string& path) {
    PlaySFX(Assets::Find<AudioClip>(path));
}

void UIMissionAnimationBehaviour::Describe(Schema<UIMissionAnimationBehaviour>& schema) {
    schema.Required("animator", &UIMissionAnimationBehaviour::animator);
    schema.Field("subAnimator", &UIMissionAnimationBehaviour::subAnimator);
    schema.Field("completedEvent", &UIMissionAnimationBehaviour::completedEvent);
    schema.Method("Play", &UIMissionAnimationBehaviour::Play);
    schema.Method("StartCompleteAnim", &UIMissionAnimationBehaviour::StartCompleteAnim);
    schema.Method("ChangeCompleteAnim", &UIMissionAnimationBehaviour::ChangeCompleteAnim);
    schema.Method("EndCompleteAnim", &UIMissionAnimationBehaviour::EndCompleteAnim);
}

// Does nothing while isEnabled is false. The animator is a required field and goes unchecked,
// while subAnimator is optional and is tested before use.
void UIMissionAnimationBehaviour::Play(const std::string& stateName) {
    if (isEnabled) animator->Play(stateName);
}

void UIMissionAnimationBehaviour::StartCompleteAnim() {
    if (isEnabled && subAnimator) subAnimator->Play("Normal");
}
