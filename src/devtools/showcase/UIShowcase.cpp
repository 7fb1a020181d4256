/*
 * Drives a demonstration screen: a tabbed list of sample cards, and buttons that raise popups,
 * alerts, toasts, banners, item flights and a block menu. UIShowcase sets up the tab bar, and
 * ShowTab refills the pool with pointers to the rows of the chosen tab. Each UIShowcaseRow takes
 * such a pointer as its data and draws itself from it when it wakes. Buying writes the new state
 * through that pointer, so the showcase's own rows remember it when the tab changes.
 * UIShowcaseButtons works apart from the list and calls the game's managers directly.
 */
#include "devtools/showcase/UIShowcase.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "core/events/UnlockAlertEvents.h"
#include "core/pools/UIPoolItem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Localization.h"
#include "launch/GameBuilderEssential.h"
#include "ui/alerts/PopupAlertSetting.h"
#include "ui/alerts/TextAlertEvents.h"
#include "ui/animation/FrameAnimations.h"
#include "ui/buttons/GameButton.h"
#include "ui/displays/GameUIManager.h"
#include "ui/overlay/UIBlockOverlayMenuBehaviour.h"
#include "ui/popup/PopupManager.h"
#include "ui/rooting/ItemRootingManager.h"
#include "ui/tabs/UITabController.h"
#include "world/blocks/BlockClickBehaviour.h"

// A row that gives just its name is a Buyable card in tab 0 with no sprites and an empty price.
void UIShowcaseRowData::Describe(Schema<UIShowcaseRowData>& schema) {
    schema.Required("nameTerm", &UIShowcaseRowData::nameTerm);
    schema.Field("descriptionTerm", &UIShowcaseRowData::descriptionTerm);
    schema.Field("picture", &UIShowcaseRowData::picture);
    schema.Field("priceIcon", &UIShowcaseRowData::priceIcon);
    schema.Field("price", &UIShowcaseRowData::price);
    schema.Field("state", &UIShowcaseRowData::state);
    schema.Field("needTerm", &UIShowcaseRowData::needTerm);
    schema.Field("tab", &UIShowcaseRowData::tab);
}

// SetUI follows these handles without a null test, so the card's template has to supply each
// Required one.
void UIShowcaseRow::Describe(Schema<UIShowcaseRow>& schema) {
    schema.Required("picture", &UIShowcaseRow::picture);
    schema.Required("lockIcon", &UIShowcaseRow::lockIcon);
    schema.Required("pictureGrey", &UIShowcaseRow::pictureGrey);
    schema.Required("nameText", &UIShowcaseRow::nameText);
    schema.Required("descriptionText", &UIShowcaseRow::descriptionText);
    schema.Required("buyButton", &UIShowcaseRow::buyButton);
    schema.Required("priceIcon", &UIShowcaseRow::priceIcon);
    schema.Required("priceText", &UIShowcaseRow::priceText);
    schema.Required("ownedCheck", &UIShowcaseRow::ownedCheck);
    schema.Required("needText", &UIShowcaseRow::needText);
    schema.Field("bannerIcon", &UIShowcaseRow::bannerIcon);
    schema.Method("ClickBuy", &UIShowcaseRow::ClickBuy);
}

// Draws the whole card from its data. Each part that depends on the state is switched both on and
// off, because the same card is drawn again after a purchase. Buyable shows a working button,
// TooDear the same button but not interactable, Owned a check mark with no price, and Locked the
// need text with no button.
void UIShowcaseRow::SetUI() {
    using State = UIShowcaseRowData::State;
    const State state = data->state;
    picture->SetSprite(data->picture);
    nameText->SetTerm(data->nameTerm);
    descriptionText->SetTerm(data->descriptionTerm);
    priceIcon->SetSprite(data->priceIcon);
    priceText->SetText(data->price);

    const bool locked = state == State::Locked;
    lockIcon->SetActive(locked);
    pictureGrey->factor = locked ? 1 : 0;
    needText->Owner().SetActive(locked);
    // The TARGET argument takes finished text, so needTerm is translated first. Other states skip
    // this, as their need text is hidden and their needTerm may be empty.
    if (locked) needText->SetTerm("F_Need", {{"TARGET", Localization::Translate(data->needTerm)}});

    buyButton->Owner().SetActive(!locked);
    buyButton->SetInteractable(state == State::Buyable);
    ownedCheck->SetActive(state == State::Owned);
    priceIcon->Owner().SetActive(state != State::Owned);
    priceText->Owner().SetActive(state != State::Owned);
}

void UIShowcaseRow::ClickBuy() {
    // The button is already not interactable in the other states; this test also stops a call that
    // comes by another way, so a row is bought once.
    if (data->state != UIShowcaseRowData::State::Buyable) return;
    // Changes the row held by UIShowcase, and has to come before SetUI, which reads it. Nothing is
    // charged.
    data->state = UIShowcaseRowData::State::Owned;
    UnlockAlertEvents::Show(data->picture, Localization::Translate(data->nameTerm));
    SetUI();
}

void UIShowcase::Describe(Schema<UIShowcase>& schema) {
    schema.Required("pool", &UIShowcase::pool);
    schema.Field("rows", &UIShowcase::rows);
    schema.Required("tabs", &UIShowcase::tabs);
    schema.Field("tabTerms", &UIShowcase::tabTerms);
    schema.Method("Init", &UIShowcase::Init);
    schema.Method("ShowTab", &UIShowcase::ShowTab);
}

