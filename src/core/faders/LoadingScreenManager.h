#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/animation/Ease.h"

class AudioClip;
class Canvas;
class ILoadingScreenListener;
class Image;

// Changes the scene behind a cover: the visuals close, the logo shows while the scene loads, the visuals open.
class LoadingScreenManager final : public Singleton<LoadingScreenManager> {
public:
    static void Describe(Schema<LoadingScreenManager>& schema);

    // Dropped while a transition runs and the old scene is still in. Asked once the new scene is in, it is kept (the
    // latest of such asks) and starts when the transition has ended.
    void LoadGameScene(std::string_view name);
    bool IsSceneLoading() const { return isSceneLoading; }
    void ResetLoadingCanvas();

    // For a clip that drives the transition.
    void StartAnimationEvent() { Run(Transition()); }
    void EndAnimationEvent() { ResetLoadingCanvas(); }

    // Previews for tuning the logo's entrance and its exit.
    void Test1();
    void Test2();

private:
    void OnCreate() override;
    Routine Transition();
    void CloseVisuals();
    void OpenVisuals();
    void ShowLogo();

    Handle<Canvas> loadingCanvas;
    Handle<Image> logoImage;
    AudioClip* logoAudioClip = nullptr;
    float duration = 1;  // Of the closing, and of the opening.

    // The previews' tunables: the logo's width, its height, and its hiding.
    float xscale = 1, xtime = 1, xdelay = 0;
    float yscale = 1, ytime = 1, ydelay = 0;
    float htime = 1, hdelay = 0;
    Ease xEase{}, yEase{}, hEase{};

    std::string sceneName;
    bool isSceneLoading = false;
    bool isSceneReleased = false;  // The change may happen; once it has, the transition is opening the visuals.
    std::string pendingSceneName;
    std::vector<Handle<ILoadingScreenListener>> listeners;
};
