#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/effects/FramePlayer.h"

class Animator;
class AudioClip;
class Image;
class Sprite;
class SpriteRenderer;
class Text;

// Counts frames at `speed` a second over a list of `count` things, starting again at the first.
struct FrameClock {
    float timer = 0;
    int index = 0;

    // False once the last frame's time is over (and the clock is back at 0).
    bool Step(float seconds, float speed, std::size_t count);
};

// Sprites shown in turn on a picture of its object, `speed` a second, from the idle sprite on.
class SpriteFrames : public FramePlayer {
public:
    static void Describe(Schema<SpriteFrames>& schema);

    void Speed(float value) { speed = value; }
    void IdleSprite(Sprite* sprite) { idleSprite = sprite; }

    void Play() override;
    // Takes the frames, the first as the idle sprite too, and plays them.
    void Play(std::vector<Sprite*> frames);
    // Shows the idle sprite, and the picture.
    void Stop() override;
    bool IsPlaying() const { return isPlay; }

protected:
    // Puts a sprite on the picture.
    virtual void Show(Sprite* sprite) = 0;
    virtual void SetShown(bool shown) = 0;
    // Whether it stops and hides once the last frame's time is over, instead of starting again.
    virtual bool PlaysOnce() const { return false; }

    Sprite* idleSprite = nullptr;
    std::vector<Sprite*> sprites;

private:
    void Update() override;

    float speed = 1;
    FrameClock clock;
    bool isPlay = false;
};

// Frames of a sprite in the world.
class SpriteAnimation final : public SpriteFrames {
public:
    static void Describe(Schema<SpriteAnimation>& schema);

    void Sprites(std::vector<Sprite*> frames) { sprites = std::move(frames); }

private:
    void OnCreate() override;
    void Show(Sprite* sprite) override;
    void SetShown(bool shown) override;

    Handle<SpriteRenderer> spriteRenderer;
};

// Frames of an image on the canvas.
class UISpriteAnimation final : public SpriteFrames {
public:
    static void Describe(Schema<UISpriteAnimation>& schema);

    // The first frame becomes the idle sprite too.
    void Sprites(std::vector<Sprite*> frames);

private:
    void OnCreate() override;
    void Show(Sprite* sprite) override;
    void SetShown(bool shown) override;
    bool PlaysOnce() const override { return playOnOnce; }

    bool playOnAwake = false;
    bool playOnOnce = false;  // Plays the frames once and hides.
    Handle<Image> image;
};

// Texts in turn, `speed` a second: "Running.", "Running..", ...
class UITextAnimation final : public Component {
public:
    static void Describe(Schema<UITextAnimation>& schema);

    void Play(std::vector<std::string> newTexts);
    void Stop(const std::string& stopText);
    bool IsPlaying() const { return isPlay; }

private:
    void OnCreate() override;
    void Update() override;

    float speed = 1;
    std::vector<std::string> texts;
    Handle<Text> text;
    FrameClock clock;
    bool isPlay = false;
};

// Scrolls a text that is too wide for its parent, leftward and round again.
class MarqueeText final : public Component {
public:
    static void Describe(Schema<MarqueeText>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Scroll();

    float scrollSpeed = 10;
    Handle<Object> parentRectTransform;
    Handle<Text> text;
    Handle<Object> textRectTransform;
    RoutineSlot scrolling;
};

// Plays sounds for the events of animation clips.
class AnimationAudioPlayer final : public Component {
public:
    static void Describe(Schema<AnimationAudioPlayer>& schema);

    void PlaySFX(const AudioClip* audioClip) const;
    // The clip at that path: "Audio/Effects/tap".
    void PlaySFXAt(const std::string& path);
};

// Relays the mission-completion animation: its clip calls the three operations below.
class UIMissionAnimationBehaviour final : public Component {
public:
    static void Describe(Schema<UIMissionAnimationBehaviour>& schema);

    void Play(const std::string& stateName);
    void StartCompleteAnim();
    void ChangeCompleteAnim() { completedEvent.Raise(); }
    void EndCompleteAnim() {}

private:
    void OnEnable() override { isEnabled = true; }
    void OnDisable() override { isEnabled = false; }

    Handle<Animator> animator;
    Handle<Animator> subAnimator;
    Event<> completedEvent;
    bool isEnabled = false;
};

// Marks the mission popup.
class UIPopupMission final : public Component {};
