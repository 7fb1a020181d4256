#pragma once

#include "engine/scene/Component.h"
#include "launch/IEssentialListener.h"

// Runs the launch behind the intro's progress bar: the boot, advertising, the sign-in and the event notices. No step
// has a time limit, and none that fails stops it.
class IntroController final : public Component, public IEssentialListener {
public:
    static void Describe(Schema<IntroController>& schema);

    // Starts the launch sequence.
    void MoveMain() { Run(Launch()); }

    void OnEssentialLoading(const std::string& message) override;
    void OnEssentialInitalized() override { essentialInitialized = true; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Launch();
    // Fills the bar from where it stands up to that share.
    Routine FillBar(float share);

    // Hands the ad listener over, then asks for consent.
    void InitAds();
    // Preloads the ads where the player allows them, then signs in.
    void GatherConsent();
    void SocialLogin();
    void HandlerCompleteSocialLogin(bool /*isSuccess*/) { etcInitialized = true; }
    void ShowEventNotice();
    void EventNoticeClosed() { eventNoticeClosed = true; }
    void Complete();

    float progressTime = 4;  // From an empty bar to a full one, not counting the waits.

    float barSeconds = 0;
    bool essentialInitialized = false;
    bool etcInitialized = false;
    bool eventNoticeClosed = false;
};
