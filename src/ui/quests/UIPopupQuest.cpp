/*
 * Fills the quest popup with one pooled list for each quest type, then draws and claims the single
 * rows. Init copies the quest table, sorts it and gives each list the quests of its type. A row
 * receives its quest through SetPoolItemData, draws it on WakeUp and listens to its own purchase
 * button. A claim redraws that row alone and leaves the lists as they are.
 */
#include "ui/quests/UIPopupQuest.h"

#include <algorithm>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameQuestType.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/text/Localization.h"
#include "ui/tabs/UITabController.h"
#include "ui/widgets/UIProgressBar.h"

void UIPopupQuest::PopupQuestList::Describe(Schema<PopupQuestList>& schema) {
    schema.Required("questType", &PopupQuestList::questType);
    schema.Required("panel", &PopupQuestList::panel);
    schema.Required("pool", &PopupQuestList::pool);
}

void UIPopupQuest::Describe(Schema<UIPopupQuest>& schema) {
    schema.Required("popupQuestLists", &UIPopupQuest::popupQuestLists);
    schema.Required("tabController", &UIPopupQuest::tabController);
    schema.Method("Init", &UIPopupQuest::Init);
    schema.Method("ClickTab", &UIPopupQuest::ClickTab);
}

void UIPopupQuest::Init() {
    const auto& table = GameDatabase::Instance->Quests();
    quests.assign(table.begin(), table.end());
    // Sorts the popup's own copy of the pointers, so the database keeps its order. Quests with an
    // equal Order stay as the table had them.
    std::ranges::stable_sort(quests, {}, &GameQuest::Order);
    SetUI();
}

// A list's position in popupQuestLists is its tab number: types is built in the same order, and
// ClickTab compares against the same index. A quest belongs to a list when its Type is the very
// same object.
void UIPopupQuest::SetUI() {
    std::vector<const GameQuestType*> types;
    for (const PopupQuestList& list : popupQuestLists) {
        const GameQuestType& type = *list.questType;
        types.push_back(&type);
        std::vector<GameQuest*> rows;
        std::ranges::copy_if(quests, std::back_inserter(rows),
                             [&](const GameQuest* quest) { return quest->Type == &type; });
        list.pool->Fill(rows);
    }
    tabController->Init(types, 0);
}

// A tabId that matches no list hides all the panels.
void UIPopupQuest::ClickTab(int tabId) {
    for (std::size_t i = 0; i < popupQuestLists.size(); ++i) {
        popupQuestLists[i].panel->SetActive(static_cast<int>(i) == tabId);
    }
}

void UIItemQuest::Describe(Schema<UIItemQuest>& schema) {
    schema.Required("titleText", &UIItemQuest::titleText);
    schema.Required("progressBar", &UIItemQuest::progressBar);
    schema.Required("rewardImage", &UIItemQuest::rewardImage);
    schema.Required("rewardText", &UIItemQuest::rewardText);
    schema.Required("purchaseButton", &UIItemQuest::purchaseButton);
}

// Must come before WakeUp, since drawing reads data without testing it.
void UIItemQuest::SetPoolItemData(const PoolItemData& holder) {
    data = holder.Value<GameQuest*>();
}

void UIItemQuest::Init() {
    titleText->SetText(data->Title());
    // A finished quest goes on counting, but that is nobody's business: it reads as its goal reached.
    const int progress = data->IsRewarded() ? data->Max() : data->Progress();
    progressBar->Progress(static_cast<float>(progress));
    progressBar->Max(static_cast<float>(data->Max()));
    // If Progress() gives 13 for a goal of 10, the row reads "13 / 10" while IsRewarded() is false
    // and "10 / 10" once it is true.
    progressBar->Text(std::to_string(progress) + " / " + std::to_string(data->Max()));
    const IconTemplate* icons = data->RewardItem ? data->RewardItem->IconTemplate : nullptr;
    rewardImage->SetSprite(icons ? icons->IconXL : nullptr);
    rewardText->SetText(data->PrintRewardAmount());
    purchaseButton->Initialize(this);
}

bool UIItemQuest::GetEnabled() {
    return data->CanReceive();
}

bool UIItemQuest::GetPurchased() {
    return data->IsRewarded();
}

// A claim has no price, so the icon's object is hidden and the label takes the place of a cost.
void UIItemQuest::SetCost(Image& icon, Text& text) {
    icon.Owner().SetActive(false);
    text.SetText(Localization::Translate("Receive"));
}

void UIItemQuest::Buy() {
    if (data->CanReceive()) {
        const Vec3 at = purchaseButton->Owner().Position();
        data->GetReward({at.x, at.y});
    }
    Init();
}

void UIItemDailyMission::Describe(Schema<UIItemDailyMission>& schema) {
    schema.Extends<UIItemQuest>();
}

void UIItemAchievement::Describe(Schema<UIItemAchievement>& schema) {
    schema.Extends<UIItemQuest>();
}
