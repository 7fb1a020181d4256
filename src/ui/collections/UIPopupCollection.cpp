/*
 * Fills the collection popup in three layers. Choosing a tab fills the pool with the rows of that
 * kind's table, each row fills its own pool with objective cards, and each card shows one panel
 * out of four. Rows and cards receive their data through SetPoolItemData and draw in WakeUp, so
 * the data must be set first: a row uses its pointer without a test. A row is also the listener of
 * its purchase button, which asks it for state and price and calls its Buy.
 */
#include "ui/collections/UIPopupCollection.h"

#include <optional>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/collections/GameCollectionTable.h"
#include "GameBuilder/collections/GameCollectionType.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "ui/blocks/UIGroupNumber.h"
#include "ui/buttons/GameButton.h"
#include "ui/details/DetailPopups.h"
#include "ui/tabs/UITabController.h"

namespace {

// Where the simple detail popup draws a room character's or a customer's picture.
constexpr Vec3 figureIconPosition{0, 100, 0};

// GreyOut's factor for a picture: 0 keeps its colour, 1 greys it.
float Greyed(bool met) {
    return met ? 0 : 1;
}

}  // namespace

void UIPopupCollection::Describe(Schema<UIPopupCollection>& schema) {
    schema.Required("collectionTypes", &UIPopupCollection::collectionTypes);
    schema.Required("pool", &UIPopupCollection::pool);
    schema.Required("tabController", &UIPopupCollection::tabController);
    schema.Method("Init", &UIPopupCollection::Init);
    schema.Method("ClickTab", &UIPopupCollection::ClickTab);
}

void UIPopupCollection::SetUI() {
    // Puts no rows in the pool itself; they come through ClickTab when the tab bar reports its
    // selection.
    tabController->Init(collectionTypes, 0);
}

void UIPopupCollection::ClickTab(int tabId) {
    // Clearing comes before the range check, so a bad id or a kind without a table leaves an empty
    // list rather than the previous tab's rows. With three kinds, 0 to 2 pass, and -1 or 3 stop at
    // the check.
    pool->Clear();
    if (tabId < 0 || tabId >= static_cast<int>(collectionTypes.size())) return;
    if (const GameCollectionTable* table = collectionTypes[tabId]->Table) pool->Fill(table->Collections);
}

void UIItemCollection::Describe(Schema<UIItemCollection>& schema) {
    schema.Required("titleText", &UIItemCollection::titleText);
    schema.Required("objectivePool", &UIItemCollection::objectivePool);
    schema.Required("rewardImage", &UIItemCollection::rewardImage);
    schema.Required("rewardText", &UIItemCollection::rewardText);
    schema.Required("purchaseButton", &UIItemCollection::purchaseButton);
    schema.Required("itemDetailButton", &UIItemCollection::itemDetailButton);
}

void UIItemCollection::Init() {
    titleText->SetText(Localization::Translate(data->entryDisplayName));
    // Sleep clears this pool again, so the cards are held only while the row is awake.
    objectivePool->Fill(data->Objectives);
    const GameItem* reward = data->RewardItem;
    // A collection may have no reward item; the detail button and the image are then given null
    // instead of keeping what an earlier collection left in this row.
    itemDetailButton->Box(reward ? reward->BoxRewardTable : nullptr);
    rewardImage->SetSprite(reward ? reward->entryIcon : nullptr);
    rewardText->SetText(data->RewardAmount);
    // Draws the button at once by calling GetEnabled, GetPurchased and SetCost on this row, so
    // `data` must be set by now.
    purchaseButton->Initialize(this);
}

void UIItemCollection::SetCost(Image& icon, Text& text) {
    // A claim costs nothing, so the price icon is hidden and the price text carries the word for
    // receiving.
    icon.Owner().SetActive(false);
    text.SetText(Localization::Translate("Receive"));
}

// A row left open while the objectives change, a room sold back for one, pays nothing.
void UIItemCollection::Buy() {
    if (!data->CanReceive()) return;
    // The reward is given the button's position, x and y only. The button redraws itself after
    // this method returns, so nothing has to be refreshed here.
    const Vec3 at = purchaseButton->Owner().Position();
    data->GetReward({at.x, at.y});
}

