/*
 * Runs the recipe popup: it lists the held resources of the open tab, puts one of each kind into
 * two slots, previews the result and mixes it. A tap on a row goes through AddSlot, which changes
 * bodyid or topid and then lets CheckRecipe redraw the preview. Those two ids are the state the
 * rest depends on: Result looks the pair up from them for the preview and for Mix alike. Init
 * clears them and rebuilds the list, both on opening and after mixing.
 */
#include "ui/recipe/UIPopupRecipe.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRecipe.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "ui/UISound.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

namespace {

// The caller names the size through a member pointer. The item's general icon stands in both when
// it has no template and when the template lacks that size.
Sprite* Icon(const GameItem& item, Sprite* IconTemplate::*size) {
    Sprite* sized = item.IconTemplate ? item.IconTemplate->*size : nullptr;
    return sized ? sized : item.entryIcon;
}

void Switch(const Handle<Button>& button, bool on) {
    button->Owner().SetActive(on);
}

}  // namespace

void UIPopupRecipe::Describe(Schema<UIPopupRecipe>& schema) {
    schema.Required("bodyTabP", &UIPopupRecipe::bodyTabP);
    schema.Required("bodyTabN", &UIPopupRecipe::bodyTabN);
    schema.Required("topTabP", &UIPopupRecipe::topTabP);
    schema.Required("topTabN", &UIPopupRecipe::topTabN);
    schema.Required("mix", &UIPopupRecipe::mix);
    schema.Required("resourceContent", &UIPopupRecipe::resourceContent);
    schema.Required("resourcePrefab", &UIPopupRecipe::resourcePrefab);
    schema.Required("slot1", &UIPopupRecipe::slot1);
    schema.Required("slot1AmountText", &UIPopupRecipe::slot1AmountText);
    schema.Required("slot2", &UIPopupRecipe::slot2);
    schema.Required("slot2AmountText", &UIPopupRecipe::slot2AmountText);
    schema.Required("resultIcon", &UIPopupRecipe::resultIcon);
    schema.Required("resultAmount", &UIPopupRecipe::resultAmount);
    schema.Required("stationTabButton", &UIPopupRecipe::stationTabButton);
    schema.Field("resultAudioClip", &UIPopupRecipe::resultAudioClip);
    schema.Field("mixAudioClip", &UIPopupRecipe::mixAudioClip);
    schema.Field("failedAudioClip", &UIPopupRecipe::failedAudioClip);
    schema.Required("noneResultItem", &UIPopupRecipe::noneResultItem);
    schema.Required("noneResultAmount", &UIPopupRecipe::noneResultAmount);
    schema.Method("Init", &UIPopupRecipe::Init);
}

void UIPopupRecipe::OnStart() {
    popupBehaviour = Owner().Get<UIPopupBehaviour>();
    // Only the N buttons get a listener: the N button shows for the tab that is closed, the P
    // button for the one that is open.
    bodyTabN->onClick.Subscribe(this, &UIPopupRecipe::BodyTab);
    topTabN->onClick.Subscribe(this, &UIPopupRecipe::TopTab);
    mix->onClick.Subscribe(this, &UIPopupRecipe::Mix);
    stationTabButton->onClick.Subscribe(this, &UIPopupRecipe::ShowStation);
    // Keeps the button off while a slot is empty, without disturbing a pair chosen before this
    // ran.
    if (bodyid < 0 || topid < 0) mix->SetInteractable(false);
}

// An id of -1 means empty, and CheckRecipe and Mix test for it with "< 0". The id is a reference,
// so this writes straight into bodyid or topid.
void UIPopupRecipe::EmptySlot(int& id, const Handle<Image>& slot, const Handle<Text>& amount) {
    id = -1;
    slot->SetSprite(nullptr);
    slot->SetEnabled(false);
    amount->SetEnabled(false);
}

void UIPopupRecipe::Init() {
    EmptySlot(bodyid, slot1, slot1AmountText);
    EmptySlot(topid, slot2, slot2AmountText);
    resultIcon->SetSprite(nullptr);
    resultIcon->SetEnabled(false);
    resultAmount->SetText("");
    mix->SetInteractable(false);
    // Opens on the bases and rebuilds the list, which is also how the amounts are refreshed after
    // mixing.
    BodyTab();
}

void UIPopupRecipe::BodyTab() {
    tab = 0;
    Switch(bodyTabP, true);
    Switch(topTabN, true);
    Switch(bodyTabN, false);
    Switch(topTabP, false);
    CreateResourceList();
}

void UIPopupRecipe::TopTab() {
    tab = 1;
    Switch(bodyTabN, true);
    Switch(topTabP, true);
    Switch(bodyTabP, false);
    Switch(topTabN, false);
    CreateResourceList();
}

void UIPopupRecipe::CreateResourceList() {
    // Walks a copy of the child list, since destroying a child may change the original under the
    // loop.
    for (Object* child : std::vector<Object*>(resourceContent->Children())) child->Destroy();
    for (const auto& record : UserManager::Instance->sl.resources) {
        // A record of an item the content no longer has stays in the save, unseen.
        GameItem* item = GameDatabase::Instance->Items().Find(record->itemId);
        // The tab number is compared with the numeric value of ItemResourceType, so reordering
        // that enum or the tabs would put resources under the wrong tab. Amounts of zero or less
        // get no row.
        if (!item || record->amount <= 0 || item->Type != GameItem::ItemType::Resource ||
            static_cast<int>(item->ResourceType) != tab) {
            continue;
        }
        Object& row = resourcePrefab->Instantiate(resourceContent);
        const std::vector<Object*>& parts = row.Children();
        // The parts are found by position in the template; a missing child or component is skipped
        // and leaves the row otherwise usable.
        if (parts.size() > 0) {
            if (Image* icon = parts[0]->Get<Image>()) icon->SetSprite(Icon(*item, &IconTemplate::IconM));
        }
        if (parts.size() > 1) {
            if (Text* amount = parts[1]->Get<Text>()) amount->SetText(std::to_string(record->amount));
        }
        if (Button* button = row.Get<Button>()) {
            // The row keeps the id and not the item, and AddSlot looks it up again on each tap.
            const int id = item->ID;
            button->onClick.Subscribe(this, [this, id] { AddSlot(id); });
        }
    }
}

