#pragma once

#include <string>
#include <vector>

#include "core/pools/UIPoolItem.h"
#include "engine/scene/Component.h"
#include "launch/IEssentialListener.h"

class GreyOut;
class GameBlock;
class Image;
class Sprite;
class SpriteSwapButton;
class Text;
class UITabController;

// A row of the interface showcase, written in the scene: what a list row of a real popup takes from a definition.
struct UIShowcaseRowData {
    enum class State { Buyable, TooDear, Owned, Locked };

    static void Describe(Schema<UIShowcaseRowData>& schema);

    std::string nameTerm;
    std::string descriptionTerm;
    Sprite* picture = nullptr;
    Sprite* priceIcon = nullptr;
    std::string price;
    State state = State::Buyable;
    std::string needTerm;  // What a locked row still needs.
    int tab = 0;
};

constexpr std::string_view EnumNames(UIShowcaseRowData::State) {
    return "Buyable TooDear Owned Locked";
}

// One card of the showcase list: the pattern of a list row with a buy button.
class UIShowcaseRow final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIShowcaseRow>& schema);

    void SetPoolItemData(const PoolItemData& poolData) override { data = poolData.Value<UIShowcaseRowData*>(); }
    void WakeUp() override { SetUI(); }

    void ClickBuy();

private:
    void SetUI();

    Handle<Image> picture;
    Handle<Object> lockIcon;
    Handle<GreyOut> pictureGrey;
    Handle<Text> nameText;
    Handle<Text> descriptionText;
    Handle<SpriteSwapButton> buyButton;
    Handle<Image> priceIcon;
    Handle<Text> priceText;
    Handle<Object> ownedCheck;
    Handle<Text> needText;
    Sprite* bannerIcon = nullptr;
    UIShowcaseRowData* data = nullptr;
};

// The content of the showcase's sample popup: a list built from rows written in the template.
class UIShowcase final : public Component {
public:
    static void Describe(Schema<UIShowcase>& schema);

    // Bound to the popup's init event.
    void Init();
    // Bound to the tab bar's selection.
    void ShowTab(int tabId);

private:
    Handle<UIPoolItem> pool;
    std::vector<UIShowcaseRowData> rows;
    Handle<UITabController> tabs;
    std::vector<std::string> tabTerms;
};

class UITextAnimation;

// The buttons of the interface showcase scene, which open the sample popup and raise each kind of notice.
class UIShowcaseButtons final : public Component, public IEssentialListener {
public:
    static void Describe(Schema<UIShowcaseButtons>& schema);

    void ShowSamplePopup();
    void ShowSampleAlert();
    void ShowToast();
    void ShowBanner();
    void FlyCoins();
    void ShowBlockMenu();
    void OnEssentialInitalized() override {}

private:
    void OnStart() override;

    Sprite* bannerIcon = nullptr;
    Handle<Object> flightStart;
    int flightItemId = 1;
    Handle<UITextAnimation> textAnimation;
    GameBlock* menuBlock = nullptr;
    Handle<Object> menuAnchor;
    std::vector<std::string> animationTerms;
};
