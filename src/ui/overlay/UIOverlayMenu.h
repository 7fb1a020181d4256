#pragma once

#include "engine/scene/Component.h"
#include "ui/popup/PopupType.h"

class Button;
class GameBlock;
class GameBuilderBlockSettings;
class GameBuilderFlyingTobboSettings;
class GameBuilderIdolYarrelSettings;
class GameBuilderPimsyPresentSettings;
class GameBuilderTVHouseSettings;
class Image;
class Text;

// A button of the menu over a tapped block. A tap runs its Action and then closes the menu.
class UIOverlayMenu : public Component {
public:
    static void Describe(Schema<UIOverlayMenu>& schema);

    GameBlock* Block() const { return block; }
    bool InPool() const { return inPool; }

    void Init(GameBlock* newBlock);
    void Click();
    void Pop(Object& parent);
    void Push(Object& parent);

protected:
    void OnCreate() override;
    // Prepares the look for the block.
    virtual void Init() {}
    virtual void Action() = 0;
    Button* OwnButton() const { return button.Get(); }

    GameBlock* block = nullptr;

private:
    bool inPool = false;
    Handle<Button> button;
};

// Opens the popup of the kind its content names: the buttons of the block's features (its box, its games, its
// station, ...) are this, each with its own kind.
class UIOverlayMenuShowPopup final : public UIOverlayMenu {
public:
    static void Describe(Schema<UIOverlayMenuShowPopup>& schema);

private:
    void Action() override;

    PopupType popupType = PopupType::Alert;
};

// The block's customer.
class UIOverlayMenuBlockCustomer final : public UIOverlayMenu {
private:
    void Action() override;
};

// The blessing: its time left while it runs, otherwise the offer, for a ticket or an ad.
class UIOverlayMenuBless final : public UIOverlayMenu {
public:
    static void Describe(Schema<UIOverlayMenuBless>& schema);

    GameBuilderIdolYarrelSettings* idolYarrelSettings = nullptr;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;

private:
    void Action() override;
};

// The present's card.
class UIOverlayMenuPimsyPresent final : public UIOverlayMenu {
public:
    static void Describe(Schema<UIOverlayMenuPimsyPresent>& schema);

    GameBuilderPimsyPresentSettings* pimsyPresentSettings = nullptr;

private:
    void Action() override;
};

// The flying visitor's card.
class UIOverlayMenuFlyingTobbo final : public UIOverlayMenu {
public:
    static void Describe(Schema<UIOverlayMenuFlyingTobbo>& schema);

    GameBuilderFlyingTobboSettings* flyingTobboSettings = nullptr;

private:
    void Action() override;
};

// The blessing's card.
class UIOverlayMenuIdolYarrel final : public UIOverlayMenu {
public:
    static void Describe(Schema<UIOverlayMenuIdolYarrel>& schema);

    GameBuilderIdolYarrelSettings* idolYarrelSettings = nullptr;

private:
    void Action() override;
};

// The block's level, which leads to its management.
class UIOverlayMenuLevel final : public UIOverlayMenu {
public:
    static void Describe(Schema<UIOverlayMenuLevel>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void Action() override;
    void BlockUpgraded(GameBlock& upgraded, int before, int after);

    Handle<Text> levelText;
    GameBuilderBlockSettings* blockSettings = nullptr;
    GameBlock* watched = nullptr;
};

// The way into the block's room, greyed while the room is locked.
class UIOverlayMenuRoom final : public UIOverlayMenu {
public:
    static void Describe(Schema<UIOverlayMenuRoom>& schema);

private:
    void Init() override;
    void Action() override;
    bool Locked() const;

    Handle<Image> image;
    Color colorNormal;
    Color colorLock;
    Handle<Object> lockImage;
};
