/*
 * Runs the station popup and the rows of its list: a station is picked, sent out, followed through
 * progress events and collected. Rows and popup meet through GameEvents, not through direct calls:
 * a row's Click raises StationSelected, which carries the choice to the popup and moves the
 * highlight among the rows. Init sets the panels from the state kept by UserManager, then raises
 * the events that fill in the rest. Plain, ad and ticket collection share GetReward, which ends in
 * Init so that the popup shows whatever state is kept by then.
 */
#include "ui/station/UIPopupStation.h"

#include <fmt/format.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/station/GameStation.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "core/pools/UIPoolItem.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "services/ads/AdsManager.h"
#include "ui/animation/FrameAnimations.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"
#include "world/cars/WorldCarManager.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

// Hours, minutes and seconds of two digits each; days are not shown.
std::string Clock(TimeSpan span) {
    // Zero and negative spans print as 00:00:00, so a run whose time is up does not show a
    // negative clock; 90 seconds print as 00:01:30.
    return span.ticks > 0 ? span.ToString("hh:mm:ss") : std::string("00:00:00");
}

// Switches the whole object that carries the button, unlike SetInteractable on the rows, which
// leaves the button in view.
void Show(const Handle<Button>& button, bool on) {
    button->Owner().SetActive(on);
}

}  // namespace

void UIPopupStation::Describe(Schema<UIPopupStation>& schema) {
    schema.Required("buttonPanel", &UIPopupStation::buttonPanel);
    schema.Required("send", &UIPopupStation::send);
    schema.Required("get", &UIPopupStation::get);
    schema.Required("getAd", &UIPopupStation::getAd);
    schema.Required("getAdTicket", &UIPopupStation::getAdTicket);
    schema.Required("listPanel", &UIPopupStation::listPanel);
    schema.Required("carPanel", &UIPopupStation::carPanel);
    schema.Required("carTextAnimation", &UIPopupStation::carTextAnimation);
    schema.Required("carSpriteAnimation", &UIPopupStation::carSpriteAnimation);
    schema.Required("carNameText", &UIPopupStation::carNameText);
    schema.Required("progressPanel", &UIPopupStation::progressPanel);
    schema.Required("progress", &UIPopupStation::progress);
    schema.Required("progresstext", &UIPopupStation::progresstext);
    schema.Required("rewardContent", &UIPopupStation::rewardContent);
    schema.Required("rewardPrefab", &UIPopupStation::rewardPrefab);
    schema.Required("pool", &UIPopupStation::pool);
    schema.Field("stations", &UIPopupStation::stations);
    schema.Required("recipeTabButton", &UIPopupStation::recipeTabButton);
    schema.Required("AdUnitTemplate", &UIPopupStation::AdUnitTemplate);
    schema.Required("tvHouseSettings", &UIPopupStation::tvHouseSettings);
    schema.Method("Init", &UIPopupStation::Init);
}

// Button handlers are attached here, once, while the GameEvents handlers belong to Init, which
// runs again after a reward is collected.
void UIPopupStation::OnStart() {
    popupBehaviour = Owner().Get<UIPopupBehaviour>();
    send->onClick.Subscribe(this, &UIPopupStation::Send);
    get->onClick.Subscribe(this, &UIPopupStation::Get);
    getAd->onClick.Subscribe(this, &UIPopupStation::GetAd);
    getAdTicket->onClick.Subscribe(this, &UIPopupStation::GetAdTicket);
    recipeTabButton->onClick.Subscribe(this, &UIPopupStation::ShowRecipe);
}

// Drops what Init subscribed. GameEvents is shared and does not belong to the popup, so a handler
// left behind would be called on a destroyed object.
void UIPopupStation::OnDestroy() {
    GameEvents::OnStationSelected.Unsubscribe(this, &UIPopupStation::StationSelected);
    GameEvents::OnStationProgress.Unsubscribe(this, &UIPopupStation::StationProgress);
    GameEvents::OnStationCompleted.Unsubscribe(this, &UIPopupStation::StationCompleted);
}