// The lists run in parallel by tab index, so each gets one entry per tab term: 3 terms make 3
// sprite pairs, 3 position pairs and 3 dots. Within a position pair the second place lies 4 units
// further left than the first.
void UIShowcase::Init() {
    Sprite* normal = Assets::Find<Sprite>("Art/UI/side-tab");
    Sprite* selected = Assets::Find<Sprite>("Art/UI/side-tab-selected");
    const std::vector<UITabController::SpritePair> images(tabTerms.size(), {normal, selected});
    const std::vector<UITabController::PositionPair> positions(tabTerms.size(), {Vec2(-10, 0), Vec2(-14, 0)});
    const std::vector<RedDotType> dots(tabTerms.size(), RedDotType::None);
    const std::vector<Vec2> dotPositions(tabTerms.size(), Vec2(-86, 40));
    tabs->Init(images, tabTerms, positions, dots, dotPositions, 0);
}

// Shows the rows of one tab in the order they were written. A tab that no row names leaves the
// list empty.
void UIShowcase::ShowTab(int tabId) {
    pool->Clear();
    // Taken by reference because the cards keep the row's address and write to it. A copy would be
    // gone after the loop, and resizing rows while cards are shown would leave them pointing at
    // freed memory.
    for (UIShowcaseRowData& row : rows) {
        if (row.tab == tabId) pool->Pop(PoolItemData(&row));
    }
}

void UIShowcaseButtons::Describe(Schema<UIShowcaseButtons>& schema) {
    schema.Field("bannerIcon", &UIShowcaseButtons::bannerIcon);
    schema.Field("flightStart", &UIShowcaseButtons::flightStart);
    schema.Field("flightItemId", &UIShowcaseButtons::flightItemId);
    schema.Field("textAnimation", &UIShowcaseButtons::textAnimation);
    schema.Field("animationTerms", &UIShowcaseButtons::animationTerms);
    schema.Method("ShowSamplePopup", &UIShowcaseButtons::ShowSamplePopup);
    schema.Method("ShowSampleAlert", &UIShowcaseButtons::ShowSampleAlert);
    schema.Method("ShowToast", &UIShowcaseButtons::ShowToast);
    schema.Method("ShowBanner", &UIShowcaseButtons::ShowBanner);
    schema.Method("FlyCoins", &UIShowcaseButtons::FlyCoins);
    schema.Field("menuBlock", &UIShowcaseButtons::menuBlock);
    schema.Field("menuAnchor", &UIShowcaseButtons::menuAnchor);
    schema.Method("ShowBlockMenu", &UIShowcaseButtons::ShowBlockMenu);
}

void UIShowcaseButtons::OnStart() {
    // Boots the content and the progress, so that the counters and flights have something to show.
    if (GameBuilderEssential::Instance) GameBuilderEssential::Initialize(this);
    if (GameUIManager::Instance) GameUIManager::Instance->SettingWorld();
    if (textAnimation) {
        std::vector<std::string> texts;
        // The animation is given finished texts, so the terms are translated before it plays.
        for (const std::string& term : animationTerms) texts.push_back(Localization::Translate(term));
        textAnimation->Play(std::move(texts));
    }
}

void UIShowcaseButtons::ShowSamplePopup() {
    // The sample borrows the BlockList popup type instead of having one of its own.
    PopupManager::Instance->Show(PopupType::BlockList);
}

void UIShowcaseButtons::ShowSampleAlert() {
    // Only the yes answer is given an event. Its toast is translated when the event runs, not when
    // the alert opens, and the lambda captures nothing, so it does not depend on this component
    // still existing.
    PopupManager::Instance->ShowAlert({
        .message = Localization::Translate("ShowcaseAlertMessage"),
        .no = Localization::Translate("No"),
        .yes = Localization::Translate("Yes"),
        .yesEvent = [] { TextAlertEvents::Show(Localization::Translate("ShowcaseToastYes")); },
    });
}

void UIShowcaseButtons::ShowToast() {
    TextAlertEvents::Show(Localization::Translate("ShowcaseToast"));
}

void UIShowcaseButtons::ShowBanner() {
    UnlockAlertEvents::Show(bannerIcon, Localization::Translate("ShowcaseBanner"));
}

void UIShowcaseButtons::FlyCoins() {
    if (!ItemRootingManager::Instance) return;
    // With no start object set, the choice of where the flight begins is left to the manager.
    if (flightStart) {
        ItemRootingManager::Instance->ItemRooting(flightStart->Position(), flightItemId);
    } else {
        ItemRootingManager::Instance->ItemRooting(flightItemId);
    }
}

void UIShowcaseButtons::ShowBlockMenu() {
    // Both are dereferenced below, and both are optional in the scene.
    if (!menuBlock || !menuAnchor) return;
    // As a tap on a block in the town would; there is no world camera here, so the menu is put by hand.
    BlockClickBehaviour::BlockClicked(*menuAnchor, *menuBlock);
    // Inactive objects are searched too, so the menu is found even while switched off. It is
    // placed after the click is reported, so that this position replaces any the menu took in
    // answering it.
    if (UIBlockOverlayMenuBehaviour* menu = Stage::FindComponent<UIBlockOverlayMenuBehaviour>(Inactive::Include)) {
        menu->Owner().SetPosition(Vec2(menuAnchor->Position()));
    }
}
