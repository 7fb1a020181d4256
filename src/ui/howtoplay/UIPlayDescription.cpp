/*
 * Shows queued explanations one at a time over the game. Both Show overloads with data replace the
 * queue and present its first entry, and each tap takes the next until none is left. The queue
 * holds only what is still to come, not the entry on screen. The button component simply hands its
 * own list to the overlay.
 */
#include "ui/howtoplay/UIPlayDescription.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "tutorial/bubbles/TutorialUIBubble.h"

void PlayDescriptionData::Describe(Schema<PlayDescriptionData>& schema) {
    schema.Field("type", &PlayDescriptionData::type);
    schema.Field("description", &PlayDescriptionData::description);
    schema.Field("position", &PlayDescriptionData::position);
}

void UIPlayDescription::Describe(Schema<UIPlayDescription>& schema) {
    schema.Required("root", &UIPlayDescription::root);
    schema.Required("contentRoot", &UIPlayDescription::contentRoot);
    schema.Required("button", &UIPlayDescription::button);
    schema.Required("leftBubble", &UIPlayDescription::leftBubble);
    schema.Required("rightBubble", &UIPlayDescription::rightBubble);
    schema.Required("leftTopBubble", &UIPlayDescription::leftTopBubble);
    schema.Required("rightTopBubble", &UIPlayDescription::rightTopBubble);
    schema.Method("Click", &UIPlayDescription::Click);
}

void UIPlayDescription::OnCreate() {
    root->SetActive(false);
    // The overlay starts hidden, and taps reach Click through this subscription.
    button->onClick.Subscribe(this, &UIPlayDescription::Click);
}

void UIPlayDescription::Show(const PlayDescriptionData& data) {
    queue.assign(1, data);
    Show();
}

void UIPlayDescription::Show(const std::vector<PlayDescriptionData>& datas) {
    queue.assign(datas.begin(), datas.end());
    Show();
}

void UIPlayDescription::Show() {
    // With nothing to tell, the overlay stays away rather than standing empty over the game.
    if (queue.empty()) {
        root->SetActive(false);
        return;
    }
    // Copied, because pop_front destroys the entry in the queue while its fields are still needed
    // below.
    const PlayDescriptionData data = queue.front();
    queue.pop_front();
    contentRoot->SetLocalPosition(data.position);
    TutorialUIBubble* bubbles[] = {leftBubble, rightBubble, leftTopBubble, rightTopBubble};
    // All four are hidden first, so the bubble of the previous entry can't stay beside the new
    // one; the text goes to all of them, though only one is visible.
    for (TutorialUIBubble* bubble : bubbles) bubble->Owner().SetActive(false);
    BubbleOf(data.type)->Owner().SetActive(true);
    for (TutorialUIBubble* bubble : bubbles) bubble->Show(data.description);
    root->SetActive(true);
}

void UIPlayDescription::Click() {
    // With two entries, opening leaves one queued, the first tap shows it and leaves none, and the
    // second tap closes the overlay.
    if (queue.empty()) {
        root->SetActive(false);
    } else {
        Show();
    }
}

bool UIPlayDescription::IsShown() const {
    return root->IsActiveSelf();
}

TutorialUIBubble* UIPlayDescription::BubbleOf(PlayDescriptionType type) const {
    switch (type) {
        case PlayDescriptionType::Right: return rightBubble;
        case PlayDescriptionType::LeftTop: return leftTopBubble;
        case PlayDescriptionType::RightTop: return rightTopBubble;
        case PlayDescriptionType::Left: break;
    }
    // Left, and any value outside the enum, ends up here, so a bubble is chosen in every case.
    return leftBubble;
}

void UIPlayDescriptionButton::Describe(Schema<UIPlayDescriptionButton>& schema) {
    schema.Extends<GameButton>();
    schema.Required("playDescriptionUI", &UIPlayDescriptionButton::playDescriptionUI);
    schema.Field("datas", &UIPlayDescriptionButton::datas);
}

void UIPlayDescriptionButton::Click() {
    // An empty list hides the overlay instead of opening it.
    if (playDescriptionUI) playDescriptionUI->Show(datas);
}
