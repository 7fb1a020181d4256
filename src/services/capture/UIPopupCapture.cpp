/*
 * Leads from the capture popup to the preview of the picture. Pick gets a texture from
 * GameCaptureManager and passes it through PopupManager to the preview, whose buttons hand the
 * same texture back to be saved or shared.
 */
#include "services/capture/UIPopupCapture.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "services/capture/GameCaptureManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

void UIPopupCapture::Describe(Schema<UIPopupCapture>& schema) {
    schema.Required("popupBehaviour", &UIPopupCapture::popupBehaviour);
    schema.Required("captureButton", &UIPopupCapture::captureButton);
    schema.Method("Init", &UIPopupCapture::Init);
    schema.Method("Pick", &UIPopupCapture::Pick);
}

void UIPopupCapture::OnStart() {
    captureButton->onClick.Subscribe(this, &UIPopupCapture::Pick);
}

void UIPopupCapture::Pick() {
    // Hidden before the managers are checked, so the popup closes even when no picture can be
    // taken.
    popupBehaviour->Hide();
    if (!GameCaptureManager::Instance || !PopupManager::Instance) return;
    PopupManager::Instance->ShowCapturePreview(GameCaptureManager::Instance->Pick());
}

void PopupManager::ShowCapturePreview(std::shared_ptr<Texture> texture) {
    // The lambda borrows the local texture and moves it out, so it relies on Show running it
    // before returning, and only once.
    Show<UIPopupCapturePreview>(PopupType::CapturePreview,
                                [&](UIPopupCapturePreview& preview) { preview.SetTexture(std::move(texture)); });
}

void UIPopupCapturePreview::Describe(Schema<UIPopupCapturePreview>& schema) {
    schema.Required("saveButton", &UIPopupCapturePreview::saveButton);
    schema.Required("shareButton", &UIPopupCapturePreview::shareButton);
    schema.Required("captureImage", &UIPopupCapturePreview::captureImage);
    schema.Method("Init", &UIPopupCapturePreview::Init);
    schema.Method("Save", &UIPopupCapturePreview::Save);
    schema.Method("Share", &UIPopupCapturePreview::Share);
}

void UIPopupCapturePreview::OnStart() {
    saveButton->onClick.Subscribe(this, &UIPopupCapturePreview::Save);
    shareButton->onClick.Subscribe(this, &UIPopupCapturePreview::Share);
}

void UIPopupCapturePreview::Init() {
    // Shows what SetTexture stored, so the texture must be set before Init runs.
    captureImage->SetTexture(texture);
}

void UIPopupCapturePreview::Save() {
    // The texture is kept afterwards, so the player can still share it or save it again; a second
    // save gets a file of its own.
    if (GameCaptureManager::Instance) GameCaptureManager::Instance->Save(texture);
}

void UIPopupCapturePreview::Share() {
    if (GameCaptureManager::Instance) GameCaptureManager::Instance->Share(texture);
}