void UIItemCollectionObjective::Describe(Schema<UIItemCollectionObjective>& schema) {
    using Self = UIItemCollectionObjective;
    schema.Required("check", &Self::check);
    schema.Required("blockPanel", &Self::blockPanel);
    schema.Field("blockBgEffect", &Self::blockBgEffect);
    schema.Field("blockIconEffect", &Self::blockIconEffect);
    schema.Required("blockIcon", &Self::blockIcon);
    schema.Field("blockGroupNumber", &Self::blockGroupNumber);
    schema.Field("blockDetailButton", &Self::blockDetailButton);
    schema.Required("characterPanel", &Self::characterPanel);
    schema.Field("characterBgEffect", &Self::characterBgEffect);
    schema.Required("characterIcon", &Self::characterIcon);
    schema.Field("characterIconEffect", &Self::characterIconEffect);
    schema.Field("characterDetailButton", &Self::characterDetailButton);
    schema.Required("themePanel", &Self::themePanel);
    schema.Field("themeBgEffect", &Self::themeBgEffect);
    schema.Required("themeIcon", &Self::themeIcon);
    schema.Field("themeIconEffect", &Self::themeIconEffect);
    schema.Field("themeDetailButton", &Self::themeDetailButton);
    schema.Required("decorationPanel", &Self::decorationPanel);
    schema.Field("decorationBgEffect", &Self::decorationBgEffect);
    schema.Required("decorationIcon", &Self::decorationIcon);
    schema.Field("decorationIconEffect", &Self::decorationIconEffect);
    schema.Field("decorationDetailButton", &Self::decorationDetailButton);
}

// Keeps the objective by value, unlike a row, which holds a pointer to its collection.
void UIItemCollectionObjective::SetPoolItemData(const PoolItemData& holder) {
    data = holder.Value<GameCollection::CollectionObjectiveData>();
}

void UIItemCollectionObjective::Show(Object& panel, GreyOut* bgEffect, Image& icon, GreyOut* iconEffect, Sprite* sprite,
                                     bool met) {
    // The effects are optional fields and may be missing; the icon, the panel and the check are
    // required. An objective that is met gets factor 0 and the check's normal sprite, one that is
    // not gets 1 and the disabled sprite.
    if (bgEffect) bgEffect->factor = Greyed(met);
    if (iconEffect) iconEffect->factor = Greyed(met);
    icon.SetSprite(sprite);
    panel.SetActive(true);
    check->SetEnabled(met);
}

namespace {

void SimpleDetail(UIButtonSimpleDetail* button, Sprite* icon, std::optional<Vec3> iconPosition,
                  const std::string& term) {
    if (!button) return;
    button->Icon(icon);
    // Without a position the button keeps the one it has. Characters and customers pass
    // figureIconPosition, themes and decorations pass none.
    if (iconPosition) button->IconPosition(*iconPosition);
    button->Title(Localization::Translate(term));
}

}  // namespace

// The first kind that the objective names is the one shown, whatever the collection's type.
void UIItemCollectionObjective::Init() {
    // Show turns one panel on and none off, so all four are hidden first; otherwise a card that
    // held a theme before would show it beside its new block.
    for (const Handle<Object>& panel : {blockPanel, characterPanel, themePanel, decorationPanel})
        panel->SetActive(false);
    // This also covers an objective that names nothing: no branch below runs, and the card stays
    // without a panel and unchecked.
    check->SetEnabled(false);

    if (GameBlock* block = data.Block) {
        if (blockDetailButton) blockDetailButton->Block(block);
        if (blockGroupNumber) {
            // The number is set even for a block outside a group; UseGroup alone decides whether
            // it is seen.
            blockGroupNumber->GroupNember(block->GroupNumber);
            blockGroupNumber->Owner().SetActive(block->UseGroup);
        }
        Show(*blockPanel, blockBgEffect.Get(), *blockIcon, blockIconEffect.Get(), block->entryIcon, block->HasEntry());
    } else if (GameRoomCharacter* character = data.RoomCharacter) {
        // Room characters and customers share the character panel and its detail button, so a
        // change to that panel affects both branches.
        SimpleDetail(characterDetailButton.Get(), character->entryIcon, figureIconPosition,
                     character->entryDisplayName);
        Show(*characterPanel, characterBgEffect.Get(), *characterIcon, characterIconEffect.Get(), character->entryIcon,
             character->HasEntry());
    } else if (GameCustomer* customer = data.Customer) {
        // The same step picks the picture and decides whether the objective is met. For step 2 the
        // card shows the icon of step 2 and is checked only once UnlockedWithStep(2) holds.
        Sprite* icon = customer->GetIconWithStep(data.CustomerStep);
        SimpleDetail(characterDetailButton.Get(), icon, figureIconPosition, customer->entryDisplayName);
        Show(*characterPanel, characterBgEffect.Get(), *characterIcon, characterIconEffect.Get(), icon,
             customer->UnlockedWithStep(data.CustomerStep));
    } else if (GameRoomTheme* theme = data.RoomTheme) {
        SimpleDetail(themeDetailButton.Get(), theme->entryIcon, std::nullopt, theme->entryDisplayName);
        Show(*themePanel, themeBgEffect.Get(), *themeIcon, themeIconEffect.Get(), theme->entryIcon, theme->HasEntry());
    } else if (GameRoomDecoration* decoration = data.RoomDecoration) {
        SimpleDetail(decorationDetailButton.Get(), decoration->entryIcon, std::nullopt, decoration->entryDisplayName);
        Show(*decorationPanel, decorationBgEffect.Get(), *decorationIcon, decorationIconEffect.Get(),
             decoration->entryIcon, decoration->HasEntry());
    }
}