// Searches the popup's own list and skips null entries. Callers must expect null for an id that is
// not in it.
GameStation* UIPopupStation::Find(int stationId) const {
    for (GameStation* station : stations) {
        if (station && station->ID == stationId) return station;
    }
    return nullptr;
}

// Can be run again at any time: Unsubscribe comes before Subscribe for each event, so a second run
// does not leave a handler attached twice.
void UIPopupStation::Init() {
    GameEvents::OnStationSelected.Unsubscribe(this, &UIPopupStation::StationSelected);
    GameEvents::OnStationSelected.Subscribe(this, &UIPopupStation::StationSelected);
    GameEvents::OnStationProgress.Unsubscribe(this, &UIPopupStation::StationProgress);
    GameEvents::OnStationProgress.Subscribe(this, &UIPopupStation::StationProgress);
    GameEvents::OnStationCompleted.Unsubscribe(this, &UIPopupStation::StationCompleted);
    GameEvents::OnStationCompleted.Subscribe(this, &UIPopupStation::StationCompleted);

    pool->Fill(stations);
    const StationEntry& run = UserManager::Instance->GetStation();
    // A completed run that is not yet collected counts as away too, so the list stays hidden until
    // the reward is taken.
    const bool away = run.state == StationEntry::running || run.state == StationEntry::completed;
    listPanel->SetActive(!away);
    buttonPanel->SetActive(!away);
    progressPanel->SetActive(away);
    carPanel->SetActive(away);
    if (away) {
        // The run under way overrides whatever was picked before, so the name, bus and rewards
        // shown are those of the station that was sent.
        selectStationId = run.stationId;
    } else {
        // Zero stands for nothing picked yet. An earlier pick is kept; otherwise the first station
        // in the list is taken, and an empty list leaves zero.
        if (selectStationId == 0 && !stations.empty()) selectStationId = stations.front()->ID;
        Show(send, true);
        Show(get, false);
        Show(getAd, false);
        Show(getAdTicket, false);
    }
    // Raised after the subscriptions above, since the popup itself listens to StationSelected and
    // fills in its bus, name and rewards from it.
    GameEvents::StationStateChanged(run.state);
    GameEvents::StationSelected(selectStationId);
    // Has to follow the selection event: StationSelected starts the text and bus animations, and
    // StationCompleted stops them again.
    if (run.state == StationEntry::completed) StationCompleted();
}

void UIPopupStation::StationSelected(int stationId) {
    // Kept even when the id is not found. Send looks the id up again, so an unknown one shows
    // nothing new and cannot be sent.
    selectStationId = stationId;
    const GameStation* station = Find(stationId);
    if (!station) return;
    const std::string running = Localization::Translate("StationRunning");
    // Four frames, with zero to three dots after the translated word.
    carTextAnimation->Play({running, running + ".", running + "..", running + "..."});
    if (station->Car && station->Car->VisualSpriteLibraryAsset) {
        carSpriteAnimation->Play(station->Car->VisualSpriteLibraryAsset->Sprites("Left"));
    }
    carNameText->SetText(Localization::Translate(station->entryDisplayName));
    CreateRewardList(*station);
}

// Rebuilds the list from nothing on each selection. A station without a reward table ends with an
// empty list, and rows without an item are skipped.
void UIPopupStation::CreateRewardList(const GameStation& station) {
    // Walks a copy of the child list, so the loop does not depend on that list staying unchanged
    // while its children are destroyed.
    for (Object* child : std::vector<Object*>(rewardContent->Children())) child->Destroy();
    if (!station.RewardTable) return;
    for (const GameRewardTable::RewardItemData& row : station.RewardTable->Rewards) {
        if (!row.Item) continue;
        Object& widget = rewardPrefab->Instantiate(rewardContent);
        if (UIItem* item = widget.Get<UIItem>()) item->SetItem(*row.Item, row.Amount);
    }
}

