// Townspeople, cars and skins.

#include <fmt/core.h>

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/people/GameFigure.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/templates/SoundTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"

void GameFigure::Describe(Schema<GameFigure>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("RootPrefab", &GameFigure::RootPrefab);
    schema.Field("VisualPrefab", &GameFigure::VisualPrefab);
    schema.Field("VisualSpriteLibraryAsset", &GameFigure::VisualSpriteLibraryAsset);
    schema.Field("Position", &GameFigure::Position);
    schema.Field("Scale", &GameFigure::Scale);
    schema.Field("ColliderOffset", &GameFigure::ColliderOffset);
    schema.Field("ColliderSize", &GameFigure::ColliderSize);
    schema.Field("Animator", &GameFigure::Animator);
    schema.Field("MoveSpeed", &GameFigure::MoveSpeed);
    schema.Field("UseSmokeVisualEffect", &GameFigure::UseSmokeVisualEffect);
    schema.Field("SmokeVisualEffectEntry", &GameFigure::SmokeVisualEffectEntry);
    schema.Field("UseTouchAction", &GameFigure::UseTouchAction);
    schema.Field("UseTouchSound", &GameFigure::UseTouchSound);
    schema.Field("TouchSoundTemplate", &GameFigure::TouchSoundTemplate);
    schema.Field("UseTouchEffect", &GameFigure::UseTouchEffect);
    schema.Field("TouchTextVisualEffectEntry", &GameFigure::TouchTextVisualEffectEntry);
}

// GameCar and GameNPC both call this first, so a rule added here holds for either kind. Each rule
// is tied to its switch: a figure that makes no smoke or plays no sound may leave those settings
// empty.
void GameFigure::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    SmokeVisualEffectEntry.CheckIfUsed(check, UseSmokeVisualEffect, "SmokeVisualEffectEntry");
    ContentRules::Needs(check, UseTouchSound, "TouchSoundTemplate", TouchSoundTemplate);
    TouchTextVisualEffectEntry.CheckIfUsed(check, UseTouchEffect, "TouchTextVisualEffectEntry");
}

void GameCar::Describe(Schema<GameCar>& schema) {
    schema.Extends<GameFigure>();
    schema.Field("UseNightMaterial", &GameCar::UseNightMaterial);
    schema.Field("NightMaterial", &GameCar::NightMaterial);
}

void GameCar::Check(ContentCheck& check) const {
    GameFigure::Check(check);
    ContentRules::Needs(check, UseNightMaterial, "NightMaterial", NightMaterial);
}

void GameNPC::NPCSkinData::Describe(Schema<NPCSkinData>& schema) {
    schema.Required("Skin", &NPCSkinData::Skin);
}

void GameNPC::Describe(Schema<GameNPC>& schema) {
    schema.Extends<GameFigure>();
    schema.Field("SpriteSortPoint", &GameNPC::SpriteSortPoint);
    schema.Field("SpriteSortingLayerID", &GameNPC::SpriteSortingLayerID);
    schema.Field("SpriteSortingOrder", &GameNPC::SpriteSortingOrder);
    schema.Field("InsideVisualPrefab", &GameNPC::InsideVisualPrefab);
    schema.Field("InsideAnimator", &GameNPC::InsideAnimator);
    schema.Field("UseSkin", &GameNPC::UseSkin);
    schema.Field("DefaultSkin", &GameNPC::DefaultSkin);
    schema.Field("Skins", &GameNPC::Skins);
}

void GameNPC::Check(ContentCheck& check) const {
    GameFigure::Check(check);
    ContentRules::Needs(check, UseSkin, "DefaultSkin", DefaultSkin);
    // From here on the rules concern skins, so a townsperson without them may leave the sprite
    // library and the list empty.
    if (!UseSkin) return;
    // The figure gets its look component only with a look of its own.
    ContentRules::Needs(check, true, "VisualSpriteLibraryAsset", VisualSpriteLibraryAsset);
    for (const NPCSkinData& row : Skins) {
        // Listed again, the start skin would have two buttons.
        check.Require(row.Skin != DefaultSkin, "Skins", "the default skin is listed again");
        // An empty row has no type to read, hence the null test first.
        if (row.Skin) check.Require(row.Skin->Type == SkinType::NPC, "Skins", "a townsperson's skin has the type NPC");
    }
}

