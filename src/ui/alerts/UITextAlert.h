#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

class AudioClip;
class CanvasGroup;
class Image;
class Sprite;
class Text;

// Shows each toast: up from below, two seconds, and away. A new toast cuts the one on screen short. While a popup is
// open the toast rises from the screen's foot, where the faded town's display leaves room, rather than over the
// popup's buttons.
class UITextAlert final : public Component {
public:
    static void Describe(Schema<UITextAlert>& schema);

    void TextAlertShow(const std::string& text);
    // Without the sound: the press that it explains was refused with a sound of its own.
    void ReasonShow(const std::string& text);

private:
    void Present(const std::string& text);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<CanvasGroup> canvasGroup;
    Handle<Text> messageText;
    Handle<Image> decoImage;
    std::vector<Sprite*> decoSprites;
    AudioClip* audioClip = nullptr;
    // The anchored height of the view while a popup is open; unset, it stays where it is laid out.
    std::optional<float> overPopupsY;
    Handle<Object> rectTransform;  // The panel that carries canvasGroup.
    float ownY = 0;                // Its anchored height as laid out.
};