// The value goes straight into the bar's fill, where 1 is full, as StationCompleted sets it.
void UIPopupStation::StationProgress(TimeSpan remainTime, float value) {
    progresstext->SetText(Clock(remainTime));
    progress->fillAmount = value;
}

// Reached both from the event when a run ends and from Init when the popup opens on a finished
// run, so it sets the buttons, bar and animations itself and does not count on earlier progress
// events.
void UIPopupStation::StationCompleted() {
    progresstext->SetText("-");
    progress->fillAmount = 1;
    progressPanel->SetActive(false);
    buttonPanel->SetActive(true);
    Show(send, false);
    Show(get, true);
    // Exactly one of the two bonus buttons is shown: the ticket button while a ticket is held, the
    // ad button otherwise.
    const bool ticket = tvHouseSettings->HasTicket();
    Show(getAd, !ticket);
    Show(getAdTicket, ticket);
    carTextAnimation->Stop(Localization::Translate("StationEndRun"));
    carSpriteAnimation->Stop();
}

// Sends the picked station only if it is in the list, unlocked, and no run is under way or waiting
// to be collected. The state is read at the press, so a second press once the run has started does
// nothing.
void UIPopupStation::Send() {
    GameStation* station = Find(selectStationId);
    if (!station || !station->Unlocked() || UserManager::Instance->GetStation().state != StationEntry::idle) return;
    // The panels change before StartStation, so anything it raises finds the popup already in its
    // running layout.
    listPanel->SetActive(false);
    buttonPanel->SetActive(false);
    progressPanel->SetActive(true);
    carPanel->SetActive(true);
    station->StartStation();
}

void UIPopupStation::GetAd() {
    // The answer comes later, when the popup may be gone. The handle is tested before use, and a
    // result other than Success gives nothing.
    AdsManager::Instance->Show(AdUnitTemplate->entryName, "9",
                               [self = Handle<UIPopupStation>(this)](AdCallbackState state) {
                                   if (state == AdCallbackState::Success && self) self->GetReward(true);
                               });
}

void UIPopupStation::GetAdTicket() {
    // The reward follows only if a ticket was really taken; the button being visible is not
    // enough.
    if (tvHouseSettings->UseTicket()) GetReward(true);
}

// The state test makes a second collection harmless: if the plain reward was taken while an ad was
// still open, the ad's answer finds the run no longer completed and returns.
void UIPopupStation::GetReward(bool isAd) {
    const StationEntry& run = UserManager::Instance->GetStation();
    if (run.state != StationEntry::completed) return;
    // Looked up by the id of the run in the whole database, not by the current selection in the
    // popup's list, so the reward is that of the station that was sent.
    GameStation* station = GameDatabase::Instance->Stations().Find(run.stationId);
    if (!station) return;
    Show(send, true);
    Show(get, false);
    Show(getAd, false);
    Show(getAdTicket, false);
    station->GetReward(Vec2(buttonPanel->Position()), isAd);
    // The bus comes back into the town with six passengers, taking turns among the station's townspeople.
    if (!station->CarDropNPCs.empty() && station->Car && station->CarWaypointTemplate && station->NPCWaypointTemplate &&
        WorldCarManager::Instance) {
        // The list is known not to be empty here, which the remainder below needs. With four
        // townspeople the six seats go to 0, 1, 2, 3, 0, 1.
        std::vector<GameNPC*> passengers;
        for (std::size_t i = 0; i < 6; ++i) passengers.push_back(station->CarDropNPCs[i % station->CarDropNPCs.size()]);
        WorldCarManager::Instance->Spawn(0, *station->Car, *station->CarWaypointTemplate, passengers,
                                         *station->NPCWaypointTemplate);
    }
    // Reads the state afresh after the reward, which brings back the list and the send button once
    // the run is idle.
    Init();
}

// Hides this popup, if it has a popup behaviour, before the recipe popup is asked for.
void UIPopupStation::ShowRecipe() {
    if (popupBehaviour) popupBehaviour->Hide();
    PopupManager::Instance->Show(PopupType::Recipe);
}

