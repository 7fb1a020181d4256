/*
 * Keeps progress, max and text behind overloaded names: with no argument they read, with one they
 * store and refresh the display.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class Text;

// A bar filled to progress / max, with a text.
class UIProgressBar : public Component {
public:
    static void Describe(Schema<UIProgressBar>& schema);

    float Progress() const { return progress; }
    void Progress(float value);
    float Max() const { return max; }
    // Keep it above 0.
    void Max(float value);
    const std::string& Text() const { return text; }
    void Text(std::string value);
    void UpdateText();
    float Fill() const;

protected:
    void UpdateFill();

    Handle<Image> bgImage;
    Handle<Image> progressImage;
    // The leading :: is needed because Text names the bar's own methods here.
    Handle<::Text> progressText;
    bool reverse = false;
    float progress = 0;
    float max = 1;
    std::string text;
};
