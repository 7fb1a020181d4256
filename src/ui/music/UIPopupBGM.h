#pragma once

#include "core/pools/UIPoolItem.h"
#include "ui/buttons/UINewPurchaseButton.h"
#include "ui/widgets/UIProgressBar.h"

class Button;
class GameBGM;
class GameBuilderMusicSettings;
class Material;
class Text;

// The music player. Its list fills itself, so the popup has nothing to set up.
class UIPopupBGM final : public Component {
public:
    static void Describe(Schema<UIPopupBGM>& schema);

    void Init() {}
};

// The tunes, in the player's list order, made afresh each time the list shows.
class UIPoolBGM final : public UIPoolItem {
public:
    static void Describe(Schema<UIPoolBGM>& schema);

private:
    void OnEnable() override;

    GameBuilderMusicSettings* musicSettings = nullptr;
};

// A tune's bar: its length, and how far it has played while it is the one playing. Only that one's bar shows.
class UIBGMProgressBar final : public UIProgressBar {
public:
    static void Describe(Schema<UIBGMProgressBar>& schema);

    // Shows the tune's length and whether it plays.
    void BGM(GameBGM* value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Init() { Show(openSeconds); }
    void Show(float seconds);
    void Timer(float totalTime, float currentTime);
    void Changed() { Show(changeSeconds); }

    static constexpr float openSeconds = 0.01f;
    static constexpr float changeSeconds = 0.2f;

    GameBuilderMusicSettings* musicSettings = nullptr;
    Material* offTextMaterial = nullptr;
    Material* onTextMaterial = nullptr;
    GameBGM* bgm = nullptr;
};

// A tune: its name and bar, the lock over its play button and the price until it is owned, then the play button and
// the favourite switch.
class UIItemBGM final : public Component, public IPoolItem, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIItemBGM>& schema);

    void SetPoolItemData(const PoolItemData& holder) override;
    void WakeUp() override;
    void Sleep() override { Unsubscribe(); }

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

    void ClickFavoritesOff();
    void ClickFavoritesOn();
    void ClickPlay();

private:
    void OnDestroy() override { Unsubscribe(); }
    void Init();
    void Unsubscribe();
    void PlayChanged();

    Handle<Text> titleText;
    Handle<UIBGMProgressBar> progressBar;
    Handle<UINewPurchaseButton> purchaseButton;
    Handle<Object> lockButton;
    Handle<Button> favoritesButtonOff;
    Handle<Button> favoritesButtonOn;
    Handle<Button> playButton;
    GameBuilderMusicSettings* musicSettings = nullptr;
    GameBGM* data = nullptr;
};
