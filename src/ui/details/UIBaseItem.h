#pragma once

#include "GameBuilder/items/IBaseItem.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// The icon of an item value: a skin on its own panel, anything else as a plain icon.
class UIBaseItemIcon final : public Component {
public:
    static void Describe(Schema<UIBaseItemIcon>& schema);

    void Item(ItemValue value) {
        item = std::move(value);
        SetIcon();
    }
    void SetIcon();

private:
    Handle<Image> basicIcon;
    Handle<Object> skinPanel;
    Handle<Image> skinIcon;
    ItemValue item;
};

// An item value as its icon and its printed amount.
class UIBaseItem : public Component {
public:
    static void Describe(Schema<UIBaseItem>& schema);

    void Item(ItemValue value) {
        item = std::move(value);
        Init();
    }
    void Init();

private:
    Handle<UIBaseItemIcon> icon;
    Handle<Text> amount;
    ItemValue item;
};
