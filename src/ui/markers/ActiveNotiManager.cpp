/*
 * Creates on-screen markers from templates by key and shows only as many as fit their parent. Add
 * makes the marker and returns its IActiveNoti side, through which the caller can give it a target
 * and later remove it. LateUpdate then decides frame by frame which markers are active, so one
 * that had no room appears once others are gone. The two marker types react to a tap: one moves
 * the camera to its stored target, the other leaves that to the flying visitor's settings.
 */
#include "ui/markers/ActiveNotiManager.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/people/GameCar.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LineLayout.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/cars/CarRoot.h"
#include "world/station/StationCar.h"
#include "world/visitors/GameBuilderFlyingTobboSettings.h"

void ActiveNotiManager::ActiveNotiData::Describe(Schema<ActiveNotiData>& schema) {
    schema.Required("key", &ActiveNotiData::key);
    schema.Required("prefab", &ActiveNotiData::prefab);
}

void ActiveNotiManager::Describe(Schema<ActiveNotiManager>& schema) {
    schema.Required("content", &ActiveNotiManager::content);
    schema.Field("datas", &ActiveNotiManager::datas);
}

void ActiveNotiManager::Check(ContentCheck& check) const {
    // The town asks for these two.
    for (const char* key : {"tobbo", "stationcar"}) {
        bool found = false;
        for (const ActiveNotiData& data : datas) found = found || data.key == key;
        if (!found) check.Error("datas", fmt::format("no marker for the key \"{}\"", key));
    }
}

IActiveNoti* ActiveNotiManager::Add(const std::string& key) {
    for (const ActiveNotiData& data : datas) {
        // If a key is listed twice, the first entry wins.
        if (data.key != key) continue;
        Object& marker = data.prefab->Instantiate(content);
        for (Component* component : marker.Components()) {
            // The marker is the first component that implements IActiveNoti, whichever its
            // concrete type.
            if (auto* noti = dynamic_cast<IActiveNoti*>(component)) return noti;
        }
        return nullptr;
    }
    return nullptr;
}

void ActiveNotiManager::LateUpdate() {
    if (!content) return;
    const ColumnLayout* column = content->Get<ColumnLayout>();
    const float spacing = column ? column->spacing : 0;
    // With a height of 300, a spacing of 10 and markers of 120 each, the room shrinks to 170 and
    // then 40, so the third marker is hidden.
    float room = content->LocalRect().Size().y;
    for (Object* marker : content->Children()) {
        // A marker about to be destroyed takes no room, so the next one can have its place at
        // once.
        if (marker->IsDoomed()) continue;
        const float height = marker->LocalRect().Size().y;
        const bool fits = height <= room;
        // Switched only on a change, since this runs every frame.
        if (marker->IsActiveSelf() != fits) marker->SetActive(fits);
        if (fits)
            room -= height + spacing;
        else
            room = 0;
    }
}

void StationCarNaviActive::Describe(Schema<StationCarNaviActive>& schema) {
    schema.Field("icon", &StationCarNaviActive::icon);
    schema.Field("rewardIcon", &StationCarNaviActive::rewardIcon);
    schema.Field("rewardText", &StationCarNaviActive::rewardText);
    schema.Method("Click", &StationCarNaviActive::Click);
}

void StationCarNaviActive::AddTarget(Object& newTarget) {
    // Stored before anything can return early, so a tap works even for a target without a picture
    // or a reward.
    target = newTarget;
    if (const CarRoot* car = newTarget.Get<CarRoot>(); car && car->Car() && car->Car()->entryIcon && icon) {
        icon->SetSprite(car->Car()->entryIcon);
    }
    const StationCarRoot* reward = newTarget.Get<StationCarRoot>();
    if (!reward || !reward->RewardItem()) return;
    const ItemValue value = GameItemManager::Parse(reward->RewardItem(), reward->RewardAmount());
    if (rewardIcon) {
        rewardIcon->SetSprite(value->Icon());
        // A reward without an icon hides the image rather than leaving an earlier picture in it.
        rewardIcon->Owner().SetActive(value->Icon() != nullptr);
    }
    if (rewardText) rewardText->SetText(value->PrintAmount());
}

void StationCarNaviActive::OnCreate() {
    // The button is optional and is looked for on the marker's own object.
    if (Button* button = Owner().Get<Button>()) button->onClick.Subscribe(this, &StationCarNaviActive::Click);
}

void StationCarNaviActive::Remove() {
    // Destroys the whole marker object, so the caller must not use its pointer afterwards.
    Owner().Destroy();
}

void StationCarNaviActive::Click() {
    // The position is read at the tap, not when the target was set, because the car may have
    // moved; without a target the tap does nothing.
    if (Object* car = target; car && GameDatabase::Instance)
        GameDatabase::Instance->CameraSettings().Move(car->Position());
}

void TobboNaviActive::Describe(Schema<TobboNaviActive>& schema) {
    schema.Required("flyingTobboSettings", &TobboNaviActive::flyingTobboSettings);
    schema.Field("key", &TobboNaviActive::key);
    schema.Method("Click", &TobboNaviActive::Click);
}

void TobboNaviActive::OnCreate() {
    if (Button* button = Owner().Get<Button>()) button->onClick.Subscribe(this, &TobboNaviActive::Click);
}

void TobboNaviActive::Remove() {
    Owner().Destroy();
}

void TobboNaviActive::Click() {
    flyingTobboSettings->TargetingFlyingTobbo();
}
