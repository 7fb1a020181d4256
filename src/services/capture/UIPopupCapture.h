#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class Image;
class Texture;
class UIPopupBehaviour;

// The popup that takes a picture of the town: it steps aside, the picture is taken, and the preview opens with it.
class UIPopupCapture final : public Component {
public:
    static void Describe(Schema<UIPopupCapture>& schema);

    void Init() {}
    void Pick();

private:
    void OnStart() override;

    Handle<UIPopupBehaviour> popupBehaviour;
    Handle<Button> captureButton;
};

// The picture just taken, to be saved to the pictures folder or shown in the viewer.
class UIPopupCapturePreview final : public Component {
public:
    static void Describe(Schema<UIPopupCapturePreview>& schema);

    void SetTexture(std::shared_ptr<Texture> picture) { texture = std::move(picture); }
    void Init();
    void Save();
    void Share();

private:
    void OnStart() override;

    Handle<Button> saveButton;
    Handle<Button> shareButton;
    Handle<Image> captureImage;
    std::shared_ptr<Texture> texture;
};
