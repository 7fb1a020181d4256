#pragma once

#include <string>

#include "engine/scene/Component.h"

class AudioClip;
class Button;
class GameItem;
class Image;
class Template;
class Text;
class UIPopupBehaviour;

// The kitchen: one base and one topping go into the two slots, the dish they make shows, and mixing spends one of
// each for it. A pair that makes no dish still mixes, into the popup's own result.
class UIPopupRecipe final : public Component {
public:
    static void Describe(Schema<UIPopupRecipe>& schema);

    void Init();
    void BodyTab();
    void TopTab();
    void CreateResourceList();
    void AddSlot(int itemId);
    void CheckRecipe();
    void Mix();
    void ShowStation();

    int Tab() const { return tab; }
    int BodyId() const { return bodyid; }
    int TopId() const { return topid; }

private:
    void OnStart() override;
    // The dish of the pair in the slots.
    std::pair<GameItem*, std::string> Result() const;
    void EmptySlot(int& id, const Handle<Image>& slot, const Handle<Text>& amount);
    void FillSlot(int& id, GameItem& item, const Handle<Image>& slot, const Handle<Text>& amount);

    Handle<UIPopupBehaviour> popupBehaviour;
    Handle<Button> bodyTabP;
    Handle<Button> bodyTabN;
    Handle<Button> topTabP;
    Handle<Button> topTabN;
    Handle<Button> mix;
    Handle<Object> resourceContent;
    Template* resourcePrefab = nullptr;  // A button whose first child is an image and second a text.
    Handle<Image> slot1;
    Handle<Text> slot1AmountText;
    Handle<Image> slot2;
    Handle<Text> slot2AmountText;
    Handle<Image> resultIcon;
    Handle<Text> resultAmount;
    Handle<Button> stationTabButton;
    AudioClip* resultAudioClip = nullptr;
    AudioClip* mixAudioClip = nullptr;
    // In place of the mix's, for a pair that is no recipe: it burns.
    AudioClip* failedAudioClip = nullptr;
    int tab = 0;  // 0 bases, 1 toppings.
    int bodyid = -1;
    int topid = -1;
    GameItem* noneResultItem = nullptr;
    std::string noneResultAmount;
};
