#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class CanvasGroup;

// What the three tween components share: a pass of `duration`, looped or not, and a fade of a group over the same time.
class UITweenBase : public Component {
public:
    static void Describe(Schema<UITweenBase>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual Tween Build() = 0;

    Ease ease = Ease::OutQuad;
    bool isRelative = false;
    float duration = 0;
    bool loop = false;
    int loops = 0;  // 0 is endless.
    Loop loopType = Loop::Restart;
    bool fade = false;
    Handle<CanvasGroup> canvasGroup;

private:
    bool alphaTaken = false;
    float startAlpha = 1;
};

// Moves its object from where the scene put it.
class UIMoveTween final : public UITweenBase {
public:
    static void Describe(Schema<UIMoveTween>& schema);

private:
    Tween Build() override;

    Vec3 move{};
    bool inited = false;
    Vec3 startPosition{};
};

// Turns its object once about the view axis, or between two angles.
class UIRotationTween final : public UITweenBase {
public:
    static void Describe(Schema<UIRotationTween>& schema);

private:
    Tween Build() override;

    bool useValue = false;
    Vec3 startValue{};
    Vec3 endValue{};
};

// Scales its object from one size to another.
class UIScaleTween final : public UITweenBase {
public:
    static void Describe(Schema<UIScaleTween>& schema);

private:
    Tween Build() override;

    Vec3 from{};
    Vec3 to{};
};
