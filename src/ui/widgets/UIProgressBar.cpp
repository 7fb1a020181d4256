/*
 * Turns a value and its maximum into an image's fill, and keeps a string for an optional text.
 * Each setter stores its value, then refreshes the display.
 */
#include "ui/widgets/UIProgressBar.h"

#include <algorithm>

#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

void UIProgressBar::Describe(Schema<UIProgressBar>& schema) {
    schema.Field("bgImage", &UIProgressBar::bgImage);
    schema.Required("progressImage", &UIProgressBar::progressImage);
    schema.Field("progressText", &UIProgressBar::progressText);
    schema.Field("reverse", &UIProgressBar::reverse);
    schema.Field("progress", &UIProgressBar::progress);
    schema.Field("max", &UIProgressBar::max);
}

float UIProgressBar::Fill() const {
    const float share = progress / max;
    // Clamped after the reversal: progress 30 of max 40 gives 0.75, or 0.25 reversed; 50 of 40
    // gives 1, or 0 reversed.
    return std::clamp(reverse ? 1 - share : share, 0.0f, 1.0f);
}

void UIProgressBar::Progress(float value) {
    progress = value;
    UpdateFill();
}

void UIProgressBar::Max(float value) {
    max = value;
    UpdateFill();
}

void UIProgressBar::Text(std::string value) {
    text = std::move(value);
    UpdateText();
}

void UIProgressBar::UpdateText() {
    if (progressText) progressText->SetText(text);
}

void UIProgressBar::UpdateFill() {
    progressImage->fillAmount = Fill();
}
