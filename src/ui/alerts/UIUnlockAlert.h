#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

class AudioClip;
class CanvasGroup;
class Image;
class Sprite;
class Text;

struct UnlockAlertData {
    Sprite* icon = nullptr;
    std::string text;
};

// Plays the unlock banners one after another, 3.2 s each, in the order they were asked for. Over a popup a banner
// stands in the middle; over the town or a room it may stand aside, in the half of the view where the opening's
// salon is not.
class UIUnlockAlert final : public Component {
public:
    static void Describe(Schema<UIUnlockAlert>& schema);

    void UnlockAlert(Sprite* icon, const std::string& text);
    bool IsRunning() const { return isRun; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayNext();
    // Where the next banner stands, by whether a popup is open.
    void Place();

    Handle<CanvasGroup> canvasGroup;
    Handle<Image> image1;  // Pops in.
    Handle<Image> image2;  // The icon.
    Handle<Image> image3;  // Spins and grows behind.
    Handle<Text> text1;    // The message.
    Handle<Text> text2;    // The template's own words, which pop in.
    AudioClip* audioClip = nullptr;
    // With no popup open, how far right of the middle the banner stands, as a share of the width it is laid out in;
    // it keeps its whole width inside, and asideMargin free at the side (the markers' column). Unset, it stays in the
    // middle.
    std::optional<float> asideShare;
    float asideMargin = 0;
    std::deque<UnlockAlertData> datas;
    bool isRun = false;
};