void UIPopupRecipe::FillSlot(int& id, GameItem& item, const Handle<Image>& slot, const Handle<Text>& amount) {
    id = item.ID;
    slot->SetSprite(Icon(item, &IconTemplate::IconXL));
    slot->SetEnabled(true);
    amount->SetEnabled(true);
    // Rewound first, so that quick taps do not start a new punch from a half-scaled slot.
    Tweens::Rewind(&slot->Owner());
    Tweens::PunchScale(&slot->Owner(), Vec3(0.2f, 0.2f, 1), 0.2f, {.vibrato = 10, .elasticity = 1});
}

// Works as a toggle within one slot. With 3 in the body slot, tapping 3 again empties it to -1,
// while tapping another base, say 7, replaces it. The Top type goes to the second slot and the
// other resource types to the first.
void UIPopupRecipe::AddSlot(int itemId) {
    GameItem* item = GameDatabase::Instance->Items().Find(itemId);
    if (item && item->Type == GameItem::ItemType::Resource) {
        const bool top = item->ResourceType == GameItem::ItemResourceType::Top;
        int& id = top ? topid : bodyid;
        const Handle<Image>& slot = top ? slot2 : slot1;
        const Handle<Text>& amount = top ? slot2AmountText : slot1AmountText;
        if (id == itemId) {
            EmptySlot(id, slot, amount);
        } else {
            FillSlot(id, *item, slot, amount);
        }
    }
    CheckRecipe();
}

// The first recipe in table order whose Body and Top both match wins, and one that lacks either is
// passed over. With no match it returns the popup's own result, so a full pair always has an
// outcome.
std::pair<GameItem*, std::string> UIPopupRecipe::Result() const {
    for (const GameRecipe* recipe : GameDatabase::Instance->Recipes()) {
        if (recipe->Body && recipe->Top && recipe->Body->ID == bodyid && recipe->Top->ID == topid) {
            return {recipe->ResultItem, recipe->ResultAmount};
        }
    }
    return {noneResultItem, noneResultAmount};
}

void UIPopupRecipe::CheckRecipe() {
    // One empty slot is enough to take the preview away, for example after a second tap on a
    // chosen resource.
    if (bodyid < 0 || topid < 0) {
        mix->SetInteractable(false);
        resultIcon->SetEnabled(false);
        resultAmount->SetText("");
        return;
    }
    mix->SetInteractable(true);
    resultIcon->SetEnabled(true);
    const auto [item, amount] = Result();
    resultIcon->SetSprite(Icon(*item, &IconTemplate::IconXL));
    resultAmount->SetText(GameItemManager::Parse(item, amount)->PrintAmount());
    Object& icon = resultIcon->Owner();
    Tweens::Rewind(&icon);
    // The icon grows from 0.1 to 0.3 s and the amount from 0.3 to 0.5 s, so they appear one after
    // the other, each with the sound at its end.
    Tweens::Scale(&icon, 1.0f, 0.2f).From(Vec3(0)).Delay(0.1f).Ease(Ease::OutBack).OnComplete(this, [this] {
        PlayUISound(resultAudioClip);
    });
    Object& label = resultAmount->Owner();
    Tweens::Rewind(&label);
    Tweens::Scale(&label, 1.0f, 0.2f).From(Vec3(0)).Delay(0.3f).Ease(Ease::OutBack).OnComplete(this, [this] {
        PlayUISound(resultAudioClip);
    });
}

void UIPopupRecipe::Mix() {
    if (bodyid < 0 || topid < 0) return;
    // Judged by the resulting item: a listed recipe that yields noneResultItem counts as burnt
    // too. Without a failure clip the usual mixing sound plays.
    const bool burns = Result().first == noneResultItem;
    PlayUISound(burns && failedAudioClip ? failedAudioClip : mixAudioClip);
    GameDatabase& database = *GameDatabase::Instance;
    GameItem* body = database.Items().Find(bodyid);
    GameItem* top = database.Items().Find(topid);
    // Both are spent, as the preview promised; a pair that is no longer held mixes nothing.
    if (!body || !top || !GameItemManager::Parse(body, "1")->IsEnough() ||
        !GameItemManager::Parse(top, "1")->IsEnough()) {
        // Empties the slots and redraws the list from the amounts now held.
        Init();
        return;
    }
    // Spending starts only after both were found to be enough, so one is not lost for want of the
    // other.
    GameItemManager::Parse(body, "1")->Use();
    GameItemManager::Parse(top, "1")->Use();
    // Must be read before Init, which sets both ids back to -1 and would leave no pair to look up.
    const auto [item, amount] = Result();
    GameItemManager::Parse(item, amount)->Get();
    GameItemManager::Rooting(item, Vec2(resultIcon->Owner().Position()));
    Init();
}

void UIPopupRecipe::ShowStation() {
    // The handle is empty when this object carries no UIPopupBehaviour; the station then opens
    // without this popup being hidden.
    if (popupBehaviour) popupBehaviour->Hide();
    PopupManager::Instance->Show(PopupType::Station);
}
