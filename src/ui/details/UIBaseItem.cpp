/*
 * Shows an item value as an icon with an amount. UIBaseItem hands its value on to its
 * UIBaseItemIcon, which picks the look by item type, so one Item call on the row refreshes both
 * parts.
 */
#include "ui/details/UIBaseItem.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

void UIBaseItemIcon::Describe(Schema<UIBaseItemIcon>& schema) {
    schema.Required("basicIcon", &UIBaseItemIcon::basicIcon);
    schema.Required("skinPanel", &UIBaseItemIcon::skinPanel);
    schema.Required("skinIcon", &UIBaseItemIcon::skinIcon);
}

void UIBaseItemIcon::SetIcon() {
    // Both looks go off first, so a row filled again with another type of item drops its former
    // look.
    basicIcon->Owner().SetActive(false);
    skinPanel->SetActive(false);
    if (item->Type() == GameItem::ItemType::Skin) {
        skinIcon->SetSprite(item->Icon());
        skinPanel->SetActive(true);
    } else {
        basicIcon->SetSprite(item->Icon());
        basicIcon->Owner().SetActive(true);
    }
}

void UIBaseItem::Describe(Schema<UIBaseItem>& schema) {
    schema.Required("icon", &UIBaseItem::icon);
    schema.Required("amount", &UIBaseItem::amount);
}

void UIBaseItem::Init() {
    icon->Item(item);
    amount->SetText(item->PrintAmount());
}
