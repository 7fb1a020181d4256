#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GameBuilderTVHouseSettings;
class GameBuilderTimeSettings;
class Image;
class Text;

// The ad tickets: how many the player holds out of the cap, when they are filled up again, and how near the next
// ticket level is.
class UIPopupTVHouse final : public Component {
public:
    static void Describe(Schema<UIPopupTVHouse>& schema);

    void Init() { SetUI(); }
    void SetUI();
    void TVHouseTicketChanged() { SetUI(); }
    void TimeDailyTimer(const std::string& time);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Text> remainCountText;
    Handle<Text> timeToRechargeText;
    Handle<Text> freeLevelText;
    Handle<Text> currentFreeCountText;
    Handle<Text> nextFreeCountText;
    Handle<Image> freeAdCountProgressImage;
    Handle<Text> freeAdCountProgressText;
    std::vector<Handle<Object>> maxFreeLevelControllObjects;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;
    GameBuilderTimeSettings* timeSettings = nullptr;
};
