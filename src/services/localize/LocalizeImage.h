/*
 * Declares the two components that follow the current language, and the record that pairs a
 * language with a sprite. The event handlers only call the public setters again, so a setter may
 * also be called directly at any time.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;

struct LocalizeImageData {
    static void Describe(Schema<LocalizeImageData>& schema);

    std::string language;  // "English", "Korean".
    // Null falls back to defaultSprite.
    Sprite* sprite = nullptr;
};

// Gives its image the picture of the current language.
class LocalizeImage final : public Component {
public:
    static void Describe(Schema<LocalizeImage>& schema);

    void SetImage();
    void LocalizeEvent() { SetImage(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Sprite* defaultSprite = nullptr;
    // Order matters when a language appears twice: the first entry wins.
    std::vector<LocalizeImageData> datas;
    Handle<Image> image;
};

// Shows its text in one language only.
class LocalizeVisibleLanguageText final : public Component {
public:
    static void Describe(Schema<LocalizeVisibleLanguageText>& schema);

    void SetText();
    void LocalizeEvent() { SetText(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string visibleLanguage;
    Handle<Text> text;
};
