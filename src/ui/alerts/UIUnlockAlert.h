#pragma once

#include <deque>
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

// Plays the unlock banners one after another, 3.2 s each, in the order they were asked for.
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

    Handle<CanvasGroup> canvasGroup;
    Handle<Image> image1;  // Pops in.
    Handle<Image> image2;  // The icon.
    Handle<Image> image3;  // Spins and grows behind.
    Handle<Text> text1;    // The message.
    Handle<Text> text2;    // The template's own words, which pop in.
    AudioClip* audioClip = nullptr;
    std::deque<UnlockAlertData> datas;
    bool isRun = false;
};
