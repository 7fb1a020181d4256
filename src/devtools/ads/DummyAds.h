#pragma once

#include <functional>

#include "core/singleton/Singleton.h"
#include "engine/scene/Component.h"

class GameBuilderTVHouseSettings;
class Template;
class Text;

// A stand-in for a rewarded ad, for trying a feature without the ad service: a full-screen overlay that stops the
// game, counts down in real time, then counts one watched ad and calls back. Nothing in the game opens it.
class DummyAdsManager final : public Singleton<DummyAdsManager> {
public:
    static void Describe(Schema<DummyAdsManager>& schema);

    // Keeps the callback, in place of any before, and puts up one overlay.
    void Show(std::function<void()> callback);
    // Counts one watched ad, then calls the kept callback, which stays kept.
    void Hide();
    // From a button of a test scene: an ad with nothing to do after it.
    void Try() { Show({}); }

private:
    Template* dummyAdsTemplate = nullptr;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;
    std::function<void()> callback;
};

// The overlay: stops game time while it is on and shows the whole seconds left.
class DummyAds final : public Component {
public:
    static void Describe(Schema<DummyAds>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    float time = 30;
    Handle<Text> text;
    float timer = 0;
};
