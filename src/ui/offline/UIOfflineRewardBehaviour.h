#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class GameBuilderOfflineRewardSettings;
class GameBuilderPimsyPresentSettings;
class SpriteRenderer;
class WorldText;

// The bubble in the town that offers the offline reward once it is due; a tap on it opens the popup. While it shows,
// the present's button stays hidden.
class UIOfflineRewardBehaviour final : public Component, public IPointerClickHandler {
public:
    static void Describe(Schema<UIOfflineRewardBehaviour>& schema);

    void Show();
    void Hide();
    void OfflineRewardShown() { Show(); }
    void OfflineRewardGetRewarded() { Hide(); }
    void ClickOfflineReward();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent&) override { ClickOfflineReward(); }

    GameBuilderOfflineRewardSettings* offlineRewardSettings = nullptr;
    GameBuilderPimsyPresentSettings* pimsyPresentSettings = nullptr;
    Handle<Object> root;
    Handle<SpriteRenderer> rewardIcon;
    Handle<WorldText> rewardText;
};
