#pragma once

#include <string>

#include "core/touch/TouchStateBehaviour.h"

class Text;

// An amount in its short form.
class UIValueItem final : public Component {
public:
    static void Describe(Schema<UIValueItem>& schema);

    void SetCount(const std::string& amount);
    void SetCount(const std::string& amount, float textScale);
    void SetIcon(const std::string&) {}

private:
    Handle<Text> countText;
};

// "v" and the game's version.
class AppVersion final : public Component {
public:
    static void Describe(Schema<AppVersion>& schema);

private:
    void OnStart() override;

    Handle<Text> text;
};

// Scales a 16:9 background up so that it covers a screen of another shape.
class ImageStretch final : public Component {
public:
    static void Describe(Schema<ImageStretch>& schema);

    // The scale for a screen of that size.
    static float ScaleFor(int width, int height, bool activeWidth, bool activeHeight);

private:
    void OnCreate() override { Stretch(); }
    void Update() override { Stretch(); }
    void Stretch();

    bool activeWidth = true;
    bool activeHeight = true;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
};

// What hears a UITouchStateBehaviour.
class ITouchState {
public:
    virtual void OnTouchDown() = 0;
    virtual void OnTouchClick() = 0;
    virtual void OnTouchUp() = 0;

protected:
    ~ITouchState() = default;
};

// Turns touches off the interface into down, click and up for the ITouchState on its object. A touch that begins on
// the interface gives an up but no click.
class UITouchStateBehaviour final : public TouchStateBehaviour {
private:
    void OnCreate() override;
    void TouchDown() override;
    void TouchUp() override;

    bool isClick = false;
    Handle<ITouchState> touchState;
};
