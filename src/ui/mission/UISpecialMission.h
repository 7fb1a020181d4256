#pragma once

#include "engine/scene/Component.h"

class GameBuilderSpecialMissionSettings;
class Image;
class Text;
class UIMissionAnimationBehaviour;

// The special order in full: the wig, how many are sold of how many, the words and the reward.
class UIPopupSpecialMission final : public Component {
public:
    static void Describe(Schema<UIPopupSpecialMission>& schema);

    void Init() { SetUI(); }
    void SetUI();
    void SpecialMissionShown() { SetUI(); }
    void SpecialMissionProgressed() { SetUI(); }
    void SpecialMissionCompleted();
    void CompletedMission() { SetUI(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Image> missionIconImage;
    Handle<Image> progressImage;
    Handle<Text> countText;
    Handle<Text> messageText;
    Handle<Image> rewardIconImage;
    Handle<Text> rewardAmountText;
    Handle<UIMissionAnimationBehaviour> missionAnimationBehaviour;
    GameBuilderSpecialMissionSettings* specialMissionSettings = nullptr;
};

// The special order's widget on the town's display: the wig and the count. It shows from the moment the mission's
// block stands, plays the completion and flies the reward to its counter; a tap opens the popup.
class UISpecialMission final : public Component {
public:
    static void Describe(Schema<UISpecialMission>& schema);

    void Init() { SetUI(); }
    void SetUI();
    void SpecialMissionShown() { SetUI(); }
    void SpecialMissionProgressed() { SetUI(); }
    void SpecialMissionCompleted();
    void CompletedMission() { SetUI(); }
    void ClickMission();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Handle<Object> root;
    Handle<Image> missionIconImage;
    Handle<Image> progressImage;
    Handle<Text> countText;
    Handle<UIMissionAnimationBehaviour> missionAnimationBehaviour;
    GameBuilderSpecialMissionSettings* specialMissionSettings = nullptr;
};
