/*
 * Boots the essentials once and tells whoever asked that they are ready, within the same call.
 * Later callers are told without a second boot.
 */
#include "core/launch/GameBuilderEssential.h"

#include "core/time/TimeManager.h"
#include "engine/assets/Schema.h"

void GameBuilderEssential::Describe(Schema<GameBuilderEssential>& schema) {
    schema.Required("ui", &GameBuilderEssential::ui);
}

void GameBuilderEssential::OnCreate() {
    PersistentSingleton::OnCreate();
    // A duplicate leaves its ui alone.
    if (IsInstance()) ui->SetActive(false);
}

void GameBuilderEssential::Initialize(Handle<IEssentialListener> newListener) {
    Instance->listener = newListener;
    if (!Instance->initialized) {
        Instance->Boot(newListener);
    } else if (newListener) {
        newListener->OnEssentialInitalized();
    }
}

void GameBuilderEssential::Clear() {
    if (Instance) Instance->Owner().Destroy();
}

void GameBuilderEssential::Boot(Handle<IEssentialListener> starter) {
    // The boot finishes before the starter hears of it, so the starter can already use the time
    // manager.
    FinishBoot();
    if (starter) starter->OnEssentialInitalized();
}

void GameBuilderEssential::FinishBoot() {
    TimeManager::Instance->Init();
    ui->SetActive(true);
    initialized = true;
}
