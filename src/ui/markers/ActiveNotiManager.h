#pragma once

#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "world/screen/TownScreen.h"

class GameBuilderFlyingTobboSettings;
class Image;
class Template;
class Text;

// Puts the markers of the things worth a visit under one parent on the screen; each key has its template.
class ActiveNotiManager final : public Singleton<ActiveNotiManager> {
public:
    struct ActiveNotiData {
        static void Describe(Schema<ActiveNotiData>& schema);

        std::string key;
        Template* prefab = nullptr;
    };

    static void Describe(Schema<ActiveNotiManager>& schema);
    void Check(ContentCheck& check) const override;

    // A new marker of that key; the caller removes it. Null for a key without a template.
    IActiveNoti* Add(const std::string& key);

    Handle<Object> content;
    std::vector<ActiveNotiData> datas;

private:
    // As many markers show, oldest first, as the parent has room for; the others wait for a place, rather than
    // running down the screen over the display's buttons.
    void LateUpdate() override;
};

// Leads the camera to a station car, wherever it is when tapped.
class StationCarNaviActive final : public Component, public IActiveNoti {
public:
    static void Describe(Schema<StationCarNaviActive>& schema);

    void Remove() override;
    // Shows the car's own picture and the reward it carries, so that the markers of two cars tell them apart.
    void AddTarget(Object& newTarget) override;
    void Click();

    Handle<Image> icon;
    Handle<Image> rewardIcon;
    Handle<Text> rewardText;

private:
    void OnCreate() override;

    Handle<Object> target;
};

// Leads the camera to the flying visitor, which moves the camera to itself.
class TobboNaviActive final : public Component, public IActiveNoti {
public:
    static void Describe(Schema<TobboNaviActive>& schema);

    void Remove() override;
    void AddTarget(Object&) override {}
    void Click();

    GameBuilderFlyingTobboSettings* flyingTobboSettings = nullptr;
    std::string key;

private:
    void OnCreate() override;
};
