#pragma once

#include <vector>

#include "GameBuilder/collections/GameCollection.h"
#include "core/pools/UIPoolItem.h"
#include "ui/buttons/UINewPurchaseButton.h"

class GameCollectionType;
class GreyOut;
class SpriteSwapper;
class UIButtonBlockDetail;
class UIButtonBoxDetail;
class UIButtonSimpleDetail;
class UIGroupNumber;
class UITabController;

// The collections, a tab for each kind, each tab with the red dot of its kind. It opens on the first tab.
class UIPopupCollection final : public Component {
public:
    static void Describe(Schema<UIPopupCollection>& schema);

    // Bound to the popup's init event.
    void Init() { SetUI(); }
    // Bound to the tab bar's selection.
    void ClickTab(int tabId);

private:
    void SetUI();

    std::vector<GameCollectionType*> collectionTypes;
    Handle<UIPoolItem> pool;
    Handle<UITabController> tabController;
};

// A collection: its name, a card for each thing it asks for, its reward with the reward's contents behind a button,
// and the button that claims it once everything is there.
class UIItemCollection final : public Component, public IPoolItem, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIItemCollection>& schema);

    void SetPoolItemData(const PoolItemData& holder) override { data = holder.Value<GameCollection*>(); }
    void WakeUp() override { Init(); }
    void Sleep() override { objectivePool->Clear(); }

    bool GetEnabled() override { return data->CanReceive(); }
    bool GetPurchased() override { return data->IsRewarded(); }
    void SetCost(Image& icon, Text& text) override;
    // Claims only while every objective is met.
    void Buy() override;

private:
    void Init();

    Handle<Text> titleText;
    Handle<UIPoolItem> objectivePool;
    Handle<Image> rewardImage;
    Handle<Text> rewardText;
    Handle<UINewPurchaseButton> purchaseButton;
    Handle<UIButtonBoxDetail> itemDetailButton;
    GameCollection* data = nullptr;
};

// One thing a collection asks for: its picture, greyed and unchecked until the player has it.
class UIItemCollectionObjective final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemCollectionObjective>& schema);

    void SetPoolItemData(const PoolItemData& holder) override;
    void WakeUp() override { Init(); }

private:
    void Init();
    // Shows one panel with the icon, in colour and checked when met.
    void Show(Object& panel, GreyOut* bgEffect, Image& icon, GreyOut* iconEffect, Sprite* sprite, bool met);

    Handle<SpriteSwapper> check;
    Handle<Object> blockPanel;
    Handle<GreyOut> blockBgEffect;
    Handle<GreyOut> blockIconEffect;
    Handle<Image> blockIcon;
    Handle<UIGroupNumber> blockGroupNumber;
    Handle<UIButtonBlockDetail> blockDetailButton;
    Handle<Object> characterPanel;
    Handle<GreyOut> characterBgEffect;
    Handle<Image> characterIcon;
    Handle<GreyOut> characterIconEffect;
    Handle<UIButtonSimpleDetail> characterDetailButton;
    Handle<Object> themePanel;
    Handle<GreyOut> themeBgEffect;
    Handle<Image> themeIcon;
    Handle<GreyOut> themeIconEffect;
    Handle<UIButtonSimpleDetail> themeDetailButton;
    Handle<Object> decorationPanel;
    Handle<GreyOut> decorationBgEffect;
    Handle<Image> decorationIcon;
    Handle<GreyOut> decorationIconEffect;
    Handle<UIButtonSimpleDetail> decorationDetailButton;
    GameCollection::CollectionObjectiveData data;
};
