/*
 * Builds a row of skin thumbnails for one townsperson and passes taps on as previews.
 * SkinButtons::Init clears the old row and calls Add per skin, which makes a button from the
 * prefab and gives it a callback into the row. A tap travels from SkinButton::Click through that
 * callback to GameNPC::SelectSkin. The frame and the check do not change in Click; they follow the
 * events of the skin itself.
 */
#include "ui/skins/SkinButtons.h"

#include <fmt/core.h>

#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/buttons/GameButton.h"

void SkinButton::Describe(Schema<SkinButton>& schema) {
    schema.Required("iconImage", &SkinButton::iconImage);
    schema.Required("checkImage", &SkinButton::checkImage);
    schema.Required("frameImage", &SkinButton::frameImage);
    schema.Required("button", &SkinButton::button);
}

void SkinButton::OnCreate() {
    if (Button* own = button) own->onClick.Subscribe(this, &SkinButton::Click);
}

// Leaves the previous skin first, so a reused button does not go on reacting to a skin it no
// longer shows.
void SkinButton::Init(GameSkin& newSkin) {
    Leave();
    skin = &newSkin;
    iconImage->SetSprite(skin->ThumbIcon);
    const bool equipped = skin->IsEquipped();
    checkImage->SetEnabled(equipped);
    // The frame starts on the worn skin and from then on follows the selected and unselected
    // events.
    frameImage->SetEnabled(equipped);
    skin->OnSkinSelected.Subscribe(this, &SkinButton::Selected);
    skin->OnSkinUnselected.Subscribe(this, &SkinButton::Unselected);
    skin->OnSkinEquipped.Subscribe(this, &SkinButton::Equipped);
    skin->OnSkinUnequipped.Subscribe(this, &SkinButton::Unequipped);
}

void SkinButton::Click() {
    // Both are tested, since a press can come before Init has set the skin or before a callback
    // has been given.
    if (skin && onSelectSkin) onSelectSkin(*skin);
}

void SkinButton::OnDestroy() {
    Leave();
}

// Must name the same four handlers that Init subscribes; one added there and forgotten here would
// stay behind on the skin.
void SkinButton::Leave() {
    if (!skin) return;
    skin->OnSkinSelected.Unsubscribe(this, &SkinButton::Selected);
    skin->OnSkinUnselected.Unsubscribe(this, &SkinButton::Unselected);
    skin->OnSkinEquipped.Unsubscribe(this, &SkinButton::Equipped);
    skin->OnSkinUnequipped.Unsubscribe(this, &SkinButton::Unequipped);
}

void SkinButton::Selected() {
    frameImage->SetEnabled(true);
}

void SkinButton::Unselected() {
    frameImage->SetEnabled(false);
}

void SkinButton::Equipped() {
    checkImage->SetEnabled(true);
}

void SkinButton::Unequipped() {
    checkImage->SetEnabled(false);
}

void SkinButtons::Describe(Schema<SkinButtons>& schema) {
    schema.Required("buttonPrefab", &SkinButtons::buttonPrefab);
}

void SkinButtons::Init(GameNPC& newNpc) {
    // The townsperson it showed before is left too, so that switching tabs leaves no handler behind.
    if (npc) npc->OnNPCSkinChanged.Unsubscribe(this, &SkinButtons::SkinChanged);
    newNpc.OnNPCSkinChanged.Unsubscribe(this, &SkinButtons::SkinChanged);
    npc = &newNpc;

    // Emptied before Add runs, because Add names each button by the list's size and the new row
    // has to start again at Skin0.
    skinButtons.clear();
    // Copied: destroying a child changes the list. Hidden at once, so that the row's layout has only the new ones.
    const std::vector<Object*> old = Owner().Children();
    for (Object* child : old) {
        child->SetActive(false);
        child->Destroy();
    }
    // The default skin comes first and empty rows are skipped without a gap in the names: a
    // default, one skin, an empty row and another skin give Skin0, Skin1 and Skin2. A default skin
    // also listed in Skins gets two buttons.
    if (npc->DefaultSkin) Add(*npc->DefaultSkin);
    for (const GameNPC::NPCSkinData& row : npc->Skins) {
        if (row.Skin) Add(*row.Skin);
    }
    npc->OnNPCSkinChanged.Subscribe(this, &SkinButtons::SkinChanged);
}

void SkinButtons::Add(GameSkin& skin) {
    Object& made = buttonPrefab->Instantiate(&Owner());
    made.SetName(fmt::format("Skin{}", skinButtons.size()));
    SkinButton& button = made.Require<SkinButton>();
    // The callback holds a handle to the row, not a bare pointer, so a tap after the row is
    // destroyed does nothing.
    button.OnSelectSkin() = [row = Handle<SkinButtons>(this)](GameSkin& chosen) {
        if (row) row->SelectSkin(chosen);
    };
    button.Init(skin);
    skinButtons.emplace_back(&button);
}

void SkinButtons::SelectSkin(GameSkin& skin) {
    if (npc) npc->SelectSkin(skin);
}

void SkinButtons::OnDestroy() {
    if (npc) npc->OnNPCSkinChanged.Unsubscribe(this, &SkinButtons::SkinChanged);
}
