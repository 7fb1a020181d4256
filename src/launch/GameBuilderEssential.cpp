/*
 * Boots the content and the saved progress through one asynchronous load, and keeps the flags that
 * tell later callers where it stands. Initialize always replaces the listener, then reports at
 * once, starts the boot, or leaves a running one alone. The load's callback carries the rest of
 * the boot in order and ends it in FinishBoot.
 */
#include "launch/GameBuilderEssential.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Schema.h"

void GameBuilderEssential::Describe(Schema<GameBuilderEssential>& schema) {
    schema.Required("ui", &GameBuilderEssential::ui);
}

void GameBuilderEssential::OnCreate() {
    PersistentSingleton::OnCreate();
    if (IsInstance()) ui->SetActive(false);
}

void GameBuilderEssential::Initialize(Handle<IEssentialListener> newListener) {
    Instance->listener = newListener;
    if (Instance->initialized) {
        if (newListener) newListener->OnEssentialInitalized();
    } else if (!Instance->booting) {
        Instance->Boot(newListener);
    }
}

void GameBuilderEssential::Clear() {
    if (Instance) Instance->Owner().Destroy();
}

// The loading texts go to whoever asked last, and the end to whoever began the boot.
void GameBuilderEssential::Boot(Handle<IEssentialListener> starter) {
    booting = true;
    // Clear may destroy this object while the load runs; the handle then tests false and the
    // callback stops.
    const Handle<GameBuilderEssential> self = this;
    GameDatabase::Instance->Init([self, starter](bool completed, const std::string& message) {
        if (!self) return;
        if (self->listener) self->listener->OnEssentialLoading(message);
        // Calls before completion only pass on a progress text.
        if (!completed) return;
        UserManager::Instance->Init();
        GameDatabase::Instance->InitUserData();
        // Comes before the starter is told, so that Booted() already holds when it reacts.
        self->FinishBoot();
        if (starter) starter->OnEssentialInitalized();
    });
}

void GameBuilderEssential::FinishBoot() {
    TimeManager::Instance->Init();
    ui->SetActive(true);
    initialized = true;
    booting = false;
}
