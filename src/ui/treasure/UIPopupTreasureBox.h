#pragma once

#include <string>
#include <vector>

#include "GameBuilder/items/GameBoxTable.h"
#include "core/pools/ObjectPool.h"
#include "engine/animation/Curve.h"
#include "ui/buttons/UINewPurchaseButton.h"

class Animator;
class AudioClip;
class GameBuilderTimeSettings;
class GameBuilderTreasureBoxSettings;
class GameBuilderTVHouseSettings;
class Sprite;
class UITreasureBoxItem;

// The animated box. Its opening clip calls Opened at its end and its closing clip Closed; with auto-close it shuts by
// itself a while after it has opened.
class TreasureBox final : public Component {
public:
    static void Describe(Schema<TreasureBox>& schema);

    void Open();
    void Opened();
    void Close();
    void Closed();

    Event<> openEvent;
    Event<> openedEvent;
    Event<> closeEvent;
    Event<> closedEvent;

private:
    Routine AutoClose();

    Handle<Animator> animator;
    bool useAutoClose = false;
    float autoCloseTime = 2;
    AudioClip* boxOpenAudioClip = nullptr;
    AudioClip* boxOpenedAudioClip = nullptr;
    AudioClip* boxCloseAudioClip = nullptr;
};

// Where a flying reward starts and lands, and what it shows.
struct UIPoolValueItemInfo {
    Vec3 from{};
    Handle<Object> target;
    Sprite* icon = nullptr;
    std::string amount;
};

class UIPoolValueItem;

// A flying reward of the pool: woken with its record, it shows itself and sets off at once.
class UIObjectValueItem final : public PoolObject<UIPoolValueItem, UIObjectValueItem, UIPoolValueItemInfo> {
public:
    void WakeUp(const UIPoolValueItemInfo& info) override;
    void Sleep() override;

    Handle<UITreasureBoxItem> valueItem;

private:
    void SetReferences() override;
};

// The rewards that fly out of the box.
class UIPoolValueItem final : public ObjectPool<UIPoolValueItem, UIObjectValueItem, UIPoolValueItemInfo> {
public:
    static void Describe(Schema<UIPoolValueItem>& schema);
};

// One reward flying from the box to its slot on an arc, growing as it goes.
class UITreasureBoxItem final : public Component {
public:
    static void Describe(Schema<UITreasureBoxItem>& schema);

    // Keeps the record and puts the item at its start, unseen until it grows.
    void PoolValueItemInfo(const UIPoolValueItemInfo& info);
    void Move() { MoveTarget(duration); }
    void MoveTarget(float seconds);

private:
    Routine Flight(float seconds);

    Handle<Image> iconImage;
    Handle<Text> amountText;
    UIPoolValueItemInfo poolValueItemInfo;
    Curve animationCurve;      // The height of the arc over the flight.
    Curve moveAnimationCurve;  // The progress along the line.
    Curve scaleAnimationCurve;
    float duration = 0;
    float bezierValue = 0;  // The arc's height, in canvas units.
    RoutineSlot flight;
};

// The treasure box: the free box once, boxes for an ad or an ad ticket within the day's allowance, and boxes for a
// price. The rewards are granted the moment a box is paid for; the box then opens, they fly to their slots, and it
// shuts again.
class UIPopupTreasureBox final : public Component, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIPopupTreasureBox>& schema);

    // Bound to the popup's init event, and run again when the box has shut.
    void Init();
    void SetUI();

    void ClickFree();
    void ClickAd();
    void ClickAdTicket();
    void ClickAdDetail();
    void ClickAdTicketDetail();
    void ClickPurchaseDetail();

    // The box's events.
    void OpenTreasureBox();
    void OpenedTreasureBox();
    void CloseTreasureBox();
    void ClosedTreasureBox() { Init(); }
    void TimeDailyTimer(const std::string& time);

    bool GetEnabled() override;
    bool GetPurchased() override { return false; }
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

    // The rewards of the last opening.
    const std::vector<GameBoxTable::BoxTableItemData>& Datas() const { return datas; }

private:
    void OnDisable() override;
    void Opening(int type);
    void Rooting(std::size_t index, Handle<Object> target);
    Routine MultipleRooting();

    Handle<Object> rootingTarget;
    Handle<Object> multipleRootingTarget;
    Handle<TreasureBox> treasureBox;
    Handle<Object> openHidePanel;
    Handle<Text> adCountText;
    Handle<Object> freeButton;
    Handle<Object> adButton;
    Handle<Object> adTicketButton;
    Handle<Object> adTimerButton;
    Handle<Text> adTimerText;
    Handle<UINewPurchaseButton> purchaseButton;
    Handle<UIPoolValueItem> pool;
    Handle<Object> adDetailButton;
    Handle<Object> adTicketDetailButton;
    Handle<Object> purchaseDetailButton;
    GameBuilderTreasureBoxSettings* treasureBoxSettings = nullptr;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;
    GameBuilderTimeSettings* timeSettings = nullptr;
    std::vector<GameBoxTable::BoxTableItemData> datas;
};
