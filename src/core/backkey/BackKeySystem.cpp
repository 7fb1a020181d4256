/*
 * Joins the manager's list on enabling, leaves it on disabling, and hands a back press to its
 * listener, if any.
 */
#include "core/backkey/BackKeySystem.h"

#include "core/backkey/BackKeyManager.h"

void BackKeySystem::OnBack() {
    if (listener) listener->OnBackKey();
}

void BackKeySystem::OnEnable() {
    BackKeyManager::Instance->AddBackKeySystem(*this);
}

void BackKeySystem::OnDisable() {
    // Unlike enabling, disabling also works when the manager is already gone.
    if (BackKeyManager::Instance) BackKeyManager::Instance->RemoveBackKeySystem(*this);
}
