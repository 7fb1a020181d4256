/*
 * Keeps the enabled back key systems in the order they joined and passes each press of Escape to
 * the last one only.
 */
#include "core/backkey/BackKeyManager.h"

#include <algorithm>

#include "engine/input/Input.h"

void BackKeyManager::AddBackKeySystem(BackKeySystem& system) {
    const bool isListed = std::ranges::count(backKeySystems, &system, &Handle<BackKeySystem>::Get) > 0;
    // One that is listed already keeps its place and does not move to the end.
    if (!isListed) backKeySystems.emplace_back(system);
}

void BackKeyManager::RemoveBackKeySystem(BackKeySystem& system) {
    std::erase_if(backKeySystems, [&](const BackKeySystem* listed) { return listed == &system; });
}

void BackKeyManager::Update() {
    // The press is used up even if that system has no listener; those before it hear nothing.
    if (Input::KeyPressed(Key::Escape) && !backKeySystems.empty()) backKeySystems.back()->OnBack();
}
