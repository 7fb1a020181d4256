/*
 * Builds a vertical tab bar from parallel lists and keeps one tab selected. The controller packs
 * one index of the lists into a VerticalTabData and hands it to a pooled row, which dresses itself
 * when it wakes. A click on a row travels through the data's onClick to the controller's ClickTab,
 * which switches the looks, stores the id and raises onTabSelected.
 */
#include "ui/tabs/UITabController.h"

#include "GameBuilder/templates/GameTabType.h"
#include "core/pools/UIPoolItem.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "ui/reddots/RedDotBehaviour.h"

void UIVerticalTab::Describe(Schema<UIVerticalTab>& schema) {
    schema.Required("normalObject", &UIVerticalTab::normalObject);
    schema.Required("normalImage", &UIVerticalTab::normalImage);
    schema.Required("normalText", &UIVerticalTab::normalText);
    schema.Required("selectedObject", &UIVerticalTab::selectedObject);
    schema.Required("selectedImage", &UIVerticalTab::selectedImage);
    schema.Required("selectedText", &UIVerticalTab::selectedText);
    // The only optional part of a tab, which is why Init tests it before use.
    schema.Field("redDot", &UIVerticalTab::redDot);
    schema.Method("ClickTab", &UIVerticalTab::ClickTab);
}

void UIVerticalTab::Init() {
    tabId = data.tabId;
    // Rows come from a pool, so the look left by an earlier use is reset; the controller selects
    // the starting tab once the rows exist.
    SelectTab(false);
    normalImage->SetSprite(data.normalImage);
    // Must follow SetSprite, as the native size is that of the sprite just set.
    normalImage->SetNativeSize();
    selectedImage->SetSprite(data.selectedImage);
    selectedImage->SetNativeSize();
    normalText->Owner().SetLocalPosition(Vec3(data.normalTextPosition, 0));
    selectedText->Owner().SetLocalPosition(Vec3(data.selectedTextPosition, 0));
    normalText->SetTerm(data.localizeText);
    selectedText->SetTerm(data.localizeText);
    if (redDot) {
        redDot->Owner().SetLocalPosition(Vec3(data.redDotPosition, 0));
        redDot->Init(data.redDotType);
    }
}

// The controller hears first, so listeners of the row's own event find the selection already
// moved.
void UIVerticalTab::ClickTab() {
    if (data.onClick) data.onClick(tabId);
    OnVerticalTabClicked.Raise(tabId);
}

void UIVerticalTab::SelectTab(bool selected) {
    selectedObject->SetActive(selected);
    normalObject->SetActive(!selected);
}

// Read from the selected look itself, so there is no separate flag to keep in step, and a hidden
// parent does not change the answer.
bool UIVerticalTab::IsSelected() const {
    return selectedObject->IsActiveSelf();
}

void UITabController::Describe(Schema<UITabController>& schema) {
    schema.Required("pool", &UITabController::pool);
    schema.Field("onTabSelected", &UITabController::onTabSelected);
}

// The number of terms decides the number of tabs. Images and text positions must be at least as
// long, or at() throws; the red dot lists may be shorter. With three terms and one red dot type,
// tabs 1 and 2 get None.
void UITabController::Init(const std::vector<SpritePair>& tabImages, const std::vector<std::string>& terms,
                           const std::vector<PositionPair>& textPositions, const std::vector<RedDotType>& redDotTypes,
                           const std::vector<Vec2>& redDotPositions, int initTabId) {
    verticalTabs.clear();
    pool->Clear();
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const int id = static_cast<int>(i);
        VerticalTabData data{
            .tabId = id,
            .normalImage = tabImages.at(i).first,
            .selectedImage = tabImages.at(i).second,
            .localizeText = terms[i],
            .normalTextPosition = textPositions.at(i).first,
            .selectedTextPosition = textPositions.at(i).second,
            .redDotType = i < redDotTypes.size() ? redDotTypes[i] : RedDotType::None,
            .redDotPosition = i < redDotPositions.size() ? redDotPositions[i] : Vec2(0),
            .onClick =
                [self = Handle<UITabController>(this)](int tabId) {
                    if (self) self->ClickTab(tabId);
                },
        };
        UIObjectItem& row = pool->Pop(PoolItemData(std::move(data)));
        verticalTabs.emplace_back(&row.instance->Require<UIVerticalTab>());
    }
    // Goes through the normal click path, so onTabSelected is raised for the starting tab too; a
    // listener must subscribe before Init to hear it. An id without a tab leaves no row selected.
    ClickTab(initTabId);
}

void UITabController::Init(const std::vector<SpritePair>& tabImages, const std::vector<std::string>& terms,
                           const std::vector<PositionPair>& textPositions, int initTabId) {
    // The two empty lists give every tab the type None and a zero position.
    Init(tabImages, terms, textPositions, {}, {}, initTabId);
}

// Splits the entries into lists of equal length, so index i means the same type in all of them.
// Entries must not be null.
void UITabController::InitTypes(const std::vector<const GameTabType*>& tabTypes, int initTabId) {
    std::vector<SpritePair> images;
    std::vector<std::string> terms;
    std::vector<PositionPair> positions;
    std::vector<RedDotType> redDots;
    std::vector<Vec2> redDotPositions;
    for (const GameTabType* type : tabTypes) {
        images.emplace_back(type->TabNormal, type->TabSelected);
        terms.push_back(type->entryDisplayName);
        positions.emplace_back(type->TabNormalTextPosition, type->TabSelectedTextPosition);
        redDots.push_back(type->TabRedDotType);
        redDotPositions.push_back(type->TabRedDotPosition);
    }
    Init(images, terms, positions, redDots, redDotPositions, initTabId);
}

UIVerticalTab* UITabController::GetTab(int tabId) const {
    for (const Handle<UIVerticalTab>& tab : verticalTabs) {
        if (tab && tab->TabId() == tabId) return tab.Get();
    }
    return nullptr;
}

void UITabController::ClickTab(int tabId) {
    UIVerticalTab* chosen = GetTab(tabId);
    if (!chosen) return;
    // The old tab is switched off before the new one is switched on. When the selected tab is
    // clicked again both are the same row, and this order leaves it selected.
    if (UIVerticalTab* previous = GetTab(selectTabId)) previous->SelectTab(false);
    chosen->SelectTab(true);
    // Stored before the event, so a listener that asks SelectTabId gets the new id. The event is
    // raised even if the tab was already selected.
    selectTabId = tabId;
    onTabSelected.Raise(tabId);
}
