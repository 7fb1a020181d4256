#pragma once

#include <functional>
#include <vector>

#include "core/backkey/BackKeySystem.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;

// One poster of the set: its picture and the line under it.
struct PosterAdPage {
    static void Describe(Schema<PosterAdPage>& schema);

    Sprite* picture = nullptr;
    std::string term;
};

// A poster on screen. It counts down, and it is watched once the countdown has run out; closing it earlier forgoes
// the reward. Escape closes it too, and nothing below hears any input while it is up.
class PosterAd final : public Component, public IBackKeyListener {
public:
    static void Describe(Schema<PosterAd>& schema);

    // Shows the page of that number (counted round), and tells `closed` whether it was watched.
    void Begin(int page, std::function<void(bool watched)> closed);
    void Close();
    bool Watched() const { return remaining <= 0; }
    void OnBackKey() override { Close(); }

private:
    void OnCreate() override;
    void Update() override;
    void ShowCountdown();

    Handle<Image> poster;
    Handle<Text> caption;
    Handle<Text> countdown;
    Handle<Object> watchedMark;
    std::vector<PosterAdPage> pages;
    float seconds = 5;

    float remaining = 5;
    int shownSeconds = -1;
    std::function<void(bool watched)> onClosed;
};
