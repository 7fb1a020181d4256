#pragma once

#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/animation/Gradient.h"
#include "engine/animation/Tween.h"
#include "world/daynight/GameBuilderTimeSettings.h"

class GlobalLight;
class Material;
class SpriteRenderer;

// What the light controller tints as the day turns.
class MaterialSetterInterface {
public:
    virtual void Refresh() = 0;
    // 0 is day, 1 night.
    virtual void SetColor(float time) = 0;

protected:
    ~MaterialSetterInterface() = default;
};

// Tints shared materials, and the global light, from a gradient over the day-time value.
class MaterialColorSetter final : public Component, public MaterialSetterInterface {
public:
    static void Describe(Schema<MaterialColorSetter>& schema);

    void Refresh() override {}
    void SetColor(float time) override;

    Gradient gradient;
    std::string colorName = "_Color";
    std::vector<Material*> materials;
    Handle<GlobalLight> light;  // Also tinted, when set.
};

// Pushes the day-time value to the setters below it while it changes.
class LightColorController final : public Component {
public:
    static void Describe(Schema<LightColorController>& schema);

    // Tweens the value there.
    void SetTime(float changeTime, float changeSpeed);
    // At once.
    void JumpTo(float value);
    float timeValue() const { return currentTime; }

    float time = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Push();

    std::vector<MaterialSetterInterface*> setters;
    float currentTime = 0;
    Tween tween;
};

// Turns the town's light to night and back as the clock says.
class LightManager final : public Singleton<LightManager> {
public:
    static void Describe(Schema<LightManager>& schema);

    void On();
    void Off();
    void Toggle();
    bool IsOn() const { return isOn; }

    Handle<LightColorController> lightColorController;
    GameBuilderTimeSettings* timeSettings = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void TimeChanged(GameBuilderTimeSettings::TimeType type);
    GameBuilderTimeSettings* Settings() const;

    bool isOn = true;
};

// A picture with a day and a night look that cross-fade.
class TimeSprite final : public Component {
public:
    static void Describe(Schema<TimeSprite>& schema);

    void ChangeSprite(GameBuilderTimeSettings::TimeType type);

    Handle<SpriteRenderer> daySr;
    Handle<SpriteRenderer> nightSr;
    GameBuilderTimeSettings* timeSettings = nullptr;
    float fadeDuration = 1;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void TypeChanged(GameBuilderTimeSettings::TimeType type, Color) { ChangeSprite(type); }
    GameBuilderTimeSettings* Settings() const;

    Sequence fadeSequence;
};

// Puts its material on every sprite below it, once, when `useUpdate` is set.
class ChangeMaterial final : public Component {
public:
    static void Describe(Schema<ChangeMaterial>& schema);

    bool useUpdate = false;
    Material* material = nullptr;

private:
    void Update() override;
};
