#pragma once

#include <string_view>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class GameItem;
class SpriteSet;
struct SkinEntry;

enum class SkinType { None, NPC };
constexpr std::string_view EnumNames(SkinType) {
    return "None NPC";
}

// A look that a townsperson can wear.
class GameSkin final : public GameBuilderDatabaseEntry {
public:
    struct SkinCostData {
        static void Describe(Schema<SkinCostData>& schema);

        GameItem* Item = nullptr;
        std::string Amount;
    };

    static void Describe(Schema<GameSkin>& schema);
    void Check(ContentCheck& check) const override;

    const SkinEntry& Entry() const;
    // It is owned.
    bool HasEntry() const;
    // Some townsperson wears it.
    bool IsEquipped() const;
    // Pays for it, if it is for sale and not owned.
    void Purchase();
    // Gives it to the player.
    void Purchased();

    // For the townsperson: these only raise the events.
    void Select() const { OnSkinSelected.Raise(); }
    void Unselect() const { OnSkinUnselected.Raise(); }
    void Equip() const { OnSkinEquipped.Raise(); }
    void Unequip() const { OnSkinUnequipped.Raise(); }

    Event<> OnSkinSelected;
    Event<> OnSkinUnselected;
    Event<> OnSkinEquipped;
    Event<> OnSkinUnequipped;
    Event<> OnSkinPurchased;

    bool StartHave = false;
    SkinType Type = SkinType::None;
    SpriteSet* SpriteLibraryAsset = nullptr;
    Sprite* ThumbIcon = nullptr;
    bool UsePurchase = false;
    SkinCostData SkinCost;
};
