/*
 * Applies the frame rate at creation and hands the links of its GameSettings to SystemUtil.
 */
#include "core/settings/PalvexManager.h"

#include "core/util/SystemUtil.h"
#include "engine/assets/Schema.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace {

constexpr int targetFrameRate = 60;

}  // namespace

void PalvexManager::Describe(Schema<PalvexManager>& schema) {
    // Required, because the methods read gameSettings without testing it for null.
    schema.Required("gameSettings", &PalvexManager::gameSettings);
}

void PalvexManager::OnCreate() {
    // Registers this manager as the Instance, or destroys its object if another one is alive; the
    // frame rate is set in both cases.
    Singleton::OnCreate();
    Application::SetFrameRate(targetFrameRate);
}

void PalvexManager::OpenStore() const {
    // The game's own page comes first: a store link without an id leads nowhere.
    if (!gameSettings->storeURL.empty()) return SystemUtil::OpenURL(gameSettings->storeURL);
    if (gameSettings->androidStoreId.empty()) return Log::Warning("The game has no store page to open");
    // The market scheme opens the store app on Android at the page of that id.
    SystemUtil::OpenURL("market://details?id=" + gameSettings->androidStoreId);
}

void PalvexManager::OpenTerms() const {
    SystemUtil::OpenURL(gameSettings->termsURL);
}

void PalvexManager::OpenPrivacy() const {
    SystemUtil::OpenURL(gameSettings->privacyURL);
}
