#pragma once

#include "core/pools/UIPoolItem.h"
#include "ui/buttons/UINewPurchaseButton.h"

class GameBlock;
class GameStat;
class Sprite;

// The upgrade screen of one owned block: its level, the stat that the next level raises, now and after, and the
// button that pays for it. It follows nothing but its own upgrades.
class UIPopupBlockManagement final : public Component, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIPopupBlockManagement>& schema);

    // For the popup manager's opener.
    void BlockId(int id) { blockId = id; }
    // Bound to the popup's init event.
    void Init();
    void SetUI();

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

    GameBlock* Block() const { return block; }

private:
    Handle<Text> nameText;
    Handle<Image> iconImage;
    Handle<Text> levelText;
    Handle<Text> descriptionText;
    Handle<Image> currentIncreaseImage;
    Handle<Text> currentIncreaseText;
    Handle<Image> nextIncreaseImage;
    Handle<Text> nextIncreaseText;
    Handle<UINewPurchaseButton> purchaseButton;
    int blockId = 0;
    GameBlock* block = nullptr;
};

// What an information card shows; the texts come translated.
struct BlockInfoData {
    std::string title;
    std::string subTitle;
    Sprite* infoSprite = nullptr;
    std::string message;
    Sprite* rewardIcon = nullptr;  // None hides the reward.
    std::string rewardAmount;
};

// An information card filled by whoever opens it.
class UIPopupBlockInfo final : public Component {
public:
    static void Describe(Schema<UIPopupBlockInfo>& schema);

    void BlockInfoData(const ::BlockInfoData& data) { blockInfoData = data; }
    // Bound to the popup's init event.
    void Init() { SetUI(); }
    void SetUI();

    void SetTitle(const std::string& text);
    void SetSubTitle(const std::string& text);
    void SetInfoImage(Sprite* sprite);
    void SetMessage(const std::string& text);
    void SetReward(Sprite* rewardIcon, const std::string& rewardAmount);

private:
    Handle<Text> titleText;
    Handle<Text> subTitleText;
    Handle<Image> infoImage;
    Handle<Text> messageText;
    Handle<Object> rewardPanel;
    Handle<Image> rewardIconImage;
    Handle<Text> rewardAmountText;
    ::BlockInfoData blockInfoData;
};

// Every stat of the game with its live total.
class StatDisplay final : public Component {
public:
    static void Describe(Schema<StatDisplay>& schema);

    void Init();

private:
    Handle<UIPoolItem> pool;
};

// One stat: its entry name, untranslated, and its total, followed while awake.
class UIItemStat final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemStat>& schema);

    void SetPoolItemData(const PoolItemData& poolData) override { stat = poolData.Value<GameStat*>(); }
    void WakeUp() override;
    void Sleep() override;
    void StatChanged();

private:
    Handle<Text> nameText;
    Handle<Text> valueText;
    GameStat* stat = nullptr;
};
