#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"

// The other phone platform's cloud save, which this platform lacks: every call fails at once.
class NativeGameCenterPlugin {
public:
    static inline Event<bool> OnSavedCloud;
    static inline Event<const std::string&, bool> OnLoadedCloud;

    static void SaveCloud(const std::string& data, const std::string& fileName, std::function<void(bool)> callback);
    static void LoadCloud(const std::string& fileName, std::function<void(bool, const std::string&)> callback);
    static void SaveCloudCompletion(bool isSuccess);
    static void LoadCloudCompletion(const std::string& data, bool isSuccess);
    static void SavedCloud(bool isSuccess) { OnSavedCloud.Raise(isSuccess); }
    static void LoadedCloud(const std::string& data, bool isSuccess) { OnLoadedCloud.Raise(data, isSuccess); }
    static bool HasPendingCalls() { return saveCloudCallback || loadCloudCallback; }

private:
    static inline std::function<void(bool)> saveCloudCallback;
    static inline std::function<void(bool, const std::string&)> loadCloudCallback;
};

// The other phone platform's tracking permission: here it counts as given, at once.
class RequestTrackingAuthorizationPlugin {
public:
    static inline Event<bool> OnRequestTA;

    static void RequestTrackingAuthorization() { RequestTA(true); }
    static void RequestTA(bool isAgree) { OnRequestTA.Raise(isAgree); }
    static void delegateMessageReceived(bool isAgree) { RequestTA(isAgree); }
};
