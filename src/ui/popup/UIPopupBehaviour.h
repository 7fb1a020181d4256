#pragma once

#include "core/backkey/BackKeySystem.h"
#include "ui/popup/UIArchitecture.h"

class AudioClip;
class GameBuilderPopupSettings;

// The frame that every popup shares: its panel (`root`) shown and hidden, a dimmed backdrop that closes it when tapped,
// the back key, and the init and hide events through which the template wires the popup's content. Popups are opened
// by the PopupManager alone and are never destroyed, only hidden and reused.
class UIPopupBehaviour final : public UIArchitecture, public IBackKeyListener {
public:
    static void Describe(Schema<UIPopupBehaviour>& schema);
    void Check(ContentCheck& check) const override;

    void Show();
    void Hide();
    // The player closes it, by its close button, a tap beside it or the back key: one sound for all three, then Hide.
    void Close();
    void OnBackKey() override { Close(); }

    bool InPool() const { return inPool; }
    bool UseNavigation() const { return useNavigation; }
    Object& Root() const { return *root; }
    void PopupSettings(GameBuilderPopupSettings* settings) { popupSettings = settings; }

private:
    friend class PopupManager;

    void OnCreate() override;

    Handle<Object> root;
    bool useNavigation = true;
    bool useBackgroundClickHide = true;
    Color rootBackgroundColor{0, 0, 0, 240 / 255.0f};
    bool useAlwaysInit = false;
    Event<> initEvent;
    Event<> hideEvent;
    AudioClip* closeSound = nullptr;
    bool isInit = false;
    bool inPool = false;
    GameBuilderPopupSettings* popupSettings = nullptr;
};