// Turns the saved skin ID into one of this townsperson's skins. It relies on DefaultSkin being set
// whenever UseSkin is, which Check() demands. Although const, it can write to the player's record.
// For example, with a default skin of ID 5 and nothing chosen yet, it saves 5, finds no row with
// that ID and returns DefaultSkin.
GameSkin* GameNPC::EquippedSkin() const {
    if (!UseSkin) return nullptr;
    int chosen = UserManager::Instance->GetNPCSkin(ID).skinId;
    if (chosen == NPCSkinEntry::noSkin) {
        UserManager::Instance->EquipNPCSkin(ID, DefaultSkin->ID);
        chosen = DefaultSkin->ID;
    }
    for (const NPCSkinData& row : Skins) {
        if (row.Skin->ID == chosen) return row.Skin;
    }
    // Reached for the default skin, which Check() keeps out of the list, and for a saved ID that
    // no row has. In the second case the record keeps its ID, and the default is only what the
    // caller gets.
    return DefaultSkin;
}

// The former preview hears that it ended before the new one hears that it began, so picking the
// same skin twice leaves it selected. The pointer is set before the last two events, so their
// listeners already find the new skin in SelectedSkin().
void GameNPC::SelectSkin(GameSkin& skin) {
    if (selectedSkin) selectedSkin->Unselect();
    selectedSkin = &skin;
    skin.Select();
    OnNPCSkinSelected.Raise(skin);
}

void GameNPC::EquipSkin(GameSkin& skin) {
    // The worn skin has to be looked up before the new choice is saved. EquippedSkin() reads the
    // same record, so afterwards it would give the new skin, and the old one would never hear that
    // it was taken off.
    if (GameSkin* worn = EquippedSkin()) worn->Unequip();
    UserManager::Instance->EquipNPCSkin(ID, skin.ID);
    skin.Equip();
    OnNPCSkinChanged.Raise(skin);
}

// Purchase() gives no result, so a listener that needs to know whether the player now has the skin
// asks its HasEntry().
void GameNPC::PurchaseSkin(GameSkin& skin) {
    skin.Purchase();
    OnNPCSkinPurchased.Raise(skin);
}

void GameSkin::SkinCostData::Describe(Schema<SkinCostData>& schema) {
    schema.Field("Item", &SkinCostData::Item);
    schema.Field("Amount", &SkinCostData::Amount);
}

void GameSkin::Describe(Schema<GameSkin>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("StartHave", &GameSkin::StartHave);
    schema.Field("Type", &GameSkin::Type);
    schema.Field("SpriteLibraryAsset", &GameSkin::SpriteLibraryAsset);
    schema.Field("ThumbIcon", &GameSkin::ThumbIcon);
    schema.Field("UsePurchase", &GameSkin::UsePurchase);
    schema.Field("SkinCost", &GameSkin::SkinCost);
}

void GameSkin::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::Needs(check, true, "SpriteLibraryAsset", SpriteLibraryAsset);
    ContentRules::Needs(check, true, "ThumbIcon", ThumbIcon);
    // Purchase() returns before it reads the cost of a skin that is not for sale, so such a skin
    // may leave it empty.
    if (UsePurchase) ContentRules::Cost(check, "SkinCost.Item", SkinCost.Item, SkinCost.Amount);
}

const SkinEntry& GameSkin::Entry() const {
    return UserManager::Instance->GetSkin(ID);
}

// A skin with StartHave counts as owned without a look at the record. For the others, an amount of
// 0 means not owned.
bool GameSkin::HasEntry() const {
    return StartHave || Entry().amount > 0;
}

// A skin whose type is None is reported as not worn, whatever choice is saved under its ID.
bool GameSkin::IsEquipped() const {
    return Type == SkinType::NPC && UserManager::Instance->IsEquippedNPCSkin(ID);
}

void GameSkin::Purchase() {
    // Leaving here for an owned skin keeps the player from paying for it twice.
    if (!UsePurchase || HasEntry()) return;
    // Use() takes the payment and tells whether it worked. If it did not, the skin is not given
    // and none of the news in Purchased() goes out.
    if (GameItemManager::Parse(SkinCost.Item, SkinCost.Amount)->Use()) Purchased();
}

// Tests neither price nor ownership, so a caller that must not give the skin twice asks HasEntry()
// first, as Purchase() does. The record is written first, so that whoever reacts to the alert or
// the events can already find the skin there.
void GameSkin::Purchased() {
    UserManager::Instance->AddSkin(ID);
    UnlockAlertEvents::Show(entryIcon, Localization::Translate(entryDisplayName));
    GameEvents::SkinPurchase(ID);
    OnSkinPurchased.Raise();
}
