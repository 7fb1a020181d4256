/*
 * Answers cloud saves and loads with a failure before the call returns, by storing the callback
 * and running the matching completion, which hands it back.
 */
#include "services/localize/NativePlugins.h"

void NativeGameCenterPlugin::SaveCloud(const std::string& /*data*/, const std::string& /*fileName*/,
                                       std::function<void(bool)> callback) {
    saveCloudCallback = std::move(callback);
    SaveCloudCompletion(false);
}

void NativeGameCenterPlugin::LoadCloud(const std::string& /*fileName*/,
                                       std::function<void(bool, const std::string&)> callback) {
    loadCloudCallback = std::move(callback);
    LoadCloudCompletion({}, false);
}

void NativeGameCenterPlugin::SaveCloudCompletion(bool isSuccess) {
    // The slot is emptied before the call, so a callback may start another save without losing the
    // new callback, and a second completion finds nothing to call.
    if (std::function<void(bool)> callback = std::exchange(saveCloudCallback, nullptr)) callback(isSuccess);
}

void NativeGameCenterPlugin::LoadCloudCompletion(const std::string& data, bool isSuccess) {
    if (std::function<void(bool, const std::string&)> callback = std::exchange(loadCloudCallback, nullptr)) {
        callback(isSuccess, data);
    }
}
