#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AudioClip;
class CanvasGroup;
class Image;
class Sprite;
class Text;

// Shows each toast: up from below, two seconds, and away. A new toast cuts the one on screen short.
class UITextAlert final : public Component {
public:
    static void Describe(Schema<UITextAlert>& schema);

    void TextAlertShow(const std::string& text);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<CanvasGroup> canvasGroup;
    Handle<Text> messageText;
    Handle<Image> decoImage;
    std::vector<Sprite*> decoSprites;
    AudioClip* audioClip = nullptr;
    Handle<Object> rectTransform;  // The panel that carries canvasGroup.
};
