#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class GameNPC;
class GameSkin;
class Image;
class SpriteSwapper;
class Template;

// The thumbnail of one skin: its picture, a check while some townsperson wears it, and a frame that lights while it
// is previewed. A tap asks the row to preview it.
class SkinButton final : public Component {
public:
    static void Describe(Schema<SkinButton>& schema);

    void Init(GameSkin& newSkin);
    // Bound to the button when the component is made.
    void Click();

    std::function<void(GameSkin&)>& OnSelectSkin() { return onSelectSkin; }
    GameSkin* Skin() const { return skin; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Leave();
    void Selected();
    void Unselected();
    void Equipped();
    void Unequipped();

    Handle<Image> iconImage;
    Handle<Image> checkImage;
    Handle<SpriteSwapper> frameImage;
    std::function<void(GameSkin&)> onSelectSkin;
    Handle<Button> button;
    GameSkin* skin = nullptr;
};

// The row of a townsperson's skins: the one it starts in, then each it can wear, in order. A tap previews that skin.
class SkinButtons final : public Component {
public:
    static void Describe(Schema<SkinButtons>& schema);

    // Rebuilds the row for that townsperson.
    void Init(GameNPC& newNpc);
    // Previews the skin on the townsperson; nothing is saved.
    void SelectSkin(GameSkin& skin);

    const std::vector<Handle<SkinButton>>& Buttons() const { return skinButtons; }

private:
    void OnDestroy() override;
    // The buttons follow their skins themselves.
    void SkinChanged(GameSkin&) {}
    void Add(GameSkin& skin);

    Template* buttonPrefab = nullptr;
    std::vector<Handle<SkinButton>> skinButtons;
    GameNPC* npc = nullptr;
};
