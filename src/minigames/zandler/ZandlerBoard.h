#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class GameBuilderZandlerSettings;
class Image;
class SoundTemplate;
class Template;
class Text;
struct ZandlerCharacterArmData;

// What the scheduler asks of a hole's character.
class IZLHoleSetter {
public:
    virtual void Up() = 0;
    virtual bool IsReady() = 0;

protected:
    ~IZLHoleSetter() = default;
};

// The character of one hole: it rises with a pose on the hole's arms, can be hit for a while and drops back.
class Developer_ZL_HoleCharacter final : public Component, public IZLHoleSetter, public IPointerDownHandler {
public:
    static constexpr float downY = -120;
    // How far a basket wobbles, in canvas pixels, when pressed between rounds.
    static constexpr float refusalShake = 10;

    static void Describe(Schema<Developer_ZL_HoleCharacter>& schema);

    void Up() override;
    bool IsReady() override { return ready; }
    void Down();
    void GameStart();
    void GameEnd();
    void Catch();
    void DownTimer();
    void OnPointerDown(const PointerEvent&) override { Catch(); }

    // The hole's arm images, hidden as they are given.
    void FrontArm(Image* image);
    void BackArm(Image* image);
    void OnCatch(std::function<void()> callback) { onCatch = std::move(callback); }
    void OnWrong(std::function<void()> callback) { onWrong = std::move(callback); }
    bool IsOn() const { return on; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void ShowArms(bool shown);
    Routine Rise();
    Routine WaitDown();
    Routine CatchDown();
    Routine Settle();

    GameBuilderZandlerSettings* zandlerSettings = nullptr;
    Handle<Image> frontArm;
    Handle<Image> backArm;
    std::function<void()> onCatch;
    std::function<void()> onWrong;
    bool on = false;
    bool ready = false;
    bool playing = false;
    const ZandlerCharacterArmData* characterArm = nullptr;
    RoutineSlot steps;
};

// A hammer's swing onto a hole, with its impact and thump; it removes itself a second after.
class Developer_ZL_Hammer final : public Component {
public:
    static void Describe(Schema<Developer_ZL_Hammer>& schema);

private:
    void OnStart() override;

    Vec3 r1;
    Vec3 r3;
    float time = 0.15f;
    float effectTime = 0.12f;
    ::Ease ease = ::Ease::InQuad;
    Handle<Object> hammer;
    Handle<Object> effect;
    SoundTemplate* sound = nullptr;
};

// One hole of the board: where its character is made, its two arm images and its hammer.
class Developer_ZL_Hole final : public Component {
public:
    static void Describe(Schema<Developer_ZL_Hole>& schema);

    // Makes the hole's character from the template and wires it to the hole.
    void Init(const Template& characterTemplate);
    void Catch();
    void Wrong();

private:
    void Hammer();

    Handle<Object> root;
    Handle<Image> frontArm;
    Handle<Image> backArm;
    Handle<Object> hammerRoot;
    Template* hammerTemplate = nullptr;
};

// Pops a random free character at intervals that shrink as the game speeds up.
class Developer_ZL_HoleController final : public Component {
public:
    static void Describe(Schema<Developer_ZL_HoleController>& schema);

    void GameStart();
    void GameEnd();
    void UpTimer();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Schedule();

    GameBuilderZandlerSettings* zandlerSettings = nullptr;
    std::vector<IZLHoleSetter*> holeSetter;
    std::vector<Handle<Component>> holeLives;
    RoutineSlot loop;
};

// The sign of the pose not to hit in this game.
class Developer_ZL_Warning final : public Component {
public:
    static void Describe(Schema<Developer_ZL_Warning>& schema);

    void ChangeWarning();

private:
    void OnStart() override;
    void OnDestroy() override;

    GameBuilderZandlerSettings* zandlerSettings = nullptr;
    Handle<Image> frontArm;
    Handle<Image> backArm;
};

// A character that keeps its own time, without a scheduler: it pops up, waits and drops back over and over while a
// game runs. Nothing sets its callbacks, so it scores only where a board wires them.
class Developer_ZL_Character final : public Component, public IPointerDownHandler {
public:
    static void Describe(Schema<Developer_ZL_Character>& schema);

    void UpTimer();
    void DownTimer();
    void Catch();
    void GameStart() { UpTimer(); }
    void GameEnd();
    void OnPointerDown(const PointerEvent&) override { Catch(); }
    void OnCatch(std::function<void()> callback) { onCatch = std::move(callback); }
    void OnWrong(std::function<void()> callback) { onWrong = std::move(callback); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void ShowArms(bool shown);
    void Peek();
    Routine Rise();
    Routine Fall();
    Routine CatchDown();

    GameBuilderZandlerSettings* zandlerSettings = nullptr;
    Handle<Image> frontArm;
    Handle<Image> backArm;
    std::function<void()> onCatch;
    std::function<void()> onWrong;
    bool on = false;
    const ZandlerCharacterArmData* characterArm = nullptr;
    float updelay = 0.05f;
    float downdelay = 0.2f;
    float catchdelay = 0.2f;
    RoutineSlot steps;
};

// The combo count's text, for a board that shows it apart from the popup.
class Developer_ZL_Combo final : public Component {
public:
    static void Describe(Schema<Developer_ZL_Combo>& schema);

    Handle<Text> countText;
};
