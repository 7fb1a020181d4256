#include "ui/markers/ActiveNotiManager.h"

#include "GameBuilder/database/GameDatabase.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/camera/GameBuilderCameraSettings.h"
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
        if (data.key != key) continue;
        Object& marker = data.prefab->Instantiate(content);
        for (Component* component : marker.Components()) {
            if (auto* noti = dynamic_cast<IActiveNoti*>(component)) return noti;
        }
        return nullptr;
    }
    return nullptr;
}

void StationCarNaviActive::Describe(Schema<StationCarNaviActive>& schema) {
    schema.Method("Click", &StationCarNaviActive::Click);
}

void StationCarNaviActive::OnCreate() {
    if (Button* button = Owner().Get<Button>()) button->onClick.Subscribe(this, &StationCarNaviActive::Click);
}

void StationCarNaviActive::Remove() {
    Owner().Destroy();
}

void StationCarNaviActive::Click() {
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
