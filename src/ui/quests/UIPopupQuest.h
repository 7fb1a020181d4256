#pragma once

#include <vector>

#include "core/pools/UIPoolItem.h"
#include "ui/buttons/UINewPurchaseButton.h"

class GameQuest;
class GameQuestType;
class UIProgressBar;
class UITabController;

// The quests, a tab for each type: daily missions and levelled achievements, claimed when their goal is reached.
class UIPopupQuest final : public Component {
public:
    struct PopupQuestList {
        static void Describe(Schema<PopupQuestList>& schema);

        GameQuestType* questType = nullptr;
        Handle<Object> panel;
        Handle<Palvex::Util::UIPoolItem> pool;
    };

    static void Describe(Schema<UIPopupQuest>& schema);

    // Bound to the popup's init event: always opens on the first tab.
    void Init();
    // Bound to the tab bar's selection.
    void ClickTab(int tabId);

private:
    void SetUI();

    std::vector<PopupQuestList> popupQuestLists;
    Handle<UITabController> tabController;
    std::vector<GameQuest*> quests;
};

// A quest: its title with the goal, its progress, its reward and the button that claims it.
class UIItemQuest : public Component, public IPoolItem, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIItemQuest>& schema);

    void SetPoolItemData(const PoolItemData& holder) override;
    void WakeUp() override { Init(); }

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    // Claims only if the goal is reached at this moment, and draws itself again either way.
    void Buy() override;

private:
    void Init();

    Handle<Text> titleText;
    Handle<UIProgressBar> progressBar;
    Handle<Image> rewardImage;
    Handle<Text> rewardText;
    Handle<UINewPurchaseButton> purchaseButton;
    GameQuest* data = nullptr;
};

// The rows of the two tabs behave alike; each tab's template carries its own.
class UIItemDailyMission final : public UIItemQuest {
public:
    static void Describe(Schema<UIItemDailyMission>& schema);
};

class UIItemAchievement final : public UIItemQuest {
public:
    static void Describe(Schema<UIItemAchievement>& schema);
};
