#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/SmallWidgets.h"

class Button;
class GameBuilderOfflineRewardSettings;
class GameBuilderPimsyPresentSettings;
class Image;
class Text;

// The present's small button over the town: it shows while a present is due, unless the offline reward waits, and a
// tap on it opens the big panel.
class UIPimsyPresentBehaviour final : public Component {
public:
    static void Describe(Schema<UIPimsyPresentBehaviour>& schema);

    void Show();
    void Hide();
    // Bound to the button.
    void ClickPimsyPresent();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void PimsyPresentShown();
    void PimsyPresentHidden() { Hide(); }

    Handle<Object> root;
    GameBuilderPimsyPresentSettings* pimsyPresentSettings = nullptr;
    GameBuilderOfflineRewardSettings* offlineRewardSettings = nullptr;
};

// The present's big panel: what the parcel holds, taken for a rewarded ad or an ad ticket. A tap in the town outside
// the interface closes it and brings the small button back. Its object also carries a UITouchStateBehaviour.
class UIBigPimsyPresentBehaviour final : public Component, public ITouchState {
public:
    static void Describe(Schema<UIBigPimsyPresentBehaviour>& schema);

    void Show();
    void Hide();
    bool IsShown() const { return isShown; }

    void OnTouchDown() override {}
    void OnTouchClick() override;
    void OnTouchUp() override {}

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ClickWatchAd();
    void ClickAdTicket();

    Handle<Object> root;
    Handle<Image> rewardIconImage;
    Handle<Text> rewardAmountText;
    Handle<Button> adButton;
    Handle<Button> adTicketButton;
    GameBuilderPimsyPresentSettings* pimsyPresentSettings = nullptr;
    bool isShown = false;
};
