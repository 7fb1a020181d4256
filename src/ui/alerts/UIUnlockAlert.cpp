/*
 * Queues unlock banners and plays them singly. An event pushes its icon and text onto datas and
 * calls PlayNext, which returns at once while isRun is set; the end of a sequence clears isRun and
 * calls PlayNext again, so the queue drains itself. Events raised while the view is disabled are
 * not heard.
 */
#include "ui/alerts/UIUnlockAlert.h"

#include <algorithm>

#include "core/events/UnlockAlertEvents.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "ui/UISound.h"
#include "ui/popup/PopupManager.h"

void UIUnlockAlert::Describe(Schema<UIUnlockAlert>& schema) {
    schema.Required("canvasGroup", &UIUnlockAlert::canvasGroup);
    schema.Required("image1", &UIUnlockAlert::image1);
    schema.Required("image2", &UIUnlockAlert::image2);
    schema.Required("image3", &UIUnlockAlert::image3);
    schema.Required("text1", &UIUnlockAlert::text1);
    schema.Required("text2", &UIUnlockAlert::text2);
    schema.Field("audioClip", &UIUnlockAlert::audioClip);
    schema.Field("asideShare", &UIUnlockAlert::asideShare);
    schema.Field("asideMargin", &UIUnlockAlert::asideMargin);
}

void UIUnlockAlert::OnCreate() {
    canvasGroup->alpha = 0;
}

// A banner cut off by disabling may leave isRun set, which would block all later ones, so both the
// queue and the flag start afresh.
void UIUnlockAlert::OnEnable() {
    datas.clear();
    isRun = false;
    UnlockAlertEvents::OnUnlockAlert.Subscribe(this, &UIUnlockAlert::UnlockAlert);
}

void UIUnlockAlert::OnDisable() {
    UnlockAlertEvents::OnUnlockAlert.Unsubscribe(this, &UIUnlockAlert::UnlockAlert);
}

void UIUnlockAlert::UnlockAlert(Sprite* icon, const std::string& text) {
    datas.push_back({icon, text});
    PlayNext();
}

// Stays at x = 0 with a popup open, no asideShare or no parent. Otherwise, with width 1000, share
// 0.25, half 150 and margin 50, the limit is 500 - 150 - 50 = 300 and x is 250; with half 250 the
// limit drops to 200 and so does x. A banner too wide for the room gets limit 0.
void UIUnlockAlert::Place() {
    float x = 0;
    const bool overPopup = PopupManager::Instance && PopupManager::Instance->PopupCount() > 0;
    if (asideShare && !overPopup && Owner().Parent()) {
        const float width = Owner().Parent()->Size().x;
        const float half = image1->Owner().Size().x * Owner().LocalScale().x / 2;
        x = std::clamp(width * *asideShare, 0.0f, std::max(0.0f, width / 2 - half - asideMargin));
    }
    const Vec3 at = Owner().LocalPosition();
    Owner().SetLocalPosition(Vec3(x, at.y, at.z));
}

void UIUnlockAlert::PlayNext() {
    if (isRun || datas.empty()) return;
    isRun = true;
    PlayUISound(audioClip);
    // Moved out before pop_front, which destroys the queue's own element.
    const UnlockAlertData data = std::move(datas.front());
    datas.pop_front();
    image2->SetSprite(data.icon);
    text1->SetText(data.text);
    Place();

    Object& burst = image3->Owner();
    Object& icon = image2->Owner();
    Tweens::Kill(&Owner());
    // Inserts are placed by absolute time, so their order here does not matter; the last starts at
    // 3 s and ends the banner at 3.2 s.
    Tweens::Sequence(&Owner())
        .Insert(0, Tweens::Fade(canvasGroup, 1, 0.01f).From(0))
        .Insert(0, Tweens::Rotate(&burst, -90, 3).From(0).Ease(Ease::Linear))
        .Insert(0, Tweens::Scale(&burst, 1, 0.5f).From(0))
        .Insert(0, Tweens::LocalMoveY(&icon, 120, 0.2f).From(300).Ease(Ease::OutBack))
        .Insert(0, Tweens::Scale(&image1->Owner(), 1, 0.3f).From(0).Ease(Ease::OutBack))
        .Insert(0.5f, Tweens::Scale(&text1->Owner(), 1, 0.2f).From(0).Ease(Ease::OutBack))
        .Insert(0.2f, Tweens::Scale(&text2->Owner(), 1, 0.2f).From(0).Ease(Ease::OutBack))
        .Insert(3, Tweens::Fade(canvasGroup, 0, 0.2f))
        .OnComplete(this, [this] {
            // Must be cleared before PlayNext, which would otherwise return at once and leave the
            // queue waiting.
            isRun = false;
            PlayNext();
        });
}
