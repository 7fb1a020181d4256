#pragma once

#include "engine/scene/Component.h"

class Button;
class GameBuilderOfflineRewardSettings;
class GameBuilderTVHouseSettings;
class Image;
class Text;
class UIPopupBehaviour;

// The offline reward: what was collected out of the cap, taken as half plainly, or in full after an ad or for a
// ticket.
class UIPopupOfflineReward final : public Component {
public:
    static void Describe(Schema<UIPopupOfflineReward>& schema);

    void Init() { SetUI(); }
    void SetUI();
    void ClickAdReward();
    void ClickAdTicketReward();
    void ClickGetReward();

private:
    void OnCreate() override;
    void Claim(bool isAd, const Handle<Button>& from);

    Handle<Image> rewardImage;
    Handle<Text> rewardText;
    Handle<Text> timeText;
    Handle<Image> progressFillImage;
    Handle<Text> progressText;
    Handle<Button> adButton;
    Handle<Button> adTicketButton;
    Handle<Button> getButton;
    GameBuilderOfflineRewardSettings* offlineRewardSettings = nullptr;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;
    Handle<UIPopupBehaviour> popupBehaviour;
};
