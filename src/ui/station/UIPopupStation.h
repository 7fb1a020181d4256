#pragma once

#include <string>
#include <vector>

#include "core/pools/IPoolItem.h"
#include "core/time/DateTime.h"
#include "engine/scene/Component.h"

class AdUnitTemplate;
class Button;
class GameBuilderTVHouseSettings;
class GameItem;
class GameStation;
class Image;
class Template;
class Text;
namespace Palvex::Util {
class UIPoolItem;
}
using Palvex::Util::UIPoolItem;
class UIPopupBehaviour;
class UISpriteAnimation;
class UITextAnimation;

// The station: pick a run, send the bus, watch it go, and collect what it brings back, plainly or doubled after a
// poster or for a ticket. The bus then comes back into the town and six passengers step out.
class UIPopupStation final : public Component {
public:
    static void Describe(Schema<UIPopupStation>& schema);

    void Init();
    void StationSelected(int stationId);
    void StationProgress(TimeSpan remainTime, float progress);
    void StationCompleted();
    void Send();
    void Get() { GetReward(false); }
    void GetAd();
    void GetAdTicket();
    void GetReward(bool isAd);
    void ShowRecipe();
    int SelectStationId() const { return selectStationId; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void CreateRewardList(const GameStation& station);
    GameStation* Find(int stationId) const;

    Handle<UIPopupBehaviour> popupBehaviour;
    Handle<Object> buttonPanel;
    Handle<Button> send;
    Handle<Button> get;
    Handle<Button> getAd;
    Handle<Button> getAdTicket;
    Handle<Object> listPanel;
    Handle<Object> carPanel;
    Handle<UITextAnimation> carTextAnimation;
    Handle<UISpriteAnimation> carSpriteAnimation;
    Handle<Text> carNameText;
    Handle<Object> progressPanel;
    Handle<Image> progress;
    Handle<Text> progresstext;
    Handle<Object> rewardContent;
    Template* rewardPrefab = nullptr;  // Holds a UIItem.
    Handle<UIPoolItem> pool;
    std::vector<GameStation*> stations;
    Handle<Button> recipeTabButton;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;
    int selectStationId = 0;
};

// A run in the station's list: its name, bus and length, or what it still needs.
class UIItemStation final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemStation>& schema);

    void SetPoolItemData(const PoolItemData& data) override;
    void WakeUp() override;
    void Sleep() override;
    void Init();
    void Click();
    void StationSelected(int stationId);
    void StationStateChanged(int state);

private:
    void OnDestroy() override { Sleep(); }

    Handle<Object> lockPanel;
    Handle<Text> lockText;
    Handle<Text> needDescriptionText;
    Handle<Object> unlockPanel;
    Handle<Button> button;
    Handle<Text> titleText;
    Handle<Text> timeText;
    Handle<Image> carImage;
    Handle<Image> selectImage;
    GameStation* data = nullptr;
};

// One reward: its icon and amount.
class UIItem final : public Component {
public:
    static void Describe(Schema<UIItem>& schema);

    void SetItem(GameItem& item, const std::string& amount);

private:
    Handle<Image> iconImage;
    Handle<Text> amountText;
};
