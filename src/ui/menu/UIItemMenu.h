#pragma once

#include "engine/scene/Component.h"
#include "ui/popup/PopupType.h"

class Button;
class GameBlock;
class GameBuilderIdolYarrelSettings;
class GameBuilderTVHouseSettings;
class Text;

// A button of the side menu. A tap on an unlocked one closes every popup, the menu too, and then acts; a tap on a
// locked one does nothing but refuse.
class UIItemMenu : public Component {
public:
    static void Describe(Schema<UIItemMenu>& schema);

    bool IsUnlock() const { return isUnlock; }
    void Clicked();

protected:
    // Sets the lock and follows what may unlock it.
    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual void Click() = 0;

    void Lock() { SetUnlock(false); }
    void Unlock() { SetUnlock(true); }

private:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnDisable() override { Clear(); }
    void SetUnlock(bool on);

    Handle<Object> lockPanel;
    Handle<Object> unlockPanel;
    Handle<Button> button;
    bool isUnlock = false;
};

// Locked until its feature's building is owned; buying it while the menu shows unlocks the button at once. A button
// with no building is never locked.
class UIItemMenuRequirement : public UIItemMenu {
public:
    static void Describe(Schema<UIItemMenuRequirement>& schema);

protected:
    void Init() override;
    void Clear() override;

private:
    void BlockAdded(GameBlock& block);

protected:
    GameBlock* requirementBlock = nullptr;

private:
    // Says which building unlocks it, where the lock panel has room for that.
    Handle<Text> needText;
};

// Opens the popup of the kind its content names: most of the menu's buttons are this, each with its own kind and
// building.
class UIItemMenuShowPopup : public UIItemMenuRequirement {
public:
    static void Describe(Schema<UIItemMenuShowPopup>& schema);

protected:
    void Click() override;

private:
    PopupType popupType = PopupType::Alert;
};

// Dazzle's blessing: its time left while it runs, otherwise the offer, for a ticket or a poster.
class UIItemMenuIdolYarrel final : public UIItemMenuRequirement {
public:
    static void Describe(Schema<UIItemMenuIdolYarrel>& schema);
    void Check(ContentCheck& check) const override;

    // The offer's answers: yes spends a ticket, or watches a poster, for the blessing.
    void ClickYes();
    void ClickNo() {}

private:
    void Click() override;

    GameBuilderIdolYarrelSettings* idolYarrelSettings = nullptr;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;
};

// Opens the cloud popup, and also offers to save to the cloud at once, for a save button of its own.
class UIItemMenuCloud final : public UIItemMenuShowPopup {
public:
    static void Describe(Schema<UIItemMenuCloud>& schema);

    void ShowSaveAlert();
    void ClickSaveYes();
    void ClickNo() {}
};