// ---- A run in the list

void UIItemStation::Describe(Schema<UIItemStation>& schema) {
    schema.Required("lockPanel", &UIItemStation::lockPanel);
    schema.Field("lockText", &UIItemStation::lockText);
    schema.Required("needDescriptionText", &UIItemStation::needDescriptionText);
    schema.Required("unlockPanel", &UIItemStation::unlockPanel);
    schema.Required("button", &UIItemStation::button);
    schema.Required("titleText", &UIItemStation::titleText);
    schema.Required("timeText", &UIItemStation::timeText);
    schema.Required("carImage", &UIItemStation::carImage);
    schema.Required("selectImage", &UIItemStation::selectImage);
}

// Only stores the station; the widgets are filled in by Init, which WakeUp calls, so the data must
// be set before the row wakes.
void UIItemStation::SetPoolItemData(const PoolItemData& poolData) {
    data = poolData.Value<GameStation*>();
}

void UIItemStation::WakeUp() {
    Init();
    GameEvents::OnStationSelected.Unsubscribe(this, &UIItemStation::StationSelected);
    GameEvents::OnStationSelected.Subscribe(this, &UIItemStation::StationSelected);
    GameEvents::OnStationStateChanged.Unsubscribe(this, &UIItemStation::StationStateChanged);
    GameEvents::OnStationStateChanged.Subscribe(this, &UIItemStation::StationStateChanged);
}

// Undoes the event subscriptions of WakeUp, so a row back in the pool does not react for a station
// it no longer shows. OnDestroy uses it as well.
void UIItemStation::Sleep() {
    GameEvents::OnStationSelected.Unsubscribe(this, &UIItemStation::StationSelected);
    GameEvents::OnStationStateChanged.Unsubscribe(this, &UIItemStation::StationStateChanged);
}

void UIItemStation::Init() {
    if (!data) return;
    // Removed before the lock is tested, so a reused row that now holds a locked station keeps no
    // click handler from an unlocked one.
    button->onClick.Unsubscribe(this, &UIItemStation::Click);
    if (data->Unlocked()) {
        button->SetInteractable(UserManager::Instance->GetStation().state == StationEntry::idle);
        button->onClick.Subscribe(this, &UIItemStation::Click);
        titleText->SetText(Localization::Translate(data->entryDisplayName));
        carImage->SetSprite(data->entryIcon);
        timeText->SetText(Clock(TimeSpan::FromSeconds(data->Time)));
        lockPanel->SetActive(false);
        unlockPanel->SetActive(true);
    } else {
        button->SetInteractable(false);
        // A locked station without a required block gets an empty name in the sentence.
        const std::string need =
            data->RequirementBlock ? Localization::Translate(data->RequirementBlock->entryDisplayName) : std::string();
        needDescriptionText->SetText(Localization::Translate("F_Need", {{"TARGET", need}}));
        lockPanel->SetActive(true);
        unlockPanel->SetActive(false);
    }
}

// Changes nothing on the row itself; the highlight moves when the event comes back to
// StationSelected, as it does for the other rows.
void UIItemStation::Click() {
    if (data) GameEvents::StationSelected(data->ID);
}

void UIItemStation::StationSelected(int stationId) {
    selectImage->SetEnabled(data && data->ID == stationId);
}

// The lock is tested again here, so a return to idle does not make a locked row clickable.
void UIItemStation::StationStateChanged(int state) {
    button->SetInteractable(data && data->Unlocked() && state == StationEntry::idle);
}

// ---- A reward

void UIItem::Describe(Schema<UIItem>& schema) {
    schema.Required("iconImage", &UIItem::iconImage);
    schema.Required("amountText", &UIItem::amountText);
}

// The amount arrives as text and is parsed together with its item, so the item's value type
// decides how it is printed.
void UIItem::SetItem(GameItem& item, const std::string& amount) {
    iconImage->SetSprite(item.entryIcon);
    amountText->SetText(GameItemManager::Parse(&item, amount)->PrintAmount());
}
