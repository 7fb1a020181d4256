#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class GameBuilderHairSettings;
class Image;
class Text;
class UIFlow;

// The button that speeds production up for a while: locked, free, for an ad or for a ticket, and the time left while
// it runs.
class HairProduceSpeedUpBehaviour final : public Component {
public:
    static void Describe(Schema<HairProduceSpeedUpBehaviour>& schema);

    void ClickProduceSpeedUp();
    void HairTVHouseTicketChanged() { SetLabels(); }
    void HairProduceSpeedUpUnlocked() { SetUI(false); }
    void HairProduceSpeedUpStarted();
    void HairProduceSpeedUpEnded();
    void HairProduceSpeedUpTimer(const std::string& remainTime);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    // With `snap`, the labels and the timer jump to where the state puts them.
    void SetUI(bool snap);
    void SetLabels();
    void SetRunning(bool running, bool snap);
    // The price labels to that alpha and height, the timer to its own.
    void PlaySequence(float labelsAlpha, float labelsY, float timerY, float timerAlpha);

    Handle<Text> timerText;
    Handle<Text> speedUpText;
    Handle<Image> arrowImage;
    Handle<CanvasGroup> adCanvasGroup;
    Handle<Object> freeText;
    Handle<Object> adText;
    Handle<Object> vipTicketObject;
    Handle<Image> flowBg;
    Handle<Image> flowBar;
    Handle<UIFlow> uiFlow;
    Handle<Image> lockImage;
    Handle<Image> infinityImage;
    GameBuilderHairSettings* hairSettings = nullptr;
    bool started = false;
    Handle<Button> button;
    Sequence speedUpSequence;
};

// Scrolls the tiles of an image while it flows.
class UIFlow final : public Component {
public:
    static void Describe(Schema<UIFlow>& schema);

    void Play() { isFlow = true; }
    void Stop() { isFlow = false; }
    bool IsFlow() const { return isFlow; }

private:
    void OnCreate() override { isFlow = playOnAwake; }
    void Update() override;

    Handle<Image> image;
    float moveX = 0.5f;
    float moveY = 0;
    bool playOnAwake = false;
    bool isFlow = false;
};
